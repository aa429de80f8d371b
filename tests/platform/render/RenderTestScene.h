#pragma once

// A small headless renderer fixture: a fresh engine, a screen of 48 x 80 pixels, a renderer opened on
// SDL's offscreen driver (the test is skipped, saying why, where no GL context can be had) and helpers
// to build test scenes and read pixels of the drawn frame.

#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

#include <memory>

namespace render_test {

constexpr int kWidth = 48;
constexpr int kHeight = 80;

/// A w x h quad in the xy plane centred on the origin, front face toward -z (toward a camera behind it).
inline platform::MeshPtr quad(float w = 1, float h = 1, bool reversed = false) {
    auto mesh = std::make_shared<platform::Mesh>("quad");
    mesh->setVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    mesh->setNormals(std::vector<platform::Vector3>(4, {0, 0, -1}));
    if (reversed) {
        mesh->setTriangles({0, 2, 1, 0, 3, 2});
    } else {
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
    }
    return mesh;
}

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(kWidth, kHeight);
        renderer = std::make_unique<platform::RenderSystem>(engine);
        if (!renderer->openOffscreen()) {
            GTEST_SKIP() << "no GL context on this machine: " << renderer->unavailableReason();
        }
        renderer->setSamples(0); // exact colours at edges
    }

    void TearDown() override {
        engine.clearAll();
        renderer.reset();
    }

    /// A main camera at (0, 0, -5) looking along +z, clearing to `background`.
    platform::Camera* addCamera(platform::Color background = platform::Color::blue()) {
        platform::GameObject* object = platform::GameObject::create("Camera");
        object->setTag("MainCamera");
        object->transform().setPosition({0, 0, -5});
        auto* camera = object->addComponent<platform::Camera>();
        camera->setBackgroundColor(background);
        return camera;
    }

    /// An object drawing `mesh` with `material` at `position`.
    platform::GameObject* addMesh(const char* name, platform::MeshPtr mesh, platform::MaterialPtr material,
                                  platform::Vector3 position = {}) {
        platform::GameObject* object = platform::GameObject::create(name);
        object->transform().setPosition(position);
        object->addComponent<platform::MeshFilter>()->setSharedMesh(std::move(mesh));
        object->addComponent<platform::MeshRenderer>()->setSharedMaterial(std::move(material));
        return object;
    }

    /// Draws the current state and reads it back.
    platform::TexturePtr draw() {
        EXPECT_TRUE(renderer->renderNow());
        return renderer->readFrame();
    }

    std::unique_ptr<platform::RenderSystem> renderer;
};

} // namespace render_test

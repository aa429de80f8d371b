#pragma once

// A sheet object as the simulator scene makes it ("VectorGrid" with a mesh filter, a mesh renderer
// and the grid), on a fresh engine with a portrait screen, and the press state cleared.

#include "support/EngineFixture.h"

#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <functional>
#include <memory>

namespace sheet_test {

/// A decoration piece as the "Effect" template makes it: a quad `size` across, facing -z, with its
/// own particle material.
inline platform::GameObject* makeQuadPiece(platform::Scene& scene, float size) {
    platform::GameObject* piece = scene.createObject("Effect(Clone)");
    auto mesh = std::make_shared<platform::Mesh>("piece");
    const float h = size / 2;
    mesh->setVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    piece->addComponent<platform::MeshFilter>()->setSharedMesh(mesh);
    piece->addComponent<platform::MeshRenderer>()->setSharedMaterial(
        platform::makeMaterial("Effect", platform::ShaderKind::Particle));
    return piece;
}

class SheetTest : public testing_support::EngineTest {
protected:
    void SetUp() override { platform::Screen::setSize(540, 960); }
    void TearDown() override {
        slime::UIMain::m_bDown = false;
        slime::UIMain::m_fUpDelay = 0;
        testing_support::EngineTest::TearDown();
    }

    /// A started sheet (one frame run) after `configure` filled its settings.
    slime::VectorGrid& makeSheet(const std::function<void(slime::VectorGrid&)>& configure = {}) {
        platform::GameObject* object = platform::GameObject::create("VectorGrid");
        object->addComponent<platform::MeshFilter>();
        object->addComponent<platform::MeshRenderer>();
        auto* grid = object->addComponent<slime::VectorGrid>();
        grid->m_RenderMode = slime::RenderMode::Plane;
        if (configure) {
            configure(*grid);
        }
        frames(1);
        return *grid;
    }

    /// The world position of the rest point (x, y) of a sheet at the origin.
    static platform::Vector3 restOf(const slime::VectorGrid& grid, int x, int y) {
        return grid.point(x, y).m_OriginalPosition;
    }
};

} // namespace sheet_test

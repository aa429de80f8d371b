// The pours as a child sees them: the stage seen from the workshop's work pose with a slime dome on the
// table, a nail-polish brush painting a stroke, the spray bottle misting and a face-wash bottle
// squeezing out a strand, each dragged with real pointer events and shot mid-pour. Saved as
// pour-look/paint.png, spray.png and strand.png (in the test's working folder) to be looked at by eye;
// the checks catch a blank frame, pure black, and paint, mist or a strand that does not show where it is.

#include "ToolTestScene.h"

#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "assets/workshop/WorkshopModels.h"
#include "platform/core/Transform.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/nailpolish4mover.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

namespace {

namespace workshop = slime::assets::workshop;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

const Vector3 kSlimeAt{-1.38f, 0.0f, 3.78f};
const Color kPolishPink{0.96f, 0.3f, 0.62f, 1};

// The part's mesh as a skinned mesh whose blend shape 0 pinches its middle: the squeeze of a tube.
platform::SkinnedMeshRenderer* makeSqueezable(platform::Transform& part) {
    auto* filter = part.gameObject().getComponent<platform::MeshFilter>();
    auto* plain = part.gameObject().getComponent<platform::MeshRenderer>();
    auto mesh = std::make_shared<platform::Mesh>(*filter->sharedMesh());
    const platform::Bounds box = mesh->bounds();
    std::vector<Vector3> deltas;
    for (const Vector3& v : mesh->vertices()) {
        const float along = (v.y - box.min().y) / std::max(box.size().y, 1e-4f);
        const float pinch = 0.3f * std::sin(along * 3.14159265f);
        deltas.push_back({-v.x * pinch, 0, -v.z * pinch});
    }
    mesh->addBlendShape("squeeze", deltas);
    GameObject* skinned = GameObject::create(part.gameObject().name() + " squeeze", &part);
    auto* renderer = skinned->addComponent<platform::SkinnedMeshRenderer>();
    renderer->setSharedMesh(mesh);
    renderer->setSharedMaterials(plain->sharedMaterials());
    plain->setEnabled(false);
    return renderer;
}

class PourLook : public tool_test::ToolTest {
protected:
    PourLook() {
        // The work pose the controller takes while an item is in use.
        camera->transform().setPosition({-1.425f, 1.5f, 1.2f});
        camera->transform().setEulerAngles({27.065f, 0, 0});
        camera->setFieldOfView(60);
        camera->setBackgroundColor({1.0f, 0.88f, 0.93f, 1.0f});
        GameObject* sun = GameObject::create("Sun");
        sun->addComponent<platform::Light>()->setIntensity(0.85f);
        sun->transform().setEulerAngles({50, -25, 0});
        ambientBefore_ = platform::RenderSettings::ambientLight();
        platform::RenderSettings::setAmbientLight({0.42f, 0.38f, 0.46f, 1.0f});
        workshop::instantiate(workshop::table())->transform().setPosition(kSlimeAt);
        platform::destroy(slimeCollider);

        slimeDome = GameObject::create("slime");
        slimeDome->setTag("slime1");
        slimeDome->transform().setPosition(kSlimeAt);
        slimeDome->transform().setLocalScale({1.25f, 1.3f, 1.0f});
        const platform::MeshPtr dome = slime::assets::makeSlimeDome({.resolution = 32});
        slimeDome->addComponent<platform::MeshFilter>()->setSharedMesh(dome);
        slimeDome->addComponent<platform::MeshRenderer>()->setSharedMaterial(
            slime::assets::slimeMaterial(slime::assets::kWorkshopSlime));
        slimeDome->addComponent<platform::MeshCollider>()->setSharedMesh(dome);
    }
    void TearDown() override {
        platform::RenderSettings::setAmbientLight(ambientBefore_);
        ToolTest::TearDown();
    }

    /// Drags the held pointer through the points, `steps` frames between each two.
    void stroke(std::initializer_list<Vector3> points, int steps) {
        const Vector3* previous = nullptr;
        for (const Vector3& p : points) {
            if (previous == nullptr) {
                press(p);
            } else {
                for (int i = 1; i <= steps; ++i) {
                    moveTo(*previous + (p - *previous) * (static_cast<float>(i) / static_cast<float>(steps)));
                }
            }
            previous = &p;
        }
    }

    GameObject* slimeDome = nullptr;

private:
    Color ambientBefore_;
};

// Saves the frame as pour-look/NAME.png and checks it is a picture: many colours, no pure black.
platform::TexturePtr shoot(platform::RenderSystem& renderer, const std::string& name) {
    EXPECT_TRUE(renderer.renderNow());
    EXPECT_TRUE(renderer.saveScreenshot(std::filesystem::current_path() / "pour-look" / (name + ".png")));
    platform::TexturePtr frame = renderer.readFrame();
    std::set<std::uint32_t> colours;
    int black = 0;
    for (int y = 0; y < frame->height(); y += 3) {
        for (int x = 0; x < frame->width(); x += 3) {
            const Color c = frame->getPixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
            black += c.r < 0.06f && c.g < 0.06f && c.b < 0.06f ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 150U) << name << " looks blank";
    EXPECT_EQ(black, 0) << name << " has pure black";
    return frame;
}

TEST_F(PourLook, PaintSprayAndStrandShowOnTheSlimeMidPour) {
    platform::RenderSystem renderer(engine);
    if (!renderer.openOffscreen()) {
        GTEST_SKIP() << "no GL context: " << renderer.unavailableReason();
    }
    // Pixels around where the camera shows `world` that pass `test`.
    const auto around = [&](const platform::TexturePtr& frame, Vector3 world, auto&& test) {
        const Vector3 s = camera->worldToScreenPoint(world);
        int hits = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                hits += test(frame->getPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy)) ? 1 : 0;
            }
        }
        return hits;
    };
    const auto pink = [](Color c) { return c.r > c.g + 0.25f; };

    // The pink nail polish: its brush paints a stroke of polish where it passes.
    GameObject* polish = workshop::instantiate(workshop::nailPolish(0));
    polish->transform().setPosition({-0.8f, 0, 4.6f});
    platform::Transform* cap = polish->transform().find("cap");
    auto* brush = cap->gameObject().addComponent<slime::nailpolish4mover>();
    brush->nailpolish4cap = &cap->gameObject();
    brush->camera = &controller->gameObject();
    GameObject* paint = GameObject::create("paint", cap);
    paint->transform().setLocalPosition({0, -0.17f, 0}); // the bristles, just above the slime
    platform::configurePaintStroke(*paint->addComponent<platform::ParticleSystem>(), kPolishPink);
    frames(1);
    stroke({{-1.75f, 0.3f, 3.62f}, {-1.4f, 0.3f, 3.52f}, {-1.05f, 0.3f, 3.64f}, {-1.2f, 0.3f, 3.8f}}, 20);
    const Vector3 paintedAt = paint->getComponent<platform::ParticleSystem>()->particles().front().position;
    const platform::TexturePtr painted = shoot(renderer, "paint");
    EXPECT_GT(around(painted, paintedAt, pink), 20) << "no paint where the brush passed";
    // The item's end sends the brush away, and its paint with it.
    release({-1.2f, 0.3f, 3.8f});
    brush->setEnabled(false);
    polish->setActive(false);

    // The spray bottle held beside the slime, misting it from its nozzle.
    GameObject* spray = workshop::instantiate(workshop::sprayBottle());
    spray->transform().setPosition({-0.3f, 0, 3.1f});
    auto* sprayer = spray->addComponent<slime::bottlemover>();
    sprayer->spraybottle = spray;
    sprayer->camera = &controller->gameObject();
    GameObject* mist = GameObject::create("sprayparticles", spray->transform().find("head"));
    mist->transform().setLocalPosition({-0.04f, 0.065f, 0});
    mist->transform().setLocalEulerAngles({60, -90, 0}); // toward the slime and down onto it
    auto* mistSystem = mist->addComponent<platform::ParticleSystem>();
    platform::configureSprayMist(*mistSystem);
    mistSystem->settings.startColor = {{0.62f, 0.8f, 1, 0.75f}, {0.85f, 0.93f, 1, 0.6f}}; // the blue liquid's mist
    frames(1);
    stroke({{-1.9f, 0.3f, 3.75f}, {-1.75f, 0.3f, 3.6f}}, 40);
    Vector3 mistAt;
    for (const platform::Particle& p : mistSystem->particles()) {
        mistAt = mistAt + p.position * (1.0f / static_cast<float>(mistSystem->particleCount()));
    }
    const platform::TexturePtr sprayed = shoot(renderer, "spray");
    EXPECT_GT(around(sprayed, mistAt, [](Color c) { return c.b > c.r + 0.02f; }), 10) << "no mist off the nozzle";
    release({-1.75f, 0.3f, 3.6f});
    sprayer->setEnabled(false);
    spray->setActive(false);

    // The mint face wash held upside down over the slime: it squeezes and lays a glossy strand.
    GameObject* wash = workshop::instantiate(workshop::faceWash(0));
    wash->transform().setEulerAngles({180, 0, 0});
    auto* bottle = wash->addComponent<slime::facewashmover>();
    bottle->facewash = wash;
    bottle->camera = &controller->gameObject();
    bottle->tubeblend = &makeSqueezable(*wash->transform().find("body"))->gameObject();
    bottle->innerblend = &makeSqueezable(*wash->transform().find("label"))->gameObject();
    GameObject* strandObject = GameObject::create("strand");
    auto* strand = strandObject->addComponent<platform::SplineComponent>();
    strandObject->addComponent<platform::TubeGenerator>()->setDef({.sides = 10, .samplesPerSegment = 2});
    strandObject->addComponent<platform::MeshRenderer>()->setSharedMaterial(
        slime::assets::slimeMaterial(slime::assets::kPlayerSlime));
    GameObject* manager = GameObject::create("scenemanager1");
    auto* maker = manager->addComponent<slime::SplineGenerator>();
    maker->spline = strandObject;
    maker->tool = wash;
    maker->setEnabled(false);
    bottle->scenemangerspline = manager;
    frames(1);
    stroke({{-1.75f, 0.3f, 3.95f}, {-1.5f, 0.3f, 3.8f}, {-1.25f, 0.3f, 3.95f}, {-1.0f, 0.3f, 3.8f}}, 16);
    const Vector3 strandAt = strand->getPoint(strand->pointCount() / 2, platform::SplineSpace::World).position;
    const platform::TexturePtr squeezed = shoot(renderer, "strand");
    // The strand is the mint slime: green over red.
    EXPECT_GT(around(squeezed, strandAt, [](Color c) { return c.g > c.r + 0.05f; }), 20)
        << "no strand where it was laid";
}

} // namespace

// Scene 13 shows the slime the static pair names and hides its toys where the toy ray reaches them
// through the slime.

#include "support/EngineFixture.h"

#include "activities/Tesk_ToySlime.h"
#include "assets/SlimeMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SlimeToy.h"
#include "shell/test.h"

namespace {

using platform::MaterialPtr;
namespace assets = slime::assets;

// Loads the toy scene afresh for a test, with physics attached because the ray tests need
// colliders to hit.
class SlimeToyScene : public testing_support::EngineTest {
protected:
    SlimeToyScene() {
        // Set before the scene loads, so that the limits of 540 and 960 checked below are the
        // pixels the camera projects to.
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
    }

    void load() {
        engine.setSceneTable({{"slime toy", slime::buildSlimeToy}});
        engine.requestSceneLoad(0);
        // One frame lets the requested load happen; callers look up the scene's objects right
        // after this returns.
        frames(1);
    }

    platform::PhysicsWorld physics;
};

TEST_F(SlimeToyScene, ShowsTheHandedMaterialElseTheSlimeNumbersElseItsOwn) {
    const MaterialPtr handed = platform::makeMaterial("slime from the workshop", platform::ShaderKind::Slime);
    struct Case {
        MaterialPtr material;
        int number;
        MaterialPtr expected;
    };
    // The first two rows share number 2, so they differ by the handed material alone: with it the
    // slime wears that material, without it the rainbow slime. Number 0 with nothing handed falls
    // through to the player's own slime.
    const Case cases[] = {
        {handed, 2, handed},
        {nullptr, 2, assets::slimeMaterial(assets::kRainbowSlime)},
        {nullptr, 0, assets::slimeMaterial(assets::kPlayerSlime)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The static pair has to be in place before load(), since the scene picks its material
        // while it is being built.
        slime::test::scenematerial = c.material;
        slime::test::scenenumber = c.number;
        load();
        platform::GameObject* slime = platform::GameObject::find("slime");
        ASSERT_NE(slime, nullptr);
        EXPECT_EQ(slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), c.expected);
        // Clears this case's scene, so the next find("slime") cannot return the slime of the case
        // before.
        engine.clearAll();
    }
}

TEST_F(SlimeToyScene, EveryToyOfTheDrawnSetPeeksOutOnScreenAndTheToyRayReachesItThroughTheSlime) {
    load();
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* controller = camera->gameObject().getComponent<slime::Tesk_ToySlime>();
    ASSERT_NE(controller, nullptr);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        platform::GameObject* toy = platform::GameObject::find("Toy" + std::to_string(n));
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(toy->tag(), "Toy");
        EXPECT_LE(toy->layer(), 1);
        EXPECT_EQ(toy->transform().parent(), controller->parent.get());
        // The toy's position is projected to a pixel and a ray is cast back through that pixel, as
        // a finger there would do. The nearest hit within the toy layers must carry the Toy tag,
        // so a slime lying in front must not stop the ray.
        const platform::Vector3 seen = camera->worldToScreenPoint(toy->transform().position());
        EXPECT_GT(seen.x, 0.0f);
        EXPECT_LT(seen.x, 540.0f);
        EXPECT_GT(seen.y, 0.0f);
        EXPECT_LT(seen.y, 960.0f);
        platform::RaycastHit hit;
        const platform::Ray ray = camera->screenPointToRay({seen.x, seen.y});
        ASSERT_TRUE(platform::Physics::raycast(ray, hit, slime::Tesk_ToySlime::kToyRayDistance,
                                               slime::Tesk_ToySlime::kToyLayers));
        EXPECT_EQ(hit.tag(), "Toy") << "the toy ray meets " << hit.gameObject()->name();
    }
    // The slime itself is out of the toy ray's layers, but the squeeze's ray (every layer) still finds it.
    platform::RaycastHit squeeze;
    // Projecting a world point on the slime keeps the check independent of where the camera
    // stands. The cast passes neither distance nor layers, so the defaults apply.
    const platform::Vector3 middle = camera->worldToScreenPoint({0.0f, 0.5f, -0.4f});
    ASSERT_TRUE(platform::Physics::raycast(camera->screenPointToRay({middle.x, middle.y}), squeeze))
        << middle.x << "," << middle.y;
    EXPECT_EQ(squeeze.gameObject()->name(), "slime");
}

} // namespace

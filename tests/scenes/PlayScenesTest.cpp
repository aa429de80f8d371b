// Scenes 9 to 11 show the slime the static pair names (the handed material, else the slime number's
// finished slime, else the player's own) and wire their controllers to the objects named after the
// fields, which scenarios play by name.

#include "support/EngineFixture.h"

#include "activities/animatorcontrols.h"
#include "activities/magnetcontrols.h"
#include "activities/racketcontrols.h"
#include "assets/SlimeMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/PokeSlime.h"
#include "scenes/RacketSlime.h"
#include "scenes/SlimeMagnet.h"
#include "shell/test.h"

#include <string>

namespace {

using platform::GameObject;
using platform::MaterialPtr;
namespace assets = slime::assets;

// One row per scene under test. The builder goes into the engine's scene table, so a further scene
// needs only a new row here to join the material test.
struct PlayScene {
    const char* name;
    platform::SceneBuilder build;
    const char* slimeLook; // the object whose renderer shows the slime
};

// The order matters: the material test walks all the rows, but the controller test picks its
// scenes by index, 0 for poke, 1 for magnet and 2 for racket.
const PlayScene kScenes[] = {
    {"poke slime", slime::buildPokeSlime, "slime dome"},
    {"slime magnet", slime::buildSlimeMagnet, "slime"},
    {"racket slime", slime::buildRacketSlime, "slime body"},
};

class PlayScenes : public testing_support::EngineTest {
protected:
    // The table is replaced by one holding just this scene, which is why the requested index is 0
    // whichever row is passed. The request is followed by one frame so that callers can look up
    // the scene's objects as soon as this returns.
    void load(const PlayScene& scene) {
        engine.setSceneTable({{scene.name, scene.build}});
        engine.requestSceneLoad(0);
        frames(1);
    }
};

// A failed lookup is recorded without ending the test, because a fatal assertion cannot be used in
// a function that returns a value. The null still reaches the caller, and only active objects are
// found.
GameObject* named(const char* name) {
    GameObject* object = GameObject::find(name);
    EXPECT_NE(object, nullptr) << name;
    return object;
}

TEST_F(PlayScenes, ShowTheHandedMaterialElseTheSlimeNumbersElseTheirOwn) {
    const MaterialPtr handed = platform::makeMaterial("slime from the workshop", platform::ShaderKind::Slime);
    struct Case {
        MaterialPtr material;
        int number;
        MaterialPtr expected;
    };
    // The first row sets both sources, so it proves that the handed material outranks number 2.
    // The second drops the material and lets the number decide, and the third, with null and 0,
    // falls through to the player's slime.
    const Case cases[] = {
        {handed, 2, handed},
        {nullptr, 2, assets::slimeMaterial(assets::kRainbowSlime)},
        {nullptr, 0, assets::slimeMaterial(assets::kPlayerSlime)},
    };
    for (const PlayScene& scene : kScenes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scene.name) + " " + std::to_string(c.number));
            // Both statics are set before the load, since the scene picks its slime while it is
            // being built. They outlive the test; the last case leaves them at null and 0.
            slime::test::scenematerial = c.material;
            slime::test::scenenumber = c.number;
            load(scene);
            GameObject* look = named(scene.slimeLook);
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->getComponent<platform::MeshRenderer>()->sharedMaterial(), c.expected);
            // Clears the scene so that the next lookup by name cannot find an object of the
            // previous case.
            engine.clearAll();
        }
    }
}

TEST_F(PlayScenes, ControllersReachTheObjectsNamedAfterTheirFields) {
    load(kScenes[0]);
    {
        SCOPED_TRACE("poke");
        auto* poke = named("animatorcontrols")->getComponent<slime::animatorcontrols>();
        ASSERT_NE(poke, nullptr);
        EXPECT_EQ(poke->slime.get(), named("slime"));
        EXPECT_EQ(named("slime")->tag(), "slyme");
        const auto* animator = named("slime")->getComponent<platform::Animator>();
        // Each name must exist twice over: as a state of the slime's animator and as an active
        // object in the scene.
        for (const char* state : {"hand1", "hand2", "hand3", "hand4"}) {
            EXPECT_TRUE(animator->hasState(state)) << state;
            EXPECT_NE(GameObject::find(state), nullptr) << state;
        }
    }
    engine.clearAll();

    load(kScenes[1]);
    {
        SCOPED_TRACE("magnet");
        auto* magnet = named("magnetcontrols")->getComponent<slime::magnetcontrols>();
        ASSERT_NE(magnet, nullptr);
        // The magnet and the off button start hidden, where the lookup by name does not see them.
        ASSERT_TRUE(magnet->magnetobj && magnet->magnetdisable);
        EXPECT_EQ(magnet->magnetobj->name(), "magnet");
        EXPECT_EQ(magnet->magnetenable.get(), named("magnetenable"));
        EXPECT_EQ(magnet->magnetdisable->name(), "magnetdisable");
        EXPECT_FALSE(magnet->magnet);
        EXPECT_FALSE(magnet->magnetobj->activeSelf());
        EXPECT_FALSE(magnet->magnetdisable->activeSelf());
    }
    engine.clearAll();

    load(kScenes[2]);
    {
        SCOPED_TRACE("racket");
        auto* racket = named("racket")->getComponent<slime::racketcontrols>();
        ASSERT_NE(racket, nullptr);
        EXPECT_EQ(racket->slime.get(), named("slime"));
        EXPECT_EQ(racket->blendmaterial.get(), named("blendmaterial"));
        // The controller sits on the very object its own field names, so this reference points
        // back to its owner.
        EXPECT_EQ(racket->racket.get(), named("racket"));
        EXPECT_EQ(racket->slimeblend.get(), named("slimeblend"));
        EXPECT_EQ(racket->jiggle.get(), named("jiggle"));
        EXPECT_TRUE(named("slime")->getComponent<platform::Animator>()->hasState("slimeanim"));
        auto* strand = named("slimeblend")->getComponent<platform::SkinnedMeshRenderer>();
        ASSERT_NE(strand, nullptr);
        EXPECT_GE(strand->sharedMesh()->blendShapeCount(), 1);
    }
}

} // namespace

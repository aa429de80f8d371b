// The three workshop controllers side by side on one small stage (a camera, the slime, one box item, the
// screens they switch): where each opens its halves, that a press over the UI never reaches the table, and
// how each end hands its slime on. The pointer is driven with real input events.

#include "../shell/ShellTestSupport.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "platform/core/BuildSettings.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/test.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/Mermaidscenecontroller1.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using slime::WorkshopController;

// One row per controller. The same test bodies run against each row and read what differs, the
// counts, scene index and results, through GetParam().
struct Case {
    const char* name;
    // Attaches the concrete controller but returns it as the shared base, so buildStage() can fill
    // the common fields without knowing which one it has.
    std::function<WorkshopController*(GameObject&)> add;
    // The scenecounter value at which secondscene() turns the loading panel on.
    int secondHalfAt;
    // The modelcount value at which slimecontroller() retags the slime from "slime1" to "slime".
    int finalAt;
    /// The scene index the workshop is played in, and what its end writes there.
    int sceneIndex;
    // Prefs key that the end sets to 1. Neither it nor `number` can be worked out from sceneIndex:
    // scene 3 writes "scene2" and 2, while scene 4 writes "scene4" and 4.
    const char* flag;
    int number;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Order matters: the single-controller suites below pick their row by position, [1] for rainbow
// and [2] for butterfly.
const Case kCases[] = {
    {"unicorn", [](GameObject& o) { return o.addComponent<slime::test>(); }, 8, 19, 2, "scene1", 1},
    {"rainbow", [](GameObject& o) { return o.addComponent<slime::Mermaidscenecontroller1>(); }, 7, 17, 3, "scene2", 2},
    {"butterfly", [](GameObject& o) { return o.addComponent<slime::Butterflysceneconrtoller>(); }, 7, 17, 4, "scene4",
     4},
};

// Where the main slime stands. The other pieces are offset from it along x: the item is centred at
// x = -2.27 and the butterfly's second slime at x = -0.67.
constexpr Vector3 kStage{-1.47f, 0.0f, 4.3f};

class VariantControllers : public shell_testing::ShellTest, public ::testing::WithParamInterface<Case> {
protected:
    VariantControllers() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
    }

    /// `beforeLoad` runs once the game has started, before the workshop loads (settings, say).
    void build(const std::function<void()>& beforeLoad = {}) {
        // The game's scenes start at index 1; the stage stands at the workshop's own index.
        const auto index = static_cast<std::size_t>(GetParam().sceneIndex);
        // Entry i becomes scene i + 1, so a sceneIndex of 3 makes three entries and puts the stage
        // in scenes[2]. A sceneIndex of 0 would wrap index - 1 around, so rows must use 1 or more.
        std::vector<platform::SceneEntry> scenes(index, platform::SceneEntry{"empty", {}});
        scenes[index - 1] = {"workshop", [this](platform::Scene& s) { buildStage(s); }};
        startGame(scenes);
        runFor(1);
        // The default argument is an empty std::function, and calling that would throw.
        if (beforeLoad) {
            beforeLoad();
        }
        // The stage is built by this load, so camera, game, item and cover stay null until build()
        // has run. Each test calls it first.
        load(GetParam().sceneIndex);
    }

    GameObject* shown(platform::Scene& scene, const std::string& name, bool active) {
        GameObject* o = scene.createObject(name);
        o->setActive(active);
        return o;
    }

    // Makes a slime in its state before the final stage: tagged "slime1" and with its deformer
    // off. Both change once slimecontroller() reaches the final count, which the tests look for.
    GameObject* slimeAt(platform::Scene& scene, const std::string& name, Vector3 at) {
        GameObject* s = scene.createObject(name);
        s->setTag("slime1");
        s->transform().setPosition(at);
        s->addComponent<platform::MeshRenderer>();
        s->addComponent<platform::BoxCollider>()->setSize({0.6f, 0.2f, 0.6f});
        s->addComponent<slime::MeshDeformer>()->setEnabled(false);
        return s;
    }

    void buildStage(platform::Scene& scene) {
        GameObject* cam = scene.createObject("maincamera");
        cam->setTag("MainCamera");
        cam->transform().setLocalPosition({-1.52f, 3.5f, 0.21f});
        cam->transform().setEulerAngles({39.3489f, 0, 0});
        camera = cam->addComponent<platform::Camera>();
        cam->addComponent<slime::MeshDeformerInput>()->setEnabled(false);
        game = GetParam().add(*cam);
        game->maincamera = cam;
        game->slime = slimeAt(scene, "slime", kStage);
        game->slimechild = scene.createObject("slimechild");
        game->oncomplete = platform::makeMaterial("finished slime", platform::ShaderKind::Slime);
        game->loadingpanel = shown(scene, "loadingpanel", false);
        game->Panel = shown(scene, "Panel", false);
        game->backpanel = shown(scene, "backpanel", true);
        game->unicornmanager = shown(scene, "unicornmanager", true);
        // The cast gives null for the other two controllers, so only the butterfly stage gets a
        // second slime and a second finishing material.
        if (auto* butterfly = dynamic_cast<slime::Butterflysceneconrtoller*>(game)) {
            butterfly->slime2 = slimeAt(scene, "slime2", kStage + Vector3{0.8f, 0, 0});
            butterfly->oncomplete2 = platform::makeMaterial("second slime", platform::ShaderKind::Slime);
        }
        item = scene.createObject("heartcap");
        item->setTag("heartbox");
        item->transform().setPosition(kStage + Vector3{-0.8f, 0.2f, 0});
        item->addComponent<platform::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
        game->heartcap = item;
        game->heartbox1 = scene.createObject("heartbox1");
        game->Models = {item};
        platform::Canvas& canvas = platform::ui::makeCanvas(scene, "canvas");
        // Stretched over the whole canvas, so when active it lies over any point a test presses.
        // It starts inactive to leave the stage open to the pointer.
        cover = &platform::ui::makeImage(canvas.transform(), "cover", platform::RectDef::stretch()).gameObject();
        cover->setActive(false);
    }

    // Aims at the object's position as the camera sees it now, then runs one frame so the event is
    // handled before the next is pushed. Projecting on every call keeps the pointer on the object
    // even if the camera or object has moved.
    void send(platform::InputEventKind kind, const GameObject& o) {
        const Vector3 p = camera->worldToScreenPoint(o.transform().position());
        engine.input().push({kind, Vector2{p.x, p.y}});
        frames(1);
    }
    // Sends a press, frameCount - 1 moves and a release, one frame each: hold(o, 5) takes six
    // frames, the last for the release.
    void hold(const GameObject& o, int frameCount) {
        send(platform::InputEventKind::PointerDown, o);
        for (int n = 1; n < frameCount; ++n) {
            send(platform::InputEventKind::PointerMove, o);
        }
        send(platform::InputEventKind::PointerUp, o);
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    // These four point at things the scene creates in buildStage(); the fixture does not own them.
    platform::Camera* camera = nullptr;
    WorkshopController* game = nullptr;
    GameObject* item = nullptr;
    GameObject* cover = nullptr;
};

TEST_P(VariantControllers, OpenTheSecondHalfAndTheFinalStageAtTheirOwnCounts) {
    build();
    // The counts run past both thresholds because the match must be exact: with a threshold of 7,
    // the panel must stay off at 8 as well as at 6. It is switched off again each round so one
    // opening cannot leak into the next.
    for (int count : {6, 7, 8}) {
        SCOPED_TRACE(count);
        game->loadingpanel->setActive(false);
        game->scenecounter = count;
        game->secondscene();
        EXPECT_EQ(game->loadingpanel->activeSelf(), count == GetParam().secondHalfAt);
    }
    for (int count : {16, 17, 18, 19}) {
        SCOPED_TRACE(count);
        // Put back every round, since the matching count changes the tag and later counts must be
        // seen to leave it alone.
        game->slime->setTag("slime1");
        game->modelcount = count;
        game->slimecontroller();
        EXPECT_EQ(game->slime->tag(), count == GetParam().finalAt ? "slime" : "slime1");
    }
}

TEST_P(VariantControllers, APressOverTheUiNeverReachesTheItemBehindIt) {
    build();
    cover->setActive(true);
    hold(*item, 5);
    EXPECT_EQ(game->modelcount, 0);
    cover->setActive(false);
    // The same hold without the cover does count, which shows the zero above came from the cover
    // and not from a missed aim.
    hold(*item, 5);
    EXPECT_EQ(game->modelcount, 1);
}

using RainbowWorkshop = VariantControllers;

TEST_P(RainbowWorkshop, ItsOldTapsThroughTheUiComeBackWithItsSetting) {
    build([] { platform::BuildSettings::set("workshop.rainbowTapsThroughUi", true); });
    cover->setActive(true);
    hold(*item, 5);
    EXPECT_EQ(game->modelcount, 1) << "the press over the cover reached the item";
}

// The alias gives this test a suite name of its own, so the instantiation over all of kCases does
// not run it for the other controllers.
INSTANTIATE_TEST_SUITE_P(Only, RainbowWorkshop, ::testing::Values(kCases[1]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(VariantControllers, TheEndColoursTheSlimeAndWritesItsFlagAndNumberToEveryPairItOwns) {
    build();
    game->modelcount = GetParam().finalAt;
    game->slimecontroller();
    hold(*game->slime, 2);
    const bool variant = GetParam().sceneIndex != 2;
    const double colourWait = variant ? 15.0 : 10.0;
    // The extra 0.1 s steps just past the wait, so the colour is checked at about 10.1 s for the
    // unicorn and 15.1 s for the others.
    runFor(colourWait + 0.1);
    EXPECT_EQ(game->slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), game->oncomplete);
    EXPECT_EQ(slime::test::scenematerial, game->oncomplete);
    // Pins the order of the end: the slime is coloured first, and the flag is written only during
    // the following two seconds.
    EXPECT_FALSE(platform::Prefs::hasKey(GetParam().flag));
    runFor(2.0);
    EXPECT_TRUE(game->Panel->activeSelf());
    EXPECT_EQ(platform::Prefs::getInt(GetParam().flag), 1);
    EXPECT_EQ(slime::test::scenenumber, GetParam().number);
    // Rainbow and butterfly keep a static number and material of their own besides the pair on
    // slime::test, and both pairs must agree.
    if (GetParam().sceneIndex == 3) {
        EXPECT_EQ(slime::Mermaidscenecontroller1::scenenumber, 2);
        EXPECT_EQ(slime::Mermaidscenecontroller1::scenematerial, game->oncomplete);
    }
    if (GetParam().sceneIndex == 4) {
        EXPECT_EQ(slime::Butterflysceneconrtoller::scenenumber, 4);
        EXPECT_EQ(slime::Butterflysceneconrtoller::scenematerial, game->oncomplete);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorkshop, VariantControllers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ButterflyWorkshop = VariantControllers;

TEST_P(ButterflyWorkshop, ReadiesBothSlimesAndEachPressRunsTheFinishOnceMore) {
    build();
    // A reference cast throws std::bad_cast for any other controller, so this suite is
    // instantiated with the butterfly row alone.
    auto& butterfly = dynamic_cast<slime::Butterflysceneconrtoller&>(*game);
    game->modelcount = 17;
    game->slimecontroller();
    GameObject& second = *butterfly.slime2;
    EXPECT_EQ(second.tag(), "slime");
    EXPECT_TRUE(second.getComponent<slime::MeshDeformer>()->enabled());
    hold(*game->slime, 2);
    runFor(1.0);
    hold(second, 2);
    EXPECT_EQ(second.tag(), "Untagged");
    // Just past 15 s after the first press but only about 14 s after the second, so it is the
    // first press's run that colours the second slime too.
    runFor(15.0 - 1.0 + 0.1);
    EXPECT_EQ(second.getComponent<platform::MeshRenderer>()->sharedMaterial(), butterfly.oncomplete2);
    runFor(2.0);
    EXPECT_FALSE(second.getComponent<slime::MeshDeformer>()->enabled());
    EXPECT_FALSE(game->slime->getComponent<slime::MeshDeformer>()->enabled());
    // About 17.1 s after the first press, its run has written the flag, while the run started a
    // second later has not got there yet.
    EXPECT_EQ(events("pref scene4 1"), 1);
    runFor(1.0); // the second press's end runs its steps again
    EXPECT_EQ(events("pref scene4 1"), 2);
}

INSTANTIATE_TEST_SUITE_P(Only, ButterflyWorkshop, ::testing::Values(kCases[2]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The unicorn workshop's controller on a small stage of its own: one nail polish, a heart box with its
// twenty gems, a square box with fourteen cubes, the slime, the reward particles and the ad panel, all in
// front of the camera in both of its poses. The pointer is driven with real input events, so picks,
// waits and tweens run as in the game.

#include "ShellTestSupport.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "assets/SlimeDome.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/AdLoad.h"
#include "shell/test.h"
#include "workshop/tools/PourTool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

// Where the stage stands: seen near the middle of the screen from the overview pose and the work pose.
constexpr Vector3 kStage{-1.47f, 0.0f, 4.3f};
// The gems lie in two rows of ten, and the tests expect the heart box to end with the last of
// them, so this has to equal the count the controller waits for.
constexpr int kHeartGems = 20;
// Ten cubes stay behind when the square box ends, so the test on it takes 14 - 10 = 4 of them.
constexpr int kSquareCubes = 14;

// A brush that never pours: the stage only watches it being switched on and off.
class Brush final : public slime::PourTool {
public:
    // The base constructor runs before this class's own members exist, so the values handed to it
    // are a static. An ordinary member would still be unconstructed at this point.
    Brush() : PourTool(values_) {}
    Ref<GameObject> brush;

protected:
    // Returns the field itself, so the base class reaches whatever object buildStage assigns after
    // the component was added.
    Ref<GameObject>& toolObject() override { return brush; }

private:
    static inline const slime::PourToolValues values_{};
};

// Each test calls build() first, which starts the game and fills the pointers below. It then
// drives the controller with pointer events through hold() and swipe(), or calls its methods and
// sets its counters directly, and reads the result from its public fields, the stage objects and
// the event journal.
class WorkshopControllerTest : public shell_testing::ShellTest {
protected:
    // The portrait size comes first because the pixels that screenOf() aims at depend on it. Picks
    // and falling pieces need the physics world, and the UI's hold on a press needs the event
    // system.
    WorkshopControllerTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
    }

    /// Builds the stage as scene `index` (the unicorn workshop's 2 unless told) and loads it.
    void build(int index = 2) {
        std::vector<platform::SceneEntry> scenes;
        // Empty scenes take the numbers below `index`, so the workshop is loaded under the right
        // one: for 4 the list is scenes 1, 2 and 3 and then the workshop. The scene number matters
        // because the controller's end chooses its flag by it.
        for (int n = 1; n < index; ++n) {
            scenes.push_back({"scene " + std::to_string(n), {}});
        }
        scenes.push_back({"workshop", [this](platform::Scene& scene) { buildStage(scene); }});
        startGame(std::move(scenes));
        runFor(1); // the facade's interstitial loads
        shell_testing::sound().popsound = audio_test::tone("popsound", 0.2);
        load(index);
    }
    /// Opens the final stage and presses the slime.
    void finishTheSlime() {
        // The count is set by hand instead of playing nineteen items. The slime is pressed only
        // after the opening has had just over two seconds to finish.
        game->modelcount = 19;
        game->slimecontroller();
        runFor(2.1);
        hold(*game->slime, 3);
    }

    // Makes a pickable object: the tag tells the controller which item was hit, and the cube
    // collider is what the pointer's ray hits. The position is set in world space after parenting,
    // so a parent does not shift it.
    GameObject* box(platform::Scene& scene, const std::string& name, Vector3 at, const std::string& tag,
                    float size = 0.3f, platform::Transform* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->transform().setPosition(at);
        o->setTag(tag);
        o->addComponent<platform::BoxCollider>()->setSize({size, size, size});
        return o;
    }
    // Starts inactive, so a later check that the object shows proves that the controller switched
    // it on.
    GameObject* hidden(platform::Scene& scene, const std::string& name) {
        GameObject* o = scene.createObject(name);
        o->setActive(false);
        return o;
    }

    void buildStage(platform::Scene& scene) {
        GameObject* cam = scene.createObject("maincamera");
        cam->setTag("MainCamera");
        // The overview pose, with the same numbers as kOverview in the layout test. The controller
        // moves the camera from here, so no test may keep a screen position across frames.
        cam->transform().setLocalPosition({-1.52f, 3.5f, 0.21f});
        cam->transform().setEulerAngles({39.3489f, 0, 0});
        camera = cam->addComponent<platform::Camera>();
        cam->addComponent<slime::MeshDeformerInput>()->setEnabled(false);
        game = cam->addComponent<slime::test>();
        game->maincamera = cam;

        GameObject* slimeObject = scene.createObject("slime");
        // The tag carries the slime's state: "slime1" while items are still to be used, "slime"
        // once the final stage is open, and "Untagged" after it has been pressed.
        slimeObject->setTag("slime1");
        slimeObject->transform().setPosition(kStage);
        slimeObject->addComponent<platform::MeshFilter>()->setSharedMesh(
            slime::assets::makeSlimeDome({.resolution = 16}));
        slimeObject->addComponent<platform::MeshRenderer>();
        auto* slimeBox = slimeObject->addComponent<platform::BoxCollider>();
        // Centre 0.14 and height 0.28 put the collider from 0 to 0.28 above the slime's origin, so
        // a ray aimed at the origin from above passes through it.
        slimeBox->setCenter({0, 0.14f, 0});
        slimeBox->setSize({1, 0.28f, 1});
        slimeObject->addComponent<slime::MeshDeformer>()->setEnabled(false);
        game->slime = slimeObject;
        game->slimechild = scene.createObject("slimechild");
        game->oncomplete = platform::makeMaterial("unicorn slime", platform::ShaderKind::Slime);

        // The nail polish: its tagged collider is on the closure, which is sent away when it is used.
        GameObject* bottle = scene.createObject("nailpolish");
        bottle->transform().setPosition(kStage + Vector3{0.8f, 0, 0});
        closure = box(scene, "nailpolishbase", kStage + Vector3{0.8f, 0.2f, 0}, "nailpolish", 0.3f);
        GameObject* brush = scene.createObject("nailpolishcap");
        auto* tool = brush->addComponent<Brush>();
        tool->camera = cam;
        tool->brush = brush;
        // Off from the start, because the controller must be the one to enable the tool after its
        // wait.
        tool->setEnabled(false);
        game->nailpolish = bottle;
        game->nailpolishbase = closure;
        game->nailpolishcap = brush;
        game->paint = hidden(scene, "paint");

        // The heart box: the lid carries the item's tag; the gems lie loose on the stage, collider off.
        GameObject* heartbox = scene.createObject("heartbox1");
        heartbox->transform().setPosition(kStage + Vector3{-0.8f, 0, 0});
        // The lid is a root object and not a child of heartbox1, so moving the item does not carry
        // it along.
        heartcap = box(scene, "heartcap", kStage + Vector3{-0.8f, 0.2f, 0}, "heartbox", 0.3f);
        game->heartbox1 = heartbox;
        game->heartcap = heartcap;
        game->heart = scene.createObject("heart", &heartbox->transform());
        // Column n % 10 and row n / 10: gem 13 is in column 3 of row 1, at x -0.2 and z -0.48 from
        // the stage. The colliders are 0.09 wide on a 0.1 grid, so neighbours do not overlap and a
        // finger meets one gem at a time.
        for (int n = 0; n < kHeartGems; ++n) {
            const Vector3 at = kStage + Vector3{-0.5f + 0.1f * static_cast<float>(n % 10), 0.4f,
                                                -0.6f + 0.12f * static_cast<float>(n / 10)};
            game->heartboxdiamonds.emplace_back(piece(scene, "gem " + std::to_string(n), at, "diamond"));
        }

        GameObject* squareItem = scene.createObject("squarefoundation1");
        squareItem->transform().setPosition(kStage + Vector3{0, 0, 1.0f});
        // The tag is compared as text and the layout test's table has this same spelling, so the
        // two must stay alike.
        squarecap = box(scene, "squareboxcap", kStage + Vector3{0, 0.2f, 1.0f}, "sqaurebox", 0.3f);
        game->squarefoundation1 = squareItem;
        game->squareboxcap = squarecap;
        game->squarebox = scene.createObject("squarebox", &squareItem->transform());
        // Two rows of seven: cube 13 is in column 6 of row 1, at x 0.1 and z 0.62, which is beyond
        // the slime collider's edge at 0.5.
        for (int n = 0; n < kSquareCubes; ++n) {
            const Vector3 at = kStage + Vector3{-0.5f + 0.1f * static_cast<float>(n % 7), 0.4f,
                                                0.5f + 0.12f * static_cast<float>(n / 7)};
            game->squareboxcubes.emplace_back(piece(scene, "cube " + std::to_string(n), at, "squareboxcube"));
        }
        // The controller switches the colliders of this whole list off when an item is picked and
        // back on after it ends, so each pickable lid or closure has to be in it.
        game->Models = {closure, heartcap, squarecap};

        GameObject* needleObject = scene.createObject("needle");
        needleObject->addComponent<platform::Animator>();
        game->needle = needleObject;
        // The first entry names std::pair so that the list's type is deduced from it; the bare
        // braces after it convert to that type. This works because the fields all have the same
        // type.
        for (auto [field, name] : {std::pair{&slime::test::scene1hand, "scene1hand"},
                                   {&slime::test::slimehand1, "slimehand1"},
                                   {&slime::test::scene2hand, "scene2hand"},
                                   {&slime::test::crusherhand, "crusherhand"},
                                   {&slime::test::Panel, "Panel"},
                                   {&slime::test::loadingpanel, "loadingpanel"},
                                   {&slime::test::leftside, "leftside"},
                                   {&slime::test::rightside, "rightside"}}) {
            game->*field = hidden(scene, name);
        }
        // The one hint that shows when the scene opens; the first pick is expected to hide it.
        game->scene1hand->setActive(true);
        game->backpanel = scene.createObject("backpanel");
        game->unicornmanager = scene.createObject("unicornmanager");
        for (int n = 0; n < 2; ++n) {
            GameObject* burst = hidden(scene, "particle " + std::to_string(n));
            game->CakeParticles.emplace_back(burst->addComponent<platform::ParticleSystem>());
        }

        // The ad panel is its own countdown panel, so the countdown hides it and the next show starts
        // a new one.
        platform::Canvas& canvas = platform::ui::makeCanvas(scene, "canvas");
        adpanel = &platform::ui::makeImage(canvas.transform(), "AdPanel", platform::RectDef::stretch()).gameObject();
        auto* countdown = adpanel->addComponent<slime::AdLoad>();
        countdown->adTimerPanel = adpanel;
        countdown->adTimerText = &platform::ui::makeText(adpanel->transform(), "adTimerText",
                                                         platform::RectDef::centered({200, 200}, {0, 0}));
        adpanel->setActive(false);
        game->AdPanel = adpanel;
        button =
            &platform::ui::makeImage(canvas.transform(), "corner", platform::RectDef::at({0, 0}, {200, 200}, {0, 0}))
                 .gameObject();
    }

    // A piece waits with its collider off and its body kinematic, so it can neither be picked nor
    // fall until the controller opens its box and releases it.
    GameObject* piece(platform::Scene& scene, const std::string& name, Vector3 at, const std::string& tag) {
        GameObject* p = box(scene, name, at, tag, 0.09f);
        p->getComponent<platform::BoxCollider>()->setEnabled(false);
        p->addComponent<platform::Rigidbody>(platform::RigidbodyDef{.useGravity = false, .isKinematic = true});
        return p;
    }

    // Uses the camera's pose at the moment of the call, so the result is out of date as soon as
    // the camera or the object moves.
    Vector2 screenOf(const GameObject& o) const {
        const Vector3 p = camera->worldToScreenPoint(o.transform().position());
        return {p.x, p.y};
    }
    // One event per frame, so the game sees a press, a move and a lift in separate updates.
    void send(platform::InputEventKind kind, Vector2 at) {
        engine.input().push({kind, at});
        frames(1);
    }
    /// Holds the pointer on the object for `frameCount` frames (following it), then lifts it.
    void hold(const GameObject& o, int frameCount = 10) {
        // Takes frameCount + 1 frames: the press, frameCount - 1 moves and the lift. With 1 there
        // is no move at all. The position is worked out anew each time because the camera may be
        // moving under the finger.
        send(platform::InputEventKind::PointerDown, screenOf(o));
        for (int n = 1; n < frameCount; ++n) {
            send(platform::InputEventKind::PointerMove, screenOf(o));
        }
        send(platform::InputEventKind::PointerUp, screenOf(o));
    }
    /// Slides a held finger over the pieces in order, one frame each.
    void swipe(const std::vector<Ref<GameObject>>& pieces, int from, int to) {
        // The range excludes `to`, so 0 to 3 touches pieces 0, 1 and 2, and `from` must be less
        // than `to`. The lift repeats the last piece's position and so reaches no further piece.
        send(platform::InputEventKind::PointerDown, screenOf(*pieces[static_cast<size_t>(from)]));
        for (int n = from + 1; n < to; ++n) {
            send(platform::InputEventKind::PointerMove, screenOf(*pieces[static_cast<size_t>(n)]));
        }
        send(platform::InputEventKind::PointerUp, screenOf(*pieces[static_cast<size_t>(to - 1)]));
    }
    bool colliderOn(const GameObject& o) const { return o.getComponent<platform::BoxCollider>()->enabled(); }
    int shownParticles() const {
        int n = 0;
        for (const auto& p : game->CakeParticles) {
            n += p->gameObject().activeSelf();
        }
        return n;
    }
    /// Opens the heart box and takes its gems, the stage's way to finish an item.
    void emptyHeartBox() {
        hold(*heartcap, 2);
        runFor(2.6);
        swipe(game->heartboxdiamonds, 0, kHeartGems);
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    // buildStage sets these raw pointers when the scene loads. They are null before build() and no
    // longer valid once the engine is cleared, until the next build().
    platform::Camera* camera = nullptr;
    slime::test* game = nullptr;
    GameObject* closure = nullptr;
    GameObject* heartcap = nullptr;
    GameObject* squarecap = nullptr;
    GameObject* adpanel = nullptr;
    GameObject* button = nullptr;
};

TEST_F(WorkshopControllerTest, HoldingAPourItemSelectsItOnceAndItsToolComesAfterItsWait) {
    build();
    hold(*closure, 30);
    EXPECT_EQ(game->modelcount, 1);
    EXPECT_EQ(game->scenecounter, 1);
    EXPECT_EQ(game->AdCounter, 1);
    EXPECT_EQ(events("sound selection"), 1);
    for (GameObject* item : {closure, heartcap, squarecap}) {
        EXPECT_FALSE(colliderOn(*item)) << item->name();
    }
    EXPECT_FALSE(game->scene1hand->activeSelf());
    EXPECT_TRUE(game->slimehand1->activeSelf());

    auto* tool = game->nailpolishcap->getComponent<Brush>();
    // At 60 frames a second the hold took 31 frames and this adds 204, which makes 235 and is
    // short of the 240 in 4 s. The next 0.2 s brings it to 247, and one more second to 307, past
    // the 300 in 5 s.
    runFor(3.4); // 4 s after the tap, less the frames of the hold
    EXPECT_FALSE(tool->enabled());
    EXPECT_FALSE(game->paint->activeSelf());
    EXPECT_FALSE(game->slimehand1->activeSelf()) << "the hand shows for 2 s";
    runFor(0.2);
    EXPECT_TRUE(tool->enabled());
    EXPECT_TRUE(game->paint->activeSelf());
    EXPECT_TRUE(closure->activeSelf());
    runFor(1.0);
    EXPECT_FALSE(closure->activeSelf()) << "the closure is hidden 5 s after the tap";
}

TEST_F(WorkshopControllerTest, AfterAnItemEndsNoItemCanBePickedForTwoSeconds) {
    build();
    hold(*closure, 2);
    runFor(5);
    // The stage's brush does not pour, so nothing ends the item by itself and the test calls the
    // end directly.
    game->nailpolishrecaller();
    EXPECT_FALSE(game->nailpolishcap->getComponent<Brush>()->enabled());
    EXPECT_FALSE(game->paint->activeSelf());
    EXPECT_EQ(shownParticles(), 1);

    // With the three frames of the hold this comes to 1.95 s, still inside the pause of two
    // seconds; the 0.2 s that follow lead past it.
    runFor(1.9);
    hold(*heartcap, 2);
    EXPECT_EQ(game->modelcount, 1) << "the colliders are still off";
    runFor(0.2);
    EXPECT_TRUE(colliderOn(*heartcap));
    EXPECT_EQ(shownParticles(), 0) << "the reward particle is hidden 2 s after it played";
    hold(*heartcap, 2);
    EXPECT_EQ(game->modelcount, 2);
}

TEST_F(WorkshopControllerTest, GemsArePickedOnlyOnceTheirBoxIsOpenAndTheLastOneEndsTheBox) {
    build();
    hold(*heartcap, 2);
    swipe(game->heartboxdiamonds, 0, 3);
    EXPECT_EQ(game->diamondcounter, 0) << "the gems' colliders come on 2.5 s after the tap";
    runFor(2.6);

    // Marks the place in the journal, so that only sounds made after it are counted.
    const size_t from = mark();
    swipe(game->heartboxdiamonds, 0, kHeartGems - 1);
    EXPECT_EQ(game->diamondcounter, kHeartGems - 1);
    EXPECT_EQ(events("sound popsound", from), kHeartGems - 1);
    GameObject& first = *game->heartboxdiamonds[0];
    EXPECT_EQ(first.tag(), "Untagged");
    EXPECT_EQ(first.parentObject(), game->slimechild.get());
    EXPECT_FALSE(first.getComponent<platform::Rigidbody>()->isKinematic());

    // The heart is a child of heartbox1, so its local position changes only when the heart itself
    // is moved, not when the whole item comes forward. It is read before the last gem, which sets
    // the move off.
    const Vector3 before = game->heart->transform().localPosition();
    hold(*game->heartboxdiamonds[kHeartGems - 1], 2);
    EXPECT_EQ(game->diamondcounter, kHeartGems);
    runFor(1);
    EXPECT_NE(game->heart->transform().localPosition(), before) << "the box is sent away";
    EXPECT_EQ(shownParticles(), 1);
}

TEST_F(WorkshopControllerTest, ATakenGemLyingInFrontOfAnotherDoesNotHideItFromTheFinger) {
    build();
    hold(*heartcap, 2);
    runFor(2.6);
    GameObject& taken = *game->heartboxdiamonds[0];
    GameObject& waiting = *game->heartboxdiamonds[1];
    hold(taken, 1);
    ASSERT_EQ(game->diamondcounter, 1);
    // It comes to rest between the camera and the next gem.
    auto* body = taken.getComponent<platform::Rigidbody>();
    // Taking the gem made its body dynamic; kinematic again, it stays where the next lines put it.
    body->setIsKinematic(true);
    const Vector3 eye = camera->transform().position();
    // At 0.8 of the way from the eye to the waiting gem, both lie on one ray and share a pixel, so
    // the press reaches the second only if the pick passes over the untagged one.
    taken.transform().setPosition(Vector3::lerp(eye, waiting.transform().position(), 0.8f));
    hold(waiting, 1);
    EXPECT_EQ(game->diamondcounter, 2);
    EXPECT_EQ(waiting.tag(), "Untagged");
}

TEST_F(WorkshopControllerTest, TheSquareBoxEndsWithTenCubesLeftWhichThenFall) {
    build();
    hold(*squarecap, 2);
    runFor(2.6);
    swipe(game->squareboxcubes, 0, kSquareCubes - 10);
    EXPECT_EQ(game->squareboxcubecounter, kSquareCubes - 10);
    EXPECT_EQ(game->AdCounter, 1);
    // Cubes 4 to 13 were not touched: they keep their tag, yet their bodies are released.
    for (int n = kSquareCubes - 10; n < kSquareCubes; ++n) {
        const GameObject& cube = *game->squareboxcubes[static_cast<size_t>(n)];
        EXPECT_EQ(cube.tag(), "squareboxcube");
        EXPECT_FALSE(cube.getComponent<platform::Rigidbody>()->isKinematic());
    }
    const float height = game->squareboxcubes[kSquareCubes - 1]->transform().position().y;
    runFor(0.5);
    EXPECT_LT(game->squareboxcubes[kSquareCubes - 1]->transform().position().y, height - 0.3f);
}

TEST_F(WorkshopControllerTest, TheRewardIsParticleParticleAdPanelAndALipstickAtTheThirdDoesNotEndTheAds) {
    build();
    // Selections and ends one after another, as the controller counts them.
    const struct {
        int selectionsBefore;
        bool panel;
    } ends[] = {{1, false}, {1, false}, {1, true}, {1, false}, {1, false}, {2, true}, {1, false}};
    int shownAds = 0;
    for (const auto& end : ends) {
        game->AdCounter += end.selectionsBefore; // two: a lipstick, whose end has no reward, came first
        game->AdChecker();
        frames(1);
        if (end.panel) {
            ++shownAds;
            EXPECT_EQ(game->AdCounter, 0);
            EXPECT_EQ(shownParticles(), 0);
            EXPECT_EQ(infos("Ad loaded"), shownAds);
            runFor(3.1);
            EXPECT_FALSE(adpanel->activeSelf()) << "the countdown hides its panel";
            EXPECT_EQ(events("ad interstitial shown inter-0"), shownAds);
            EXPECT_TRUE(platform::ads::SimulatedAds::closeShownAd());
            runFor(1); // the next one loads
        } else {
            EXPECT_EQ(shownParticles(), 1);
            // Waits until the particle is hidden, so that the next end's count of one is its own
            // particle.
            runFor(2.1);
            EXPECT_EQ(shownParticles(), 0);
        }
    }
}

TEST_F(WorkshopControllerTest, TheFinalStageOpensAtTheNineteenthItemAndTheSlimeEndsTheScene) {
    build();
    game->modelcount = 18;
    game->slimecontroller();
    EXPECT_EQ(game->slime->tag(), "slime1");
    game->modelcount = 19;
    game->slimecontroller();
    EXPECT_EQ(game->slime->tag(), "slime");
    EXPECT_FALSE(colliderOn(*heartcap));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.0f);
    EXPECT_TRUE(camera->gameObject().getComponent<slime::MeshDeformerInput>()->enabled());
    EXPECT_TRUE(game->slime->getComponent<slime::MeshDeformer>()->enabled());
    runFor(2.1);

    GameObject* gathered = game->heartboxdiamonds[0].get();
    // Puts a gem where taken pieces are kept, without playing its box, to see that the ending
    // shrinks what was gathered.
    gathered->transform().setParent(&game->slimechild->transform());
    hold(*game->slime, 3);
    EXPECT_EQ(game->slime->tag(), "Untagged");
    // The press took four frames, so this stops at about 11.97 s, just before the ending's 12 s.
    // The next 0.2 s cross that point, and only then are the flag and number stored.
    runFor(11.9);
    EXPECT_EQ(game->slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), game->oncomplete);
    EXPECT_EQ(slime::test::scenematerial, game->oncomplete);
    EXPECT_FALSE(game->Panel->activeSelf());
    EXPECT_FALSE(platform::Prefs::hasKey("scene1")) << "leaving now stores nothing";
    runFor(0.2);
    EXPECT_TRUE(game->Panel->activeSelf());
    EXPECT_FALSE(game->backpanel->activeSelf());
    EXPECT_FALSE(game->unicornmanager->activeSelf());
    EXPECT_FALSE(game->slime->getComponent<slime::MeshDeformer>()->enabled());
    EXPECT_EQ(platform::Prefs::getInt("scene1"), 1);
    EXPECT_EQ(slime::test::scenenumber, 1);
    EXPECT_NEAR(gathered->transform().localScale().x, 0.0f, 1e-4f);
}

TEST_F(WorkshopControllerTest, TheEndWritesTheFlagAndNumberOfTheSceneItRunsIn) {
    // Flag and number do not simply follow the index: scene 4 writes "scene4" and 4, not 3, and
    // scene 5 writes no flag and leaves 0.
    const struct {
        int index;
        const char* flag;
        int number;
    } cases[] = {{2, "scene1", 1}, {3, "scene2", 2}, {4, "scene4", 4}, {5, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The old stage goes before the statics are reset, since hooks run by its removal could
        // still write to them. Without the reset, scene 5 would find the 4 left by scene 4 where
        // it expects 0.
        engine.clearAll();
        platform::StaticReset::resetAll();
        build(c.index);
        finishTheSlime();
        runFor(12.1);
        ASSERT_TRUE(game->Panel->activeSelf());
        for (const char* key : {"scene1", "scene2", "scene4"}) {
            // The conditional takes the whole && expression, and the null check stands first so
            // that the text is not compared with a null flag.
            EXPECT_EQ(platform::Prefs::getInt(key), c.flag != nullptr && std::string(key) == c.flag ? 1 : 0) << key;
        }
        EXPECT_EQ(slime::test::scenenumber, c.number);
    }
}

TEST_F(WorkshopControllerTest, APressOverTheUiSelectsNothingBehindIt) {
    build();
    // The corner image covers the lower left of the screen; move the lid under it.
    const Vector3 under = camera->screenToWorldPoint({50, 50, 4.0f});
    heartcap->transform().setPosition(under);
    hold(*heartcap, 5);
    EXPECT_EQ(game->modelcount, 0);
    // With the image gone the same press selects the lid, which shows that it was within reach and
    // that the image alone had held the press back.
    button->setActive(false);
    hold(*heartcap, 5);
    EXPECT_EQ(game->modelcount, 1);
}

TEST_F(WorkshopControllerTest, TheEighthPourItemsEndOpensTheSecondHalf) {
    build();
    // The counter is set by hand on both sides of the limit: an end at 7 leaves the loading panel
    // hidden and an end at 8 shows it.
    game->scenecounter = 7;
    game->nailpolishrecaller();
    EXPECT_FALSE(game->loadingpanel->activeSelf());
    game->scenecounter = 8;
    game->facewashrecaller(); // its references are missing here: each step writes its line and goes on
    EXPECT_GT(errors("Missing reference: test.facewash"), 0);
    EXPECT_TRUE(game->loadingpanel->activeSelf());
    runFor(2.9);
    EXPECT_FALSE(game->leftside->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(game->leftside->activeSelf());
    EXPECT_TRUE(game->rightside->activeSelf());
    EXPECT_TRUE(game->scene2hand->activeSelf());
    runFor(3.1);
    // The resting place of the left shelf, the same x that slideShelvesIn() uses in the layout
    // test.
    EXPECT_NEAR(game->leftside->transform().localPosition().x, 2.37f, 1e-4f);
}

} // namespace

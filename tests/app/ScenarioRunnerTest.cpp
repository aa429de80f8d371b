/*
 * Runs short scenario scripts against a small made-up scene and checks the exit code, the message
 * and the input each frame saw. The fixture registers a locator and a text answerer that read Spot
 * components, so the tests decide where an object is and what it shows. A recorder in the scene
 * copies the pointer state of every frame into the fixture, where it can be examined after the run
 * is over. Both registrations are global and must be removed when a test ends.
 */
#include "app/ScenarioRunner.h"
#include "app/TempFolder.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenLocator.h"
#include "platform/input/UiQueries.h"
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <fstream>

namespace slime::app {
namespace {

using platform::GameObject;
using platform::Vector2;

// Where the test locator says an object is, and what the test answerer says it shows.
class Spot : public platform::Component {
public:
    Vector2 at;
    // Reported by the locator as not topmost; the object can still be chosen when nothing better
    // matches.
    bool covered = false;
    std::string text;
};

// Input as one frame saw it; the index in the recorded list tells how many frames came before it.
struct PointerFrame {
    std::uint64_t frame;
    bool down, held, up;
    Vector2 position;
    int touches;
};

class PointerRecorder : public platform::Component {
public:
    // Points to the fixture's list, so the record outlives the scene. It must be set before the
    // first update.
    std::vector<PointerFrame>* frames = nullptr;

protected:
    void update() override {
        using platform::Input;
        frames->push_back({platform::Time::frameCount(), Input::pointerDown(), Input::pointerHeld(), Input::pointerUp(),
                           Input::pointerPosition(), Input::touchCount()});
    }
};

// Writes `perFrame` lines every frame, after one marker line in its first.
class Chatter : public platform::Component {
public:
    // Read through the pointer in each frame; zero keeps the component silent, so other tests see
    // only their own log lines.
    const int* perFrame = nullptr;

protected:
    void update() override {
        // The marker comes before the first chatter line, which makes it one of the first lines to
        // go once the log is full.
        if (*perFrame > 0 && !spoke_) {
            platform::Log::info("early marker");
            spoke_ = true;
        }
        for (int i = 0; i < *perFrame; ++i) {
            platform::Log::info("chatter " + std::to_string(i));
        }
    }

private:
    bool spoke_ = false;
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Registers both helpers under one name, the same name the destructor uses to remove them.
    ScenarioRunnerTest() {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
        platform::ScreenLocator::add("runner test", [](GameObject& o) -> std::optional<platform::LocatedPoint> {
            const Spot* s = o.getComponent<Spot>();
            // An empty answer means "not mine" rather than "off screen"; it is why pressing Ghost
            // reports that no locator knows the object.
            if (s == nullptr) {
                return std::nullopt;
            }
            // Only the horizontal position counts here. Far, at x 1000, is on screen only if the
            // screen is wider than that.
            const bool onScreen = s->at.x >= 0 && s->at.x < static_cast<float>(platform::Screen::width());
            return platform::LocatedPoint{s->at, onScreen, !s->covered};
        });
        platform::UiQueries::addText("runner test", [](GameObject& o) -> std::optional<std::string> {
            const Spot* s = o.getComponent<Spot>();
            return s == nullptr ? std::nullopt : std::optional<std::string>(s->text);
        });
        options.headless = true;
        options.dataDir = data.path().string();
    }
    // The lists are shared by the whole process, so helpers left behind would go on answering in
    // other tests.
    ~ScenarioRunnerTest() override {
        platform::ScreenLocator::remove("runner test");
        platform::UiQueries::remove("runner test");
    }

    // A null parent puts the object at the top level. The text is built from the name, so "Item"
    // shows "shows Item".
    static GameObject* spot(platform::Scene& scene, const char* name, GameObject* parent, Vector2 at,
                            bool covered = false) {
        GameObject* o = scene.createObject(name, parent != nullptr ? &parent->transform() : nullptr);
        auto* s = o->addComponent<Spot>();
        s->at = at;
        s->covered = covered;
        s->text = std::string("shows ") + name;
        return o;
    }

    std::vector<platform::SceneEntry> scenes() {
        // The builder keeps a pointer to the fixture and hands out addresses of its members, so
        // the fixture must outlive the run.
        auto build = [this](platform::Scene& scene) {
            scene.createObject("Recorder")->addComponent<PointerRecorder>()->frames = &pointer;
            scene.createObject("Chatter")->addComponent<Chatter>()->perFrame = &chatterPerFrame;
            GameObject* b = scene.createObject("B", &scene.createObject("A")->transform());
            // Two objects share the name Item. The plain name finds this one first in hierarchy
            // order, at 20, while C/Item reaches the other at 100.
            spot(scene, "Item", b, {20, 20});
            spot(scene, "Item", scene.createObject("C"), {100, 100});
            // The first Card is covered and the second is not, so a press goes to 300, 300
            // although the covered one comes first.
            spot(scene, "Card", nullptr, {50, 50}, true);
            spot(scene, "Card", nullptr, {300, 300});
            // Sets the two preferences against each other: this one is uncovered but off screen,
            // the next is covered but on screen. The press lands at 60, 40, so being on screen
            // counts more.
            spot(scene, "Mixed", nullptr, {900, 40});
            spot(scene, "Mixed", nullptr, {60, 40}, true);
            spot(scene, "Far", nullptr, {1000, 100});
            spot(scene, "Hidden", nullptr, {10, 10})->setActive(false);
            // An inactive and an active object under one name; the name as a whole then counts as
            // active.
            scene.createObject("Dup")->setActive(false);
            scene.createObject("Dup");
            scene.createObject("Ghost");
            // Has a volume but no clip, so it can never be playing.
            scene.createObject("Speaker")->addComponent<platform::AudioSource>()->setVolume(0.25f);
            GameObject* dancer = scene.createObject("Dancer");
            dancer->setTag("Player");
            auto* animator = dancer->addComponent<platform::Animator>();
            animator->addState("idle", platform::AnimationClip("idle"));
            animator->addState("spin", platform::AnimationClip("spin"));
            animator->play("spin");
            // An animator that was never told to play, which must be reported differently from an
            // object without one.
            scene.createObject("Still")->addComponent<platform::Animator>();
        };
        // The second scene has no builder.
        return {{"first", build}, {"second", {}}};
    }

    // Builds the scene table anew, but uses the fixture's options as they stand, so a test changes
    // those before calling it.
    ScenarioResult run(std::string_view script) { return runScenarioText(script, options, scenes()); }

    app_tests::TempFolder data;
    ProgramOptions options;
    std::vector<PointerFrame> pointer;
    int chatterPerFrame = 0;
};

// The empty default for messagePart is found in any string, so passing cases need not name a
// message.
struct Outcome {
    const char* script;
    int exitCode;
    const char* messagePart = "";
    Vector2 pressedAt = {}; ///< for a passing press: where the pointer went down
};

TEST_F(ScenarioRunnerTest, LinesPassOrFailWithWhatWasFound) {
    const Outcome cases[] = {
        // Pointing: paths, hierarchy order, topmost and on-screen preferences.
        {"press A/B/Item", 0, "", {20, 20}},
        {"press B/Item", 0, "", {20, 20}},
        {"press C/Item", 0, "", {100, 100}},
        {"press Item", 0, "", {20, 20}},
        {"press Card", 0, "", {300, 300}},
        {"press Mixed", 0, "", {60, 40}},
        {"press 7 8", 0, "", {7, 8}},
        {"press A/Item", 1, "no object \"A/Item\""},
        {"press Nobody", 1, "no object \"Nobody\""},
        {"press Hidden", 1, "\"Hidden\" is inactive"},
        {"press Far", 1, "\"Far\" is off screen at (1000, 100)"},
        {"press Ghost", 1, "no screen locator knows where \"Ghost\" is"},
        // Active or not: inactive objects count, a name with any active match is active.
        {"expect active Dup", 0},
        {"expect inactive Dup", 1, "\"Dup\" is active"},
        {"expect inactive Hidden", 0},
        {"expect active Hidden", 1, "\"Hidden\" is inactive"},
        {"expect active Nobody", 1, "no object \"Nobody\""},
        {"expect inactive Nobody", 1, "no object \"Nobody\""},
        // Text and interactable answers, also for inactive objects.
        {"expect text Hidden \"shows Hidden\"", 0},
        {"expect text C/Item \"shows A\"", 1, "\"C/Item\" shows \"shows Item\""},
        {"expect text Ghost \"x\"", 1, "nothing registered can tell what text \"Ghost\" shows"},
        {"expect interactable Item", 1, "nothing registered can tell whether \"Item\" is interactable"},
        // The volume of an audio source.
        {"expect volume Speaker 0.25", 0},
        {"expect volume Speaker 1", 1, "\"Speaker\" is at volume 0.25"},
        {"expect volume Ghost 1", 1, "\"Ghost\" has no audio source"},
        // Whether it plays: a source with no clip never does.
        {"expect not-playing Speaker", 0},
        {"expect playing Speaker", 1, "\"Speaker\" is not playing; its clip is nothing"},
        {"expect playing Ghost", 1, "\"Ghost\" has no audio source"},
        // An animator's state and a tag.
        {"expect state Dancer \"spin\"", 0},
        {"expect state Dancer \"idle\"", 1, "\"Dancer\" last played \"spin\""},
        {"expect state Still \"idle\"", 1, "\"Still\" has played no state"},
        {"expect state Speaker \"idle\"", 1, "\"Speaker\" has no animator"},
        {"expect tag Dancer \"Player\"", 0},
        {"expect tag Dancer \"player\"", 1, "\"Dancer\" is tagged \"Player\""},
        // Scenes.
        {"expect scene 0", 0},
        {"expect scene 1", 1, "expect scene 1: the active scene is 0"},
        // Preferences compare in the stored kind.
        {"pref K 3\nexpect pref K 3", 0},
        {"pref K 3\nexpect pref K 3.0", 0},
        {"pref K 3\nexpect pref K 4", 1, "K holds the int 3"},
        {"pref K 3\nexpect pref K \"3\"", 1, "K holds the int 3"},
        {"pref K 0.75\nexpect pref K 0.75001", 0},
        {"pref K 0.75\nexpect pref K 0.76", 1, "K holds the float 0.75"},
        {"pref K \"3\"\nexpect pref K 3", 0},
        {"pref K \"a b\"\nexpect pref K \"a b\"", 0},
        {"pref K \"a b\"\nexpect pref K \"a\"", 1, "K holds the string \"a b\""},
        {"pref K 3\nexpect pref K missing", 1, "K holds the int 3"},
        {"expect pref K missing", 0},
        {"expect pref K 3", 1, "K is missing"},
        // The log: plain and error lines apart from events.
        {"expect event \"scene 0\"", 0},
        {"expect log \"scene 0\"", 1, "no plain or error line contains \"scene 0\""},
        {"expect events \"scene 0\" 1", 0},
        {"pref K 3\npref K 4\nexpect events \"pref K\" 1", 1, "2 kept events contain \"pref K\""},
        {"pref K 3\nexpect no-event \"pref K\"", 1, "the event \"pref K 3\" was written"},
        // The runner's own pointer and touch bookkeeping.
        {"release", 1, "release: the pointer is not held"},
        {"move 1 1", 1, "the pointer is not held"},
        {"press 1 1\nclick 2 2", 1, "still held"},
        {"touch 1 move 1 1", 1, "touch 1 is not down"},
        {"touch 1 down 1 1\ntouch 1 down 1 1", 1, "touch 1 is already down"},
    };
    int serial = 0;
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.script);
        // The list keeps growing over runs; without this, a press that recorded nothing would be
        // judged by the frames of an earlier case.
        pointer.clear();
        options.dataDir = data / ("case" + std::to_string(++serial)); // each case starts with no preferences
        const ScenarioResult result = run(c.script);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.message;
        EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
        if (c.exitCode == 0 && std::string_view(c.script).starts_with("press")) {
            // back() on an empty list is undefined, so the test stops here if no frame was
            // recorded.
            ASSERT_FALSE(pointer.empty());
            // The script ends with the press, so its frame is the last one recorded.
            EXPECT_TRUE(pointer.back().down);
            EXPECT_FLOAT_EQ(pointer.back().position.x, c.pressedAt.x);
            EXPECT_FLOAT_EQ(pointer.back().position.y, c.pressedAt.y);
        }
    }
}

TEST_F(ScenarioRunnerTest, LogChecksPastTheKeptLinesFailRatherThanGuess) {
    // 1000 lines a frame: 120 frames pass the log's limit, and the first frame's marker is let go.
    chatterPerFrame = 1000;
    // A search for a wanted line passes if any kept line matches. A search for an unwanted one
    // fails if a match is kept, and also if lines were dropped, since the match could have been
    // among them. 120 frames write at least 120000 lines against a limit of 100000, whereas after
    // 2 frames nothing is lost and both kinds of check can pass.
    const Outcome cases[] = {
        {"frames 120\nexpect log \"chatter 999\"", 0},
        {"frames 120\nexpect log \"early marker\"", 1,
         "no kept plain or error line contains \"early marker\", and the "},
        {"frames 120\nexpect no-log \"never written\"", 1, "cannot be searched (the log keeps the newest 100000)"},
        {"frames 120\nexpect no-event \"never written\"", 1, "no kept event contains \"never written\""},
        {"frames 120\nexpect no-log \"chatter 5\"", 1, "the plain or error line \"chatter 5\" was written"},
        {"frames 2\nexpect log \"early marker\"\nexpect no-log \"never written\"", 0},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.script);
        const ScenarioResult result = run(c.script);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.message;
        EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
    }
}

TEST_F(ScenarioRunnerTest, AFailingLineEndsTheRunWithItsNumberAndText) {
    const ScenarioResult result = run("# a comment\nwait 0.1\n\nexpect scene 1   # wrong\npref After 1\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.failedLine, 4);
    // The message repeats the line without its trailing comment; the script's name and the number
    // are added by describeResult.
    EXPECT_EQ(result.message, "expect scene 1: the active scene is 0");
    EXPECT_EQ(describeResult(result, "menu.scn"), "menu.scn:4: expect scene 1: the active scene is 0");
    EXPECT_TRUE(platform::Log::hasLine("scenario failed at line 4: expect scene 1"));
    EXPECT_FALSE(platform::Log::hasEvent("pref After"));
}

TEST_F(ScenarioRunnerTest, AScriptThatDoesNotParseRunsNothing) {
    // The fault is in the last line, so running line by line would get through two good ones
    // first. Finding no frames and no scene event proves that the whole script is parsed
    // beforehand.
    const ScenarioResult result = run("wait 1\nexpect scene 0\nclick\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.failedLine, 3);
    EXPECT_NE(result.message.find("click: cannot parse: too few words"), std::string::npos) << result.message;
    EXPECT_TRUE(pointer.empty());
    EXPECT_FALSE(platform::Log::hasEvent("scene 0"));
}

TEST_F(ScenarioRunnerTest, ConfigLinesAreSetOverTheConfigFileBeforeSceneZeroIsBuilt) {
    const std::string file = (data.path() / "build.json").string();
    // The stream is a temporary, so the file is closed and complete before the run opens it.
    std::ofstream(file) << R"({"a": {"whole": 1, "kept": "file"}})";
    options.config = file;
    // Filled in while the scene is being built, so it shows the settings in force at that moment
    // and not later ones.
    std::string seen;
    const std::vector<platform::SceneEntry> table = {{"first", [&seen](platform::Scene&) {
                                                          seen = std::to_string(
                                                                     platform::BuildSettings::getInt("a.whole")) +
                                                                 " " + platform::BuildSettings::getString("a.kept");
                                                      }}};
    EXPECT_EQ(runScenarioText("config a.whole 7\nwait 0.1\n", options, table).exitCode, 0);
    // The script line replaced 1 with 7, and the key it did not mention kept its value from the
    // file.
    EXPECT_EQ(seen, "7 file");
}

TEST_F(ScenarioRunnerTest, ClickIsADownFrameThenAnUpFrameAtTheSamePoint) {
    ASSERT_EQ(run("click Card").exitCode, 0);
    // Frame 1 loads scene 0; the click adds exactly two.
    ASSERT_EQ(pointer.size(), 3u);
    // Index 0 is the loading frame, before the script has touched the pointer.
    EXPECT_FALSE(pointer[0].held);
    EXPECT_TRUE(pointer[1].down && pointer[1].held && !pointer[1].up);
    EXPECT_TRUE(!pointer[2].down && !pointer[2].held && pointer[2].up);
    // Starts at 1 because the loading frame says nothing about the click's position.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FLOAT_EQ(pointer[i].position.x, 300);
        EXPECT_FLOAT_EQ(pointer[i].position.y, 300);
    }
}

TEST_F(ScenarioRunnerTest, DragGlidesOneStepAFrameAndLandsOnTheTarget) {
    ASSERT_EQ(run("press 0 0\ndrag Card 0.05\nrelease").exitCode, 0);
    // load, press, three drag steps (0.05 s at 1/60 s), release
    ASSERT_EQ(pointer.size(), 6u);
    // The way from 0 to 300 is split over three frames, 100 each, and the last step lands exactly
    // on the second Card.
    const float expected[] = {100, 200, 300};
    for (size_t i = 0; i < 3; ++i) {
        // Skips the loading frame and the press, so indices 2 to 4 are the drag.
        const PointerFrame& f = pointer[2 + i];
        EXPECT_TRUE(f.held && !f.down && !f.up);
        EXPECT_FLOAT_EQ(f.position.x, expected[i]);
        EXPECT_FLOAT_EQ(f.position.y, expected[i]);
    }
    EXPECT_TRUE(pointer[5].up);
    // The release keeps the position the drag ended at.
    EXPECT_FLOAT_EQ(pointer[5].position.x, 300);
}

TEST_F(ScenarioRunnerTest, WaitRunsTheFramesThatReachItsTime) {
    ASSERT_EQ(run("wait 0.1\nframes 2\nwait 0").exitCode, 0);
    // One loading frame, six for 0.1 s at 1/60 s each, and two asked for by count; a wait of 0
    // adds none.
    EXPECT_EQ(pointer.size(), 1u + 6u + 2u);
}

TEST_F(ScenarioRunnerTest, TouchesAreRealTouchesOneFrameEach) {
    ASSERT_EQ(run("touch 0 down 5 6\ntouch 1 down 7 8\ntouch 0 up 5 6").exitCode, 0);
    // One loading frame and one for each touch line.
    ASSERT_EQ(pointer.size(), 4u);
    EXPECT_EQ(pointer[1].touches, 1);
    EXPECT_EQ(pointer[2].touches, 2);
    // Lifting touch 0 reads as the pointer going up, although touch 1 is still down.
    EXPECT_TRUE(pointer[3].up);
}

TEST_F(ScenarioRunnerTest, TheScreenSizeOptionDecidesWhatIsOnScreen) {
    // Far lies at x 1000, so 1200 puts it on screen, and the press that fails at the default width
    // now passes.
    options.width = 1200;
    EXPECT_EQ(run("press Far").exitCode, 0);
}

} // namespace
} // namespace slime::app

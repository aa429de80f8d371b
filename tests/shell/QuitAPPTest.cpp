/*
 * Checks when a back press quits the game: not while a cross-promotion interstitial is up, and not
 * when another component has used the press. The rule cases build a small scene from a table, with
 * the manager absent, hidden, showing or destroyed, and send one press or none. The last test runs
 * the whole game through scenario scripts and flips the manager's InterstitialShowed flag between
 * two presses, so that the first leaves the menu up and the second ends the run.
 */
#include "shell/QuitAPP.h"

#include "ads/CP_AdsManager.h"
#include "app/App.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/TempFolder.h"
#include "assets/sounds/GameClips.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "scenes/SceneTable.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

using platform::GameObject;

// Destroyed is a manager that existed and is gone; it has to count like None and must not hold
// back the quit.
enum class Manager { None, Hidden, Showing, Destroyed };

struct QuitCase {
    const char* what;
    Manager manager;
    bool press;
    bool answeredElsewhere; ///< another component uses the press in its update
    bool quits;
};

// The test framework finds this by its name and argument type and prints a case with it; without
// it the struct would show up as raw bytes.
void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.what;
}

// Answers every back press in update, as the menu does when it closes a panel.
class BackAnswerer : public platform::Component {
protected:
    void update() override {
        if (platform::Input::backKeyDown()) {
            // Marks the press as taken, which the quit rule has to respect even when its own
            // update came earlier in the frame.
            platform::Input::useBackKey();
        }
    }
};

class QuitAPPRule : public testing_support::EngineTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitAPPRule, QuitsOnAnUnansweredBackPressUnlessTheInterstitialIsUp) {
    const QuitCase& c = GetParam();
    engine.activeScene().createObject("QuitAPP")->addComponent<slime::QuitAPP>();
    if (c.manager != Manager::None) {
        GameObject* object = engine.activeScene().createObject("CP_AdsManager");
        object->addComponent<slime::CP_AdsManager>()->InterstitialShowed = c.manager == Manager::Showing;
        if (c.manager == Manager::Destroyed) {
            platform::destroy(object);
        }
    }
    if (c.answeredElsewhere) {
        // Made after the rule, so it updates after it: the rule must wait for the whole frame's answer.
        engine.activeScene().createObject("panel")->addComponent<BackAnswerer>();
    }
    // One frame goes by before the press, so the components are running and a destroyed manager is
    // really gone when the rule looks for it.
    frames(1);
    if (c.press) {
        engine.input().push({.kind = platform::InputEventKind::Back});
    }
    frames(1);
    EXPECT_EQ(engine.quitRequested(), c.quits);
    EXPECT_EQ(platform::Application::isQuitRequested(), c.quits);
}

// The last argument names each test after its what text, so these texts must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, QuitAPPRule,
                         ::testing::Values(QuitCase{"NoManagerIsNoInterstitial", Manager::None, true, false, true},
                                           QuitCase{"InterstitialHidden", Manager::Hidden, true, false, true},
                                           QuitCase{"InterstitialShowing", Manager::Showing, true, false, false},
                                           QuitCase{"ManagerGoneIsNoInterstitial", Manager::Destroyed, true, false,
                                                    true},
                                           QuitCase{"NoPress", Manager::Hidden, false, false, false},
                                           QuitCase{"PressAnsweredByAPanel", Manager::None, true, true, false}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.what); });

class QuitAPPTest : public testing_support::EngineTest {};

TEST_F(QuitAPPTest, AMissingManagerIsSaidOnceARun) {
    engine.activeScene().createObject("QuitAPP")->addComponent<slime::QuitAPP>();
    // The log is not cleared between the presses, so a notice repeated on the second or third
    // would raise the count above 1.
    for (int i = 0; i < 3; ++i) {
        engine.input().push({.kind = platform::InputEventKind::Back});
        frames(1);
    }
    int said = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        said += line.text.find("no cross-promotion manager") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(engine.quitRequested());
}

// The whole game from a fresh data folder, played by the scenario runner as a headless run plays it.
class QuitAPPGameTest : public ::testing::Test {
protected:
    QuitAPPGameTest() {
        platform::Log::setEcho(nullptr);
        slime::registerGameClips();
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before an app is configured from them.
        std::ofstream(folder / "build.json") << R"({"ads": {"userConsent": "None"}})";
        options.headless = true;
        options.dataDir = (folder.path() / "data").string();
        options.config = folder / "build.json";
    }

    // Works on an app that is already up, so several scripts can follow each other in one game.
    // Line numbers in the result count from the start of the script passed in.
    slime::app::ScenarioResult play(slime::app::App& app, const std::string& script) {
        const slime::app::Script parsed = slime::app::parseScript(script);
        EXPECT_FALSE(parsed.error);
        return slime::app::runCommands(app, parsed.commands);
    }

    app_tests::TempFolder folder;
    slime::app::ProgramOptions options;
};

TEST_F(QuitAPPGameTest, TheMenuDoesNotQuitWhileACrossPromotionInterstitialIsUp) {
    slime::app::App app;
    std::string error;
    ASSERT_TRUE(app.configure(options, slime::gameScenes(), error)) << error;
    app.loadFirstScene();
    // Gets the game past its loading screens: scene 1 is up by 6.1 s, the ad is closed, and
    // another 5.1 s outlast the menu's loading, after which titlepanel shows.
    ASSERT_EQ(play(app, "wait 6.1\nexpect scene 1\nad close\nwait 5.1\n").exitCode, 0);

    // Standing in for the real manager's interstitial panel being up.
    GameObject* object = app.engine().activeScene().createObject("CP_AdsManager");
    auto* manager = object->addComponent<slime::CP_AdsManager>();
    manager->InterstitialShowed = true;
    const slime::app::ScenarioResult covered = play(app, "back\nexpect scene 1\nexpect active titlepanel\n");
    EXPECT_EQ(covered.exitCode, 0) << covered.message;

    manager->InterstitialShowed = false;
    const slime::app::ScenarioResult quit = play(app, "back\nexpect scene 99\n");
    EXPECT_EQ(quit.exitCode, slime::app::kExitGameQuit);
    EXPECT_EQ(quit.failedLine, 1);
    EXPECT_EQ(quit.message, "scenario ended: the game quit at line 1");
}

} // namespace

/*
 * Drives SettingController against live sound and haptics managers and checks what a switch leaves
 * behind: the stored pref, the icon pair, the audio sources and the log. The first fixture builds
 * a small settings scene and calls the button handlers directly, counting events from a mark
 * because the log also holds what loading wrote. The second plays click scripts through a whole
 * App twice on one data folder, so the second run has to find the choice in the saved data.
 */
#include "shell/SettingController.h"

#include "ShellTestSupport.h"
#include "app/App.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/TempFolder.h"
#include "assets/sounds/GameClips.h"
#include "platform/prefs/Prefs.h"
#include "scenes/SceneTable.h"
#include "shell/ParentalGate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using shell_testing::efx;
using shell_testing::music;
using shell_testing::sound;

using platform::GameObject;
using platform::Prefs;
using slime::SettingController;

// The settings as a scene gives them: the "on" icons shown, the panel hidden.
void buildSettingsScene(platform::Scene& scene) {
    auto* settings = scene.createObject("settingcontroller")->addComponent<SettingController>();
    settings->soundon = scene.createObject("soundon");
    settings->soundoff = scene.createObject("soundoff");
    settings->soundoff->setActive(false);
    settings->vibrationon = scene.createObject("vibrationon");
    settings->vibrationoff = scene.createObject("vibrationoff");
    settings->vibrationoff->setActive(false);
    settings->settingpanel = scene.createObject("setting");
    settings->settingpanel->setActive(false);
}

class SettingControllerTest : public shell_testing::ShellTest {
protected:
    // The managers' scene takes index 0, so "menu" becomes index 1, the one loadSettings loads,
    // and the managers exist before a controller starts.
    void SetUp() override { startGame({{"menu", buildSettingsScene}}); }
    SettingController& loadSettings() {
        // The load runs the controller's start step too, so stored prefs have to be set before
        // this call.
        load(1);
        return *engine.findObjectsOfType<SettingController>().front();
    }
    static bool vibrates() { return slime::VibrationManager::instance->vibrates(); }
};

TEST_F(SettingControllerTest, TheStoredChoicesAreAppliedWheneverTheSceneStarts) {
    struct Case {
        const char* what;
        // Both prefs store 1 for off and 0 for on, and a missing value counts as on. With 2 or 5
        // neither choice applies: the icons stay as the scene built them and the managers as the
        // loop left them, music stopped and haptics on.
        int sound, vibration; // -1: missing
        bool music, soundIcon, haptics, vibrationIcon;
        // Applying a sound choice gives one impact whether it is on or off, and applying haptics
        // on gives another, so sound off with haptics on makes 2. Haptics off adds none, which
        // leaves 1.
        int haptic; // medium impacts from the start step
    };
    for (const Case& c : {
             Case{"first launch", -1, -1, true, true, true, true, 2},
             Case{"sound off", 1, 0, false, false, true, true, 2},
             Case{"haptics off", 0, 1, true, true, false, false, 1},
             Case{"both off", 1, 1, false, false, false, false, 1},
             Case{"values that mean nothing", 2, 5, false, true, true, true, 0},
         }) {
        Prefs::deleteAll();
        if (c.sound >= 0) {
            Prefs::setInt("Sound", c.sound);
        }
        if (c.vibration >= 0) {
            Prefs::setInt("vibration", c.vibration);
        }
        // The managers outlive a case, so both are put in a known state first. Music heard after
        // the load was then started by the controller, and haptics left off by the case before
        // cannot swallow the impacts counted below.
        sound().StopBackgroundMusic();
        slime::VibrationManager::instance->OnOffVibration(true);
        const size_t before = mark();
        SettingController& s = loadSettings();
        EXPECT_EQ(music().isPlaying(), c.music) << c.what;
        EXPECT_EQ(music().volume(), c.music ? 1 : 0) << c.what;
        EXPECT_EQ(s.soundon->activeSelf(), c.soundIcon) << c.what;
        EXPECT_NE(s.soundoff->activeSelf(), c.soundIcon) << c.what;
        EXPECT_EQ(vibrates(), c.haptics) << c.what;
        EXPECT_EQ(s.vibrationon->activeSelf(), c.vibrationIcon) << c.what;
        EXPECT_NE(s.vibrationoff->activeSelf(), c.vibrationIcon) << c.what;
        EXPECT_EQ(events("haptic medium", before), c.haptic) << c.what;
        EXPECT_EQ(events("sound selection", before), 0) << c.what;
    }
}

TEST_F(SettingControllerTest, SwitchingHapticsOnGivesNoHapticButTheNextTapDoes) {
    SettingController& s = loadSettings();
    const size_t before = mark();
    s.vibrationonn();
    EXPECT_FALSE(vibrates());
    EXPECT_EQ(Prefs::getInt("vibration"), 1);
    EXPECT_TRUE(s.vibrationoff->activeSelf());
    EXPECT_FALSE(s.vibrationon->activeSelf());
    // Haptics are still off when this call begins, and it must give no impact. The second call
    // below finds them on and does give one, which takes the count from 0 to 1.
    s.vibratrationof();
    EXPECT_TRUE(vibrates());
    EXPECT_EQ(Prefs::getInt("vibration"), 0);
    EXPECT_TRUE(s.vibrationon->activeSelf());
    EXPECT_FALSE(s.vibrationoff->activeSelf());
    EXPECT_EQ(events("haptic medium", before), 0);
    s.vibratrationof();
    EXPECT_EQ(events("haptic medium", before), 1);
}

TEST_F(SettingControllerTest, SwitchingSoundOffCutsAClickAtOnceAndOnBringsEverythingBack) {
    SettingController& s = loadSettings();
    sound().PlaySingle(sound().selection);
    runFor(0.2); // the music has ducked; the 0.5 s click goes on
    // Without a click still sounding here, the check after soundonn would pass without any cut.
    ASSERT_TRUE(efx().isPlaying());
    const size_t before = mark();
    s.soundonn();
    EXPECT_FALSE(efx().isPlaying());
    EXPECT_EQ(efx().volume(), 0);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0);
    EXPECT_EQ(Prefs::getInt("Sound"), 1);
    EXPECT_TRUE(s.soundoff->activeSelf());
    EXPECT_FALSE(s.soundon->activeSelf());
    runFor(1); // the click's end doubles the music's volume: twice 0 is still 0
    EXPECT_EQ(music().volume(), 0);

    s.soundof();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 1);
    EXPECT_EQ(efx().volume(), 1);
    EXPECT_EQ(Prefs::getInt("Sound"), 0);
    EXPECT_TRUE(s.soundon->activeSelf());
    EXPECT_FALSE(s.soundoff->activeSelf());
    EXPECT_EQ(events("haptic medium", before), 2) << "each sound switch gives a haptic";
}

TEST_F(SettingControllerTest, ThePanelOpensAndClosesSilentlyAndThePrivacyPolicyOpensItsAddressBehindTheGate) {
    SettingController& s = loadSettings();
    const size_t before = mark();
    s.setting();
    EXPECT_TRUE(s.settingpanel->activeSelf());
    s.crossbtn();
    EXPECT_FALSE(s.settingpanel->activeSelf());
    EXPECT_EQ(events("haptic medium", before), 0);
    EXPECT_EQ(events("sound selection", before), 0);
    s.privacyPolicy();
    slime::ParentalGate* gate = slime::ParentalGate::current();
    ASSERT_NE(gate, nullptr) << "the page lies outside the game";
    EXPECT_EQ(events("url ", before), 0);
    // The gate's own sum is the right answer, so this passes it. The address then opened is the
    // privacyPolicyLink that buildManagers sets on the AdsManager.
    gate->answer(gate->sum());
    EXPECT_EQ(events("url https://example.com/privacy", before), 1);
}

// Two runs of the game on one data folder, as a player closes the game and opens it again.
class SettingControllerRunTest : public ::testing::Test {
protected:
    SettingControllerRunTest() {
        platform::Log::setEcho(nullptr);
        slime::registerGameClips();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // play hands its path to configure.
        std::ofstream(folder / "build.json") << R"({"ads": {"userConsent": "None"}})";
        options.headless = true;
        options.dataDir = (folder.path() / "data").string();
        options.config = folder / "build.json";
    }

    /// Plays the script in a fresh run and checks its state at the end with `check`.
    template <class Check>
    void play(const std::string& script, Check check) {
        // The App lives only for this call, which makes each play a separate run; check is called
        // while it still exists because it reads the running game's managers. The function returns
        // void because gtest's ASSERT macros need that.
        slime::app::App app;
        std::string error;
        ASSERT_TRUE(app.configure(options, slime::gameScenes(), error)) << error;
        app.loadFirstScene();
        const slime::app::Script parsed = slime::app::parseScript(script);
        ASSERT_FALSE(parsed.error);
        const slime::app::ScenarioResult result = slime::app::runCommands(app, parsed.commands);
        ASSERT_EQ(result.exitCode, 0) << result.message;
        check();
    }

    app_tests::TempFolder folder;
    slime::app::ProgramOptions options;
};

TEST_F(SettingControllerRunTest, SoundSwitchedOffStaysOffInTheNextRun) {
    const std::string toMenu = "wait 6.1\nexpect scene 1\nad close\nwait 5.1\n";
    play(toMenu + "click settingbutton\nclick soundon\nexpect pref Sound 1\n",
         [] { EXPECT_FALSE(shell_testing::music().isPlaying()); });
    // Nothing is switched in this run: the choice has to come from the stored pref. The absent
    // music event tells more than isPlaying at the end, which would also be false after a short
    // start and stop.
    play(toMenu + "expect pref Sound 1\nexpect no-event \"sound music\"\n"
                  "click settingbutton\nexpect active soundoff\nexpect inactive soundon\n",
         [] {
             EXPECT_FALSE(shell_testing::music().isPlaying());
             EXPECT_EQ(shell_testing::music().volume(), 0);
             EXPECT_EQ(shell_testing::efx().volume(), 0);
         });
}

} // namespace

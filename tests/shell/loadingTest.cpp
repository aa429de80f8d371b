/*
 * Checks the loading screen of the activity scenes: its progress bar, its one interstitial, its
 * stepping text and its shortcut for a retry in scene 12. LoadingScene is a configurable scene
 * builder, and start registers it under every index, so the index alone selects the retry case.
 * The bar runs on game time and the text on real time, and the tests step both through runFor.
 * Results are read back by object name, hidden objects included.
 */
#include "shell/loading.h"

#include "ShellTestSupport.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GameObject;

// An activity scene's loading screen: the loader on the canvas, the panel with its bar (at `startFill`)
// and `frameCount` text frames of which the first shows.
struct LoadingScene {
    float startFill = 0;
    // Eleven frames are numbered 0 to 10, so the text can step ten times before the list ends.
    int frameCount = 11;

    void operator()(platform::Scene& scene) const {
        // The loader sits outside the panel, so its text can go on stepping after the panel is
        // hidden.
        auto* loader = scene.createObject("loadingcanvas")->addComponent<slime::loading>();
        GameObject* panel = scene.createObject("loadingpanel");
        loader->loadingpanel = panel;
        GameObject* bar = scene.createObject("fillbar", &panel->transform());
        auto* image = bar->addComponent<platform::Image>();
        image->type = platform::ImageType::Filled;
        image->setFillAmount(startFill);
        loader->fillbar = bar;
        loader->loadingtext = scene.createObject("loadingtext", &panel->transform());
        for (int n = 0; n < frameCount; ++n) {
            GameObject* f = scene.createObject("loadingtexts" + std::to_string(n), &loader->loadingtext->transform());
            f->setActive(n == 0);
            loader->loadingtexts.emplace_back(f);
        }
    }
};

class loadingTest : public shell_testing::ShellTest {
protected:
    // Index 9 is an ordinary activity; only scene 12 reacts to the retry flag.
    void start(LoadingScene scene = {}, int index = 9) {
        std::vector<platform::SceneEntry> scenes;
        for (int i = 1; i <= 13; ++i) {
            scenes.push_back({"scene " + std::to_string(i), scene});
        }
        startGame(std::move(scenes));
        runFor(1); // the facade's interstitial is ready
        load(index);
    }
    /// The object of this name in the loaded scenes, shown or not.
    static GameObject& object(const std::string& name) {
        // The name must exist in a loaded scene, as the result is dereferenced without a check.
        GameObject* found = nullptr;
        platform::Engine::current().forEachObject(
            [&](GameObject* o) {
                found = o->name() == name ? o : found;
                return found == nullptr;
            },
            true);
        return *found;
    }
    static float fill() { return object("fillbar").getComponent<platform::Image>()->fillAmount(); }
    static bool panelShown() { return object("loadingpanel").activeSelf(); }
    /// Index of the text frame shown, -1 for none or several.
    static int shownFrame() {
        int shown = -1;
        int count = 0;
        platform::Engine::current().forEachObject(
            [&](GameObject* o) {
                if (o->name().rfind("loadingtexts", 0) == 0 && o->activeSelf()) {
                    // The prefix is 12 characters long, so "loadingtexts10" gives "10" and then
                    // 10. The parent "loadingtext" is shorter than the prefix and does not match.
                    shown = std::stoi(o->name().substr(12));
                    ++count;
                }
                return true;
            },
            true);
        return count == 1 ? shown : -1;
    }
    static int interstitials(size_t from = 0) { return events("ad interstitial shown inter-0", from); }
};

TEST_F(loadingTest, TheBarFillsOverThreeSecondsAsksForOneAdAtTheHalfAndThenHides) {
    start();
    EXPECT_EQ(infos("0"), 1) << "the start value is logged";
    runFor(1.4);
    // After 1.4 of 3 seconds the fill is about 0.467, still below the half that triggers the ad.
    EXPECT_NEAR(fill(), 1.4f / 3, 0.01f);
    EXPECT_EQ(interstitials(), 0);
    runFor(0.2);
    EXPECT_EQ(interstitials(), 1);
    runFor(1.3);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(interstitials(), 1);
    runFor(0.2);
    EXPECT_FALSE(panelShown());
    EXPECT_FLOAT_EQ(fill(), 1);
}

TEST_F(loadingTest, ABarThatStartsPastTheHalfAsksOnItsFirstUpdate) {
    start({.startFill = 0.6f});
    EXPECT_EQ(infos("0.6"), 1);
    // No time is stepped after the load, so the ad must come from the first update, which leaves
    // the fill at 0.6.
    EXPECT_EQ(interstitials(), 1);
    EXPECT_FLOAT_EQ(fill(), 0.6f);
}

TEST_F(loadingTest, TextFramesStepEveryHalfSecondOfRealTimeWhileTheBarRunsOnGameTime) {
    start();
    platform::Time::setTimeScale(0.5f);
    EXPECT_EQ(shownFrame(), 0);
    for (int step = 1; step <= 10; ++step) {
        runFor(0.5);
        EXPECT_EQ(shownFrame(), step);
    }
    EXPECT_TRUE(panelShown()) << "at half speed the bar needs 6 s";
    // The ten steps took 5 s of real time but only 2.5 s of game time; 1.2 s more makes 6.2 s and
    // 3.1 s, just past the end of the bar.
    runFor(1.2);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(shownFrame(), 10);
    EXPECT_EQ(errors("loading."), 0);
}

TEST_F(loadingTest, AShortFrameListStopsTheTextWithOneLineButNotTheBar) {
    start({.frameCount = 4});
    // Frames 0 to 3 exist, so the text reaches frame 3 at 1.5 s and finds no frame 4 at 2 s, while
    // the bar goes on to its end at 3 s.
    runFor(3.1);
    EXPECT_EQ(errors("loading.loadingtexts has no frame 4"), 1);
    EXPECT_EQ(shownFrame(), -1) << "the last frame was hidden when the list ran out";
    EXPECT_FALSE(panelShown());
}

TEST_F(loadingTest, GuessTheSlimeReloadedForARetryHidesTheScreenAtOnce) {
    struct Case {
        int scene;
        int guessadloaded;
        bool skipped;
    };
    for (const Case& c : {Case{12, 1, true}, Case{12, 0, false}, Case{9, 1, false}}) {
        // Each round starts the game again inside one test. The counts below take no mark, so
        // leftovers of the last round would be added to them.
        platform::StaticReset::resetAll();
        platform::Log::clear();
        engine.clearAll();
        // The flag is set before start, because the loader decides on the shortcut as its scene
        // begins.
        platform::Prefs::setInt("Guessadloaded", c.guessadloaded);
        start({}, c.scene);
        EXPECT_EQ(panelShown(), !c.skipped) << c.scene << " " << c.guessadloaded;
        runFor(3.5);
        EXPECT_EQ(interstitials(), c.skipped ? 0 : 1) << c.scene << " " << c.guessadloaded;
        // 3.5 s make seven steps of half a second, the last one after the panel was hidden at 3 s.
        EXPECT_EQ(shownFrame(), c.skipped ? 0 : 7) << "the text steps only on a screen that shows";
        EXPECT_EQ(infos("0"), c.skipped ? 0 : 1);
    }
}

} // namespace

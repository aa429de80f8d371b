/*
 * Times the menu's loading screen: when it asks for an interstitial, when it ends and which of two
 * panels it then reveals. Each load builds the scene's objects again, so a test fetches the loader
 * anew after load(1) and then steps the clock to just before and just after the moment it checks.
 * What outlives a load is the static LoadingCanvas::j, which is 1 once a loading screen has run to
 * its end and which later visits leave at 1.
 */
#include "shell/LoadingCanvas.h"

#include "ShellTestSupport.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::GameObject;
using slime::LoadingCanvas;

// The menu's loading screen: the loader on its canvas, the two panels it may reveal hidden.
void buildMenuLoading(platform::Scene& scene) {
    auto* loader = scene.createObject("loading")->addComponent<LoadingCanvas>();
    loader->scenepanel = scene.createObject("titlepanel");
    loader->scenepanel->setActive(false);
    loader->scenepanel2 = scene.createObject("sceneselector");
    loader->scenepanel2->setActive(false);
    GameObject* panel = scene.createObject("loadingpanel");
    loader->loadingpanel = panel;
    GameObject* bar = scene.createObject("fillbar", &panel->transform());
    bar->addComponent<platform::Image>()->setFillAmount(0);
    loader->fillbar = bar;
    for (int n = 0; n <= 10; ++n) {
        GameObject* f = scene.createObject("loadingtexts" + std::to_string(n), &panel->transform());
        f->setActive(n == 0);
        loader->loadingtexts.emplace_back(f);
    }
}

class LoadingCanvasTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        startGame({{"menu", buildMenuLoading}});
        runFor(1); // the facade's interstitial is ready
    }
    // Needs a loaded scene with a LoadingCanvas in it, as front() on an empty result is undefined.
    static LoadingCanvas& loader() { return *platform::Engine::current().findObjectsOfType<LoadingCanvas>().front(); }
    static int interstitials(size_t from = 0) { return events("ad interstitial shown inter-0", from); }
};

TEST_F(LoadingCanvasTest, TheFirstMenuLoadAsksForNoAdAndRevealsTheFirstArrivalPanel) {
    load(1);
    LoadingCanvas& l = loader();
    // 4.9 s and then 0.2 s more bracket the end at about 5 s: the panel must still be up at 4.9
    // and gone by 5.1.
    runFor(4.9);
    EXPECT_TRUE(l.loadingpanel->activeSelf());
    EXPECT_EQ(interstitials(), 0);
    runFor(0.2);
    EXPECT_FALSE(l.loadingpanel->activeSelf());
    EXPECT_TRUE(l.scenepanel->activeSelf());
    EXPECT_FALSE(l.scenepanel2->activeSelf());
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(LoadingCanvas::j, 1);
}

TEST_F(LoadingCanvasTest, EveryLaterMenuLoadAsksForOneAdAtTwoAndAHalfSecondsAndRevealsTheReturnPanel) {
    load(1);
    runFor(5.1);
    for (int visit = 2; visit <= 3; ++visit) {
        platform::ads::SimulatedAds::closeShownAd();
        runFor(2); // the next interstitial loads
        load(1);
        LoadingCanvas& l = loader();
        // The mark is taken after the load, so ads of earlier visits do not count towards this
        // visit's one.
        const size_t before = mark();
        runFor(2.45);
        EXPECT_EQ(interstitials(before), 0) << "visit " << visit;
        runFor(0.1);
        EXPECT_EQ(interstitials(before), 1) << "visit " << visit;
        runFor(2.5);
        EXPECT_FALSE(l.loadingpanel->activeSelf());
        EXPECT_TRUE(l.scenepanel2->activeSelf());
        EXPECT_FALSE(l.scenepanel->activeSelf());
        EXPECT_EQ(interstitials(before), 1);
        EXPECT_EQ(LoadingCanvas::j, 1);
    }
}

TEST_F(LoadingCanvasTest, AMenuLoadInterruptedBeforeItsEndStillCountsAsNoVisit) {
    load(1);
    // Three seconds is past the 2.5 s at which a later visit asks for its ad but short of the 5 s
    // end, so the load that follows must still behave as a first arrival.
    runFor(3);
    load(1);
    runFor(5.1);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_TRUE(loader().scenepanel->activeSelf()) << "the first completed loading screen is the first arrival";
}

} // namespace

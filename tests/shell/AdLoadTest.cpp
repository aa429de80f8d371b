/*
 * Checks the countdown that runs before a workshop's interstitial ad, using simulated ads and
 * simulated time. Showing the panel makes AdLoad ask for an ad: with none ready the countdown
 * hides, otherwise it steps from 3 to 0 and the ad appears. The tests follow this through the log,
 * the event record and the panel's digit.
 */
#include "shell/AdLoad.h"

#include "ShellTestSupport.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using slime::AdLoad;

class AdLoadTest : public shell_testing::ShellTest {
protected:
    // The ad panel a workshop shows, hidden; AdLoad sits on it, as in the workshops, with the countdown
    // panel inside it unless `ownPanel`, where the countdown panel is AdLoad's own object.
    void build(bool ownPanel) {
        // ownPanel is captured by value because the scene table keeps this function after build()
        // has returned.
        startGame({{"workshop", [=, this](platform::Scene& scene) {
                        adpanel = scene.createObject("adpanel");
                        countdown = ownPanel ? adpanel : scene.createObject("adTimerPanel", &adpanel->transform());
                        countdown->setActive(false);
                        timer = adpanel->addComponent<AdLoad>();
                        timer->adTimerPanel = countdown;
                        timer->adTimerText =
                            scene.createObject("adTimerText", &adpanel->transform())->addComponent<platform::Text>();
                        // Left hidden, so that the test chooses when the panel shows and whether
                        // an ad has had time to load.
                        adpanel->setActive(false);
                    }}});
        load(1);
    }
    std::string digit() const { return timer->adTimerText->text; }

    GameObject* adpanel = nullptr;
    GameObject* countdown = nullptr;
    AdLoad* timer = nullptr;
};

TEST_F(AdLoadTest, WithNoAdReadyThePanelHidesAndTheNextShowAsksAgain) {
    build(false);
    adpanel->setActive(true); // before the facade's interstitial has loaded
    EXPECT_EQ(infos("Ad Not Here"), 1);
    EXPECT_FALSE(countdown->activeSelf());
    // Five seconds outlast the three-second countdown, so one started by mistake would have shown
    // its ad by now. The wait also gives the interstitial time to load for the second showing.
    runFor(5);
    EXPECT_EQ(events("ad interstitial shown inter-0"), 0);

    adpanel->setActive(false);
    adpanel->setActive(true);
    EXPECT_EQ(infos("Ad loaded"), 1);
    EXPECT_TRUE(countdown->activeSelf());
}

TEST_F(AdLoadTest, AReadyAdIsCountedDownOneSecondAStepAndThenShown) {
    for (bool ownPanel : {false, true}) {
        // Statics, log and scene are cleared for each layout, or the counts of 1 below would
        // include the previous pass.
        platform::StaticReset::resetAll();
        platform::Log::clear();
        engine.clearAll();
        build(ownPanel);
        runFor(1);
        adpanel->setActive(true);
        EXPECT_EQ(infos("Ad loaded"), 1);
        EXPECT_TRUE(countdown->activeSelf());
        EXPECT_EQ(digit(), "3");
        for (const char* expected : {"2", "1"}) {
            runFor(1);
            EXPECT_EQ(digit(), expected) << ownPanel;
            EXPECT_EQ(events("ad interstitial shown inter-0"), 0) << ownPanel;
        }
        runFor(1);
        EXPECT_EQ(digit(), "0") << ownPanel;
        // With ownPanel this hides AdLoad's own object, and the ad must still be shown, exactly
        // once.
        EXPECT_FALSE(countdown->activeSelf()) << ownPanel;
        EXPECT_EQ(events("ad interstitial shown inter-0"), 1) << ownPanel;
    }
}

} // namespace

/*
 * Checks that a click on the toggle flips its tick object and its button's interactable flag, each
 * from its own starting value, and that a missing tick is logged without stopping the button's
 * flip.
 */
#include "shell/toggleOnOff.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using slime::toggleOnOff;

class toggleOnOffTest : public testing_support::EngineTest {
protected:
    toggleOnOff& make(bool tickShown, bool buttonInteractable) {
        auto* box = GameObject::create("toggle")->addComponent<toggleOnOff>();
        box->myToggle = GameObject::create("tick");
        box->myToggle->setActive(tickShown);
        box->accepted = GameObject::create("accept")->addComponent<platform::Button>();
        box->accepted->interactable = buttonInteractable;
        return *box;
    }
};

TEST_F(toggleOnOffTest, TheTickAndTheButtonFlipTogetherFromWhateverStateTheSceneGave) {
    for (bool tick : {false, true}) {
        for (bool interactable : {false, true}) {
            toggleOnOff& box = make(tick, interactable);
            box.ToggleClicked();
            EXPECT_EQ(box.myToggle->activeSelf(), !tick);
            EXPECT_EQ(box.accepted->interactable, !interactable);
            box.ToggleClicked();
            EXPECT_EQ(box.myToggle->activeSelf(), tick);
            EXPECT_EQ(box.accepted->interactable, interactable);
        }
    }
    // Two clicks from each of the four starting states have been made by now, and neither static
    // flag may have been set by them.
    EXPECT_FALSE(toggleOnOff::isAgeToggled);
    EXPECT_FALSE(toggleOnOff::isPrivacyToggled);
}

TEST_F(toggleOnOffTest, AMissingTickStillFlipsTheButton) {
    toggleOnOff& box = make(true, true);
    // Only the tick's reference is cleared; the button stays wired, so its flip can still be
    // checked.
    box.myToggle.reset();
    box.ToggleClicked();
    EXPECT_TRUE(platform::Log::hasLine("Missing reference: toggleOnOff.myToggle"));
    EXPECT_FALSE(box.accepted->interactable);
}

} // namespace

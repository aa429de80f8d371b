/*
 * Checks the consent dialog from the slider to the facade: the slider sets the label, the age and
 * the lock on the continue button, and continue hands the age to the facade and hides the dialog.
 * Some tests call the handlers directly to feed in values or states that a finger could not
 * produce, while others click through the UI. The rest cover missing references, a missing facade
 * and the number format of the label.
 */
#include "ads/AdsUiTestSupport.h"

#include "ads/ConsentManager.h"
#include "platform/core/SceneManager.h"
#include "scenes/FirstSceneConsent.h"

#include <cmath>
#include <limits>

namespace {

using ads_testing::AdsUiTest;
using platform::GameObject;
using platform::ads::SimulatedAds;
using slime::AdsManager;
using slime::ConsentManager;

class ConsentDialog : public AdsUiTest {
protected:
    /// Scene 0 with the game's dialog template and consent mode; the facade moves to scene 1 after 6 s.
    void startWithDialog(AdsManager::Account account = AdsManager::Account::GooglePlay) {
        startAds([account](AdsManager& m) {
            m.accountName = account;
            m.userConsent = AdsManager::UserConsent::ShowConsent;
            m.consentDialogue = slime::buildConsentDialogue;
            m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        });
    }
    // Usable only while the dialog is up, because find returns null once it is hidden.
    static ConsentManager& consent() {
        GameObject* root = GameObject::find("consentDialogue");
        EXPECT_NE(root, nullptr);
        return *root->getComponent<ConsentManager>();
    }
    static platform::Button& continueButton() {
        return *GameObject::find("continueButton")->getComponent<platform::Button>();
    }
    static std::string ageLabel() { return GameObject::find("ageCounter")->getComponent<platform::Text>()->text; }
};

// A slider value and the label, age and button state that must follow from it.
struct SliderCase {
    float value;
    const char* label;
    std::int32_t age;
    bool canContinue;
};

TEST_F(ConsentDialog, TheSliderSetsTheLabelTheTruncatedAgeAndWhetherContinueWorks) {
    startWithDialog();
    EXPECT_FALSE(continueButton().interactable) << "continue starts locked while the slider is at 0";
    // The age is cut toward zero, so 7.9 gives 7 and -3.5 gives -3. Continue depends on the slider
    // value and not on the age: 0.5 gives age 0 yet unlocks it. Not a number counts as age 0 and
    // stays locked, and 1e20 is held at the largest 32-bit integer.
    const SliderCase cases[] = {
        {7.9f, "7.9 Year(s) old", 7, true},
        {0.5f, "0.5 Year(s) old", 0, true},
        {0.0f, "0 Year(s) old", 0, false},
        {-3.5f, "-3.5 Year(s) old", -3, false},
        {12.0f, "12 Year(s) old", 12, true},
        {std::nanf(""), "NaN Year(s) old", 0, false},
        {1e20f, "1E+20 Year(s) old", std::numeric_limits<std::int32_t>::max(), true},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.label);
        consent().OnSliderValueChange(c.value);
        EXPECT_EQ(ageLabel(), c.label);
        EXPECT_EQ(consent().userAge(), c.age);
        EXPECT_EQ(continueButton().interactable, c.canContinue);
    }
}

TEST_F(ConsentDialog, HalfAYearPassesAgeZeroOnContinueAndStartsAdvertising) {
    startWithDialog();
    // Moving to 7.9 first sets the age to 7, so the 0 checked below must come from the second move
    // and not from an age that was never set.
    consent().OnSliderValueChange(7.9f);
    consent().OnSliderValueChange(0.5f);
    ASSERT_TRUE(continueButton().interactable);
    click("continueButton");

    EXPECT_EQ(ads().GetUserCurrentAge(), 0);
    ASSERT_NE(provider(), nullptr);
    EXPECT_EQ(count("Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(GameObject::find("consentDialogue"), nullptr) << "the dialog hides after continue";
}

TEST_F(ConsentDialog, PressedWithAFingerContinueWaitsForTheSliderThenTheMenuFollowsTheDelay) {
    startWithDialog();
    click("continueButton");
    frames(2);
    EXPECT_EQ(provider(), nullptr) << "a locked continue swallows the press";
    EXPECT_NE(GameObject::find("consentDialogue"), nullptr);

    // A press on the middle of the bar jumps to the middle of 0..18.
    click("OnSliderValueChange");
    EXPECT_EQ(ageLabel(), "9 Year(s) old");
    click("continueButton");
    EXPECT_EQ(ads().GetUserCurrentAge(), 9);
    ASSERT_NE(provider(), nullptr);
    EXPECT_EQ(GameObject::find("consentDialogue"), nullptr);

    // Together the two waits reach 6.1 s, just past the 6 s delay, and the first stops short of
    // it.
    runFor(5.8);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    runFor(0.3);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
}

TEST_F(ConsentDialog, ContinueWithoutAnAccountHidesTheDialogAndMovesOnWithoutAds) {
    startWithDialog(AdsManager::Account::None);
    consent().OnSliderValueChange(6);
    click("continueButton");
    // Seven seconds are enough for the 6 s delay to pass.
    runFor(7);

    EXPECT_EQ(count("No Account Selected!"), 1);
    EXPECT_EQ(GameObject::find("consentDialogue"), nullptr);
    EXPECT_EQ(provider(), nullptr);
    EXPECT_TRUE(SimulatedAds::requests().empty());
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1) << "the child is not left on the splash screen";
}

TEST_F(ConsentDialog, MissingReferencesAreSceneErrorsThatSkipOnlyTheirStep) {
    startWithDialog();
    // The component is added on its own, so none of its references is set.
    auto* bare = engine.activeScene().createObject("bare")->addComponent<ConsentManager>();
    bare->OnSliderValueChange(4);
    // The age is kept even though the label and the button are both missing.
    EXPECT_EQ(bare->userAge(), 4);
    EXPECT_EQ(count("Missing reference: ConsentManager.ageCounter"), 1);
    EXPECT_EQ(count("Missing reference: ConsentManager.continueButton"), 1);

    bare->OnConsentButtonPressed();
    EXPECT_EQ(count("Missing reference: ConsentManager.consentDialogue"), 1);
    EXPECT_NE(provider(), nullptr) << "the consent still reaches the facade";
    EXPECT_EQ(ads().GetUserCurrentAge(), 4);
}

TEST_F(ConsentDialog, WithoutAFacadeContinueStillHidesTheDialog) {
    startWithDialog();
    // The frame after the destroy lets the facade go, so that Instance tests as false when
    // continue is pressed.
    platform::destroy(&ads().gameObject());
    frames(1);
    ASSERT_FALSE(AdsManager::Instance);
    consent().OnSliderValueChange(3);
    consent().OnConsentButtonPressed();
    EXPECT_EQ(count("Missing reference: AdsManager.Instance"), 1);
    EXPECT_EQ(GameObject::find("consentDialogue"), nullptr);
}

// A plain TEST is enough because formatGeneral is static and needs no engine. 0.1f is not exactly
// 0.1, yet the label must show the shortest form and no trailing digits.
TEST(ConsentManagerFormat, TheLabelUsesTheShortestGeneralForm) {
    EXPECT_EQ(ConsentManager::formatGeneral(0.0f), "0");
    EXPECT_EQ(ConsentManager::formatGeneral(0.1f), "0.1");
    EXPECT_EQ(ConsentManager::formatGeneral(18.0f), "18");
    EXPECT_EQ(ConsentManager::formatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
}

} // namespace

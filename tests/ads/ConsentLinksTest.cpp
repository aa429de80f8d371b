/*
 * Checks which addresses the game opens and that the consent dialog's link buttons put the
 * parental gate in front of them. One test feeds a table of addresses straight to openUrl; the
 * other presses the dialog's buttons, answers the gate and follows the facade's links to the log.
 */
#include "ads/AdsUiTestSupport.h"

#include "ads/ConsentManager.h"
#include "platform/device/SentOut.h"
#include "platform/device/Url.h"
#include "scenes/FirstSceneConsent.h"
#include "shell/ParentalGate.h"

namespace {

using ads_testing::AdsUiTest;
using slime::AdsManager;

// One table row: the text given to openUrl and whether it must open.
struct Address {
    const char* text;
    bool opens;
};

// The addresses come from the build settings, so anything may arrive.
const Address kAddresses[] = {
    {"https://example.com/slime/privacy-policy", true},
    {"http://example.com/terms?lang=en#top", true},
    {"HTTPS://EXAMPLE.COM/", true},
    {"https://", false},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"market://details?id=com.example", false},
    {"mailto:help@example.com", false},
    {"ftp://example.com/", false},
    {"", false},
    {" https://example.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\nevent: scene 1", false},
    {"httpx://example.com", false},
};

class Links : public AdsUiTest {};

TEST_F(Links, OnlyHttpAndHttpsAddressesAreOpenedAndAnnounced) {
    for (const Address& a : kAddresses) {
        SCOPED_TRACE(a.text);
        platform::Log::clear();
        EXPECT_EQ(platform::openUrl(a.text), a.opens);
        EXPECT_EQ(eventCount("url "), a.opens ? 1 : 0);
        EXPECT_EQ(errorCount(), a.opens ? 0 : 1);
        // Taking the mark also clears it: the fourth row is refused right after three that opened,
        // and must read false.
        EXPECT_EQ(platform::takeSentOut(), a.opens) << "only an opened page sends the player out";
        if (a.opens) {
            EXPECT_TRUE(platform::Log::hasEvent(std::string("url ") + a.text));
        }
    }
}

TEST_F(Links, TheDialogsButtonsOpenTheFacadesAddressesBehindTheGate) {
    startAds([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = slime::buildConsentDialogue;
        m.privacyPolicyLink = "https://example.com/privacy";
        m.termOfUseLink = "javascript:steal()";
    });
    click("OnPrivacyPolicyButtonClicked");
    slime::ParentalGate* gate = slime::ParentalGate::current();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(eventCount("url "), 0) << "nothing opens before a grown-up answers";
    // The gate knows its own sum, so the test can give the right answer whatever the question is.
    gate->answer(gate->sum());
    frames(1);
    EXPECT_EQ(slime::ParentalGate::current(), nullptr);

    // A bad address is refused at once: no gate to answer for nothing.
    click("OnTermsOfUserButtonClicked");
    EXPECT_EQ(slime::ParentalGate::current(), nullptr);

    // Still one event, the privacy page; the refused terms address added none.
    EXPECT_EQ(eventCount("url "), 1);
    EXPECT_TRUE(platform::Log::hasEvent("url https://example.com/privacy"));
    EXPECT_TRUE(platform::Log::hasLine("\"javascript:steal()\" is not an http or https address"));
    EXPECT_NE(platform::GameObject::find("consentDialogue"), nullptr) << "the links leave the dialog up";
}

} // namespace

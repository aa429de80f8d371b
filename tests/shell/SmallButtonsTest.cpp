/*
 * Calls the handlers of three small button components directly and checks their effect on the
 * gate, the log and the scene's objects. No scene table is needed: each test creates its objects
 * in the fixture's active scene and runs a frame only where a removal has to take effect.
 */
#include "shell/Activatebtns.h"
#include "shell/DestroyFader.h"
#include "shell/ParentalGate.h"
#include "shell/URLButton.h"

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class SmallButtons : public testing_support::EngineTest {};

TEST_F(SmallButtons, URLButtonAsksAGrownUpAndRefusesAnAddressThatIsNoWebPage) {
    auto* link = engine.activeScene().createObject("link")->addComponent<slime::URLButton>();
    link->url = "https://example.com/slime/more-games";
    link->Click();
    ASSERT_NE(slime::ParentalGate::current(), nullptr);
    EXPECT_FALSE(platform::Log::hasEvent("url "));
    // The first gate has to be gone before the second click, or the null check below would find it
    // instead of showing that the refused address opened none.
    slime::ParentalGate::current()->close();
    frames(1);

    link->url = "file:///etc/passwd";
    link->Click();
    EXPECT_EQ(slime::ParentalGate::current(), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("is not an http or https address; nothing is opened"));
    EXPECT_FALSE(platform::Log::hasEvent("url "));
}

TEST_F(SmallButtons, ActivatebtnsShowsItsGroupAndDestroyFaderRemovesItsObject) {
    platform::GameObject* buttons = engine.activeScene().createObject("Btns");
    buttons->setActive(false);
    auto* activate = engine.activeScene().createObject("intro")->addComponent<slime::Activatebtns>();
    activate->Btns = buttons;
    activate->EnableBtnz();
    EXPECT_TRUE(buttons->activeSelf());

    activate->Btns = {};
    activate->EnableBtnz();
    EXPECT_TRUE(platform::Log::hasLine("Missing reference: Activatebtns.Btns"));

    platform::GameObject* fader = engine.activeScene().createObject("fader");
    platform::GameObject* child = engine.activeScene().createObject("child", &fader->transform());
    // Refs turn false once their object is destroyed, where the raw pointers would dangle. The
    // child has one too, to show that it goes with its parent.
    const platform::Ref<platform::GameObject> faderRef = fader;
    const platform::Ref<platform::GameObject> childRef = child;
    fader->addComponent<slime::DestroyFader>()->DestroyFadingObj();
    EXPECT_TRUE(faderRef); // gone at the end of the frame
    frames(1);
    EXPECT_FALSE(faderRef);
    EXPECT_FALSE(childRef);
}

} // namespace

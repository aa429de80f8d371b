/*
 * Checks the answers a test runner gets about UI objects: where to click them, whether they are on
 * top, whether they can be used and what text they show. An empty optional means the question
 * doesn't apply to the object or nobody is there to answer it, which differs from an answer of
 * false. The last cases click a button found by name and let the event system go.
 */
#include "UiTestSupport.h"

#include "app/TargetLookup.h"
#include "platform/input/UiQueries.h"

namespace {

using namespace platform;

class UiRunnerQueriesTest : public ui_test::UiTest {
protected:
    // The base class has set the screen size and added the event system by the time this canvas is
    // made.
    UiRunnerQueriesTest() : canvas(makeCanvas()) {}
    Canvas& canvas;
};

TEST_F(UiRunnerQueriesTest, TheLocatorGivesTheRectCentreAndWhetherItIsOnTop) {
    Button& play =
        ui::makeButton(canvas.transform(), "play", RectDef::at({0, 0}, {200, 100}, {40, 60}), {.label = "Play"});
    std::optional<LocatedPoint> at = ScreenLocator::locate(play.gameObject());
    ASSERT_TRUE(at.has_value());
    // The centre is (40 + 100, 60 + 50) = (140, 110) in canvas units, halved to pixels.
    EXPECT_TRUE(approxEqual(at->point, {70, 55}));
    EXPECT_TRUE(at->onScreen);
    EXPECT_TRUE(at->topmost);

    Image& cover = ui::makeImage(canvas.transform(), "cover", RectDef::stretch());
    EXPECT_FALSE(ScreenLocator::locate(play.gameObject())->topmost);
    cover.raycastTarget = false;
    EXPECT_TRUE(ScreenLocator::locate(play.gameObject())->topmost);

    // The centre moves to -300 units, or -150 pixels: there is still a point, but off the screen.
    play.gameObject().getComponent<RectTransform>()->setAnchoredPosition({-400, 60});
    EXPECT_FALSE(ScreenLocator::locate(play.gameObject())->onScreen);
    canvas.setEnabled(false);
    // Under a disabled canvas there is no point at all, rather than one marked as off screen.
    EXPECT_FALSE(ScreenLocator::locate(play.gameObject()).has_value());
    EXPECT_FALSE(ScreenLocator::locate(*GameObject::create("plain")).has_value());
}

TEST_F(UiRunnerQueriesTest, ControlsAnswerInteractableAndTextsAnswerText) {
    Button& play = ui::makeButton(canvas.transform(), "play", RectDef::centered({200, 100}), {.label = "Play"});
    Slider& age = ui::makeSlider(canvas.transform(), "age", RectDef::centered({400, 40}, {0, 200}));
    Text& title = ui::makeText(canvas.transform(), "title", RectDef::centered({400, 100}), {.text = "Hello"});

    EXPECT_EQ(UiQueries::interactable(play.gameObject()), true);
    play.interactable = false;
    EXPECT_EQ(UiQueries::interactable(play.gameObject()), false);
    // The button was switched off by its own flag; here a group does it while the slider's own
    // flag stays untouched.
    age.gameObject().addComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(UiQueries::interactable(age.gameObject()), false);
    EXPECT_FALSE(UiQueries::interactable(title.gameObject()).has_value());

    EXPECT_EQ(UiQueries::text(title.gameObject()), "Hello");
    EXPECT_EQ(UiQueries::text(play.gameObject()), "Play") << "from the label below";
    EXPECT_FALSE(UiQueries::text(age.gameObject()).has_value());
}

TEST_F(UiRunnerQueriesTest, TheRunnersClickByNameReachesTheUncoveredButtonOfThatName) {
    std::vector<std::string> clicked;
    Button& hidden = ui::makeButton(canvas.transform(), "play", RectDef::centered({200, 100}, {0, 300}));
    // A later sibling of the same centre and larger size, so it covers the first button entirely.
    ui::makeImage(canvas.transform(), "panel", RectDef::centered({400, 300}, {0, 300}));
    Button& shown = ui::makeButton(canvas.transform(), "play", RectDef::centered({200, 100}, {0, -300}));
    hidden.onClick.addListener([&] { clicked.push_back("hidden"); });
    shown.onClick.addListener([&] { clicked.push_back("shown"); });

    const slime::app::PointLookup found = slime::app::locateName(engine, "play");
    ASSERT_TRUE(found.point.has_value()) << found.problem;
    // A lookup that took the first match would give the hidden button, 300 pixels higher.
    EXPECT_TRUE(approxEqual(*found.point, centreOf(shown)));
    click(*found.point);
    EXPECT_EQ(clicked, (std::vector<std::string>{"shown"}));
}

TEST_F(UiRunnerQueriesTest, AnswersLastAsLongAsTheEventSystem) {
    Button& play = ui::makeButton(canvas.transform(), "play", RectDef::centered({200, 100}));
    {
        EventSystem second; // becomes current, and withdraws the answers when it goes
    }
    // The fixture's own event system is still alive, but the answers don't go back to it.
    EXPECT_FALSE(ScreenLocator::locate(play.gameObject()).has_value());
    EXPECT_FALSE(UiQueries::interactable(play.gameObject()).has_value());
}

} // namespace

/*
 * Checks how a button turns pointer input into calls: pointer events or press() lead to onClick,
 * whose listeners and bound methods write to a shared journal that the tests compare in order. A
 * click needs press and release over the same button, an interactable button and interactable
 * groups above it. The tests build buttons on one canvas, feed pointer positions in screen pixels,
 * and clear the journal where a second round must be counted alone.
 */
#include "UiTestSupport.h"

namespace {

using namespace platform;
using Journal = std::vector<std::string>;

// A scene component a button is bound to, as the game's menus are.
class Menu : public Component {
public:
    // Must be set before play or open is called, as both write through it without a check. The
    // test owns the journal.
    Journal* journal = nullptr;
    void play() { journal->push_back("play"); }
    void open(int page) { journal->push_back("open " + std::to_string(page)); }
};

class SubMenu : public Menu {};

class ButtonTest : public ui_test::UiTest {
protected:
    ButtonTest() : canvas(makeCanvas()) {}

    // The position is an offset from the canvas centre in canvas units, so two buttons made
    // without one cover each other.
    Button& makeButton(std::string name, Vector2 position = {}) {
        return ui::makeButton(canvas.transform(), std::move(name), RectDef::centered({300, 120}, position),
                              {.label = "Go"});
    }
    void note(Button& b, std::string what) {
        // The text is captured by value because the listener outlives this call. The journal is
        // reached through the fixture, which lives as long as the test.
        b.onClick.addListener([this, what] { journal.push_back(what); });
    }

    Canvas& canvas;
    Journal journal;
};

TEST_F(ButtonTest, AClickThroughThePointerCallsHandlersInTheOrderAdded) {
    Button& button = makeButton("play");
    Menu* menu = GameObject::create("menu")->addComponent<Menu>();
    menu->journal = &journal;
    note(button, "first");
    button.onClick.bind(menu, &Menu::play);
    // The 2 is stored with the binding and passed at each click, which is how a handler with a
    // parameter fits an event that has none.
    button.onClick.bind(menu, &Menu::open, 2);
    note(button, "last");

    press(centreOf(button));
    EXPECT_TRUE(journal.empty()) << "a press alone does not click";
    release(centreOf(button));
    EXPECT_EQ(journal, (Journal{"first", "play", "open 2", "last"}));

    // The label lets rays through to the button; a child image that catches them passes the click up.
    ui::makeImage(button.transform(), "icon", RectDef::centered({60, 60}));
    journal.clear();
    click(centreOf(button));
    EXPECT_EQ(journal, (Journal{"first", "play", "open 2", "last"}));
}

TEST_F(ButtonTest, ABindingWhoseTargetIsGoneIsSkipped) {
    Button& button = makeButton("play");
    Menu* menu = GameObject::create("menu")->addComponent<Menu>();
    menu->journal = &journal;
    button.onClick.bind(menu, &Menu::play);
    note(button, "after");
    // Destroying the target leaves its binding in the list. The frame then runs before the click,
    // so the call has to notice that the menu is gone, skip it and still reach the listener added
    // after it.
    destroy(&menu->gameObject());
    frames(1);

    click(centreOf(button));
    EXPECT_EQ(journal, (Journal{"after"}));
    // Binding a null target is refused at once, and -1 is returned in place of a listener id.
    EXPECT_EQ(button.onClick.bind(static_cast<Menu*>(nullptr), &Menu::play), -1);
    EXPECT_TRUE(Log::hasLine("Missing reference"));
}

TEST_F(ButtonTest, BindingsReachObjectsAndBaseClassMethods) {
    Button& button = makeButton("close");
    GameObject* panel = GameObject::create("panel");
    SubMenu* sub = GameObject::create("menu")->addComponent<SubMenu>();
    sub->journal = &journal;
    button.onClick.bind(panel, &GameObject::setActive, false);
    // The target is a SubMenu while the method belongs to Menu, so bind has to accept a pointer to
    // a derived class. The call goes through press(), without any pointer event.
    button.onClick.bind(sub, &Menu::open, 3);
    button.press();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(journal, (Journal{"open 3"}));
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicksAndCoversWhatIsBelow) {
    Button& below = makeButton("below");
    // Both buttons sit at the canvas centre and this one is made later, so it is on top. A click
    // it refuses must not fall through to the one below.
    Button& locked = makeButton("locked");
    note(below, "below");
    note(locked, "locked");
    locked.interactable = false;
    click(centreOf(locked));
    EXPECT_TRUE(journal.empty());
    locked.press();
    EXPECT_TRUE(journal.empty());

    locked.interactable = true;
    CanvasGroup* group = canvas.gameObject().addComponent<CanvasGroup>();
    // The group on the canvas overrides the button's own flag, which is still true here, so
    // isInteractable() combines both.
    group->interactable = false;
    EXPECT_FALSE(locked.isInteractable());
    click(centreOf(locked));
    EXPECT_TRUE(journal.empty());

    group->interactable = true;
    click(centreOf(locked));
    EXPECT_EQ(journal, (Journal{"locked"}));
}

TEST_F(ButtonTest, APressMustEndOverTheSameButtonToClick) {
    Button& left = makeButton("left", {-300, 0});
    Button& right = makeButton("right", {300, 0});
    note(left, "left");
    note(right, "right");
    // A point in screen pixels that neither button covers: they lie around height 480 and are 60
    // pixels high.
    const Vector2 away{270, 100};

    // Three gestures that must not click: press on left and release on nothing, press on left and
    // release on right, press on nothing and release on right.
    press(centreOf(left));
    moveTo(away);
    release(away);
    press(centreOf(left));
    moveTo(centreOf(right));
    release(centreOf(right));
    press(away);
    moveTo(centreOf(right));
    release(centreOf(right));
    EXPECT_TRUE(journal.empty());

    // Off and back on before the release still clicks.
    press(centreOf(left));
    moveTo(away);
    moveTo(centreOf(left));
    release(centreOf(left));
    EXPECT_EQ(journal, (Journal{"left"}));
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameClick) {
    Button& button = makeButton("quick");
    note(button, "clicked");
    // Both events are queued before a single frame runs, so the input has to handle them one by
    // one; looking only at the pointer's final state would miss the press.
    engine.input().push({InputEventKind::PointerDown, centreOf(button)});
    engine.input().push({InputEventKind::PointerUp, centreOf(button)});
    frames(1);
    EXPECT_EQ(journal, (Journal{"clicked"}));
}

TEST_F(ButtonTest, TheStateFollowsThePointer) {
    Button& button = makeButton("play");
    EXPECT_EQ(button.state(), SelectionState::Normal);
    moveTo(centreOf(button));
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    press(centreOf(button));
    EXPECT_EQ(button.state(), SelectionState::Pressed);
    moveTo({270, 100});
    EXPECT_EQ(button.state(), SelectionState::Normal) << "a press dragged off is not shown pressed";
    release({270, 100});
    button.interactable = false;
    // No frame runs between clearing the flag and this check, so the state has to reflect it
    // immediately.
    EXPECT_EQ(button.state(), SelectionState::Disabled);
}

TEST_F(ButtonTest, AHandlerRunsAfterUpdateInTheReleaseFrame) {
    // Updates of this frame already saw the release; the handler's tween moves in the same frame.
    class Watcher : public Component {
    public:
        Journal* journal = nullptr;

    protected:
        void update() override {
            if (Input::pointerUp()) {
                journal->push_back("update saw the release");
            }
        }
    };
    Button& button = makeButton("play");
    // The watcher and the button write to the same journal, so its order shows that component
    // updates come before click handlers.
    GameObject::create("watcher")->addComponent<Watcher>()->journal = &journal;
    note(button, "clicked");
    click(centreOf(button));
    EXPECT_EQ(journal, (Journal{"update saw the release", "clicked"}));
}

} // namespace

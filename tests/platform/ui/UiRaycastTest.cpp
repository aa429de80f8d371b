/*
 * Checks which UI objects lie under a screen point and in what order, and what the event system
 * then reports about pointers being over UI. The hit-list cases stack full-screen images, so one
 * point meets them all and only order, flags and clipping decide the answer. Lists read top-most
 * first, the reverse of drawing order.
 */
#include "UiTestSupport.h"

namespace {

using namespace platform;
using Names = std::vector<std::string>;

class UiRaycastTest : public ui_test::UiTest {
protected:
    // A full-screen image per call, all covering the screen's centre.
    Image& cover(Transform& parent, std::string name) {
        return ui::makeImage(parent, std::move(name), RectDef::stretch());
    }
    // In screen pixels, not canvas units: half of 540 x 960.
    const Vector2 centre{270, 480};
};

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Canvas& canvas = makeCanvas();
    Image& back = cover(canvas.transform(), "back");
    cover(back.transform(), "backChild");
    cover(canvas.transform(), "front");
    EXPECT_EQ(hitNames(centre), (Names{"front", "backChild", "back"}));

    // A child moves with its parent, so the drawing order becomes front, back, backChild, and the
    // hit list is that read backwards.
    back.transform().setSiblingIndex(1);
    EXPECT_EQ(hitNames(centre), (Names{"backChild", "back", "front"}));
}

TEST_F(UiRaycastTest, CanvasesGoBySortingOrderThenHierarchyOrder) {
    Canvas& high = makeCanvas("high", 5);
    Canvas& first = makeCanvas("first", 0);
    Canvas& second = makeCanvas("second", 0);
    cover(high.transform(), "onHigh");
    cover(first.transform(), "onFirst");
    cover(second.transform(), "onSecond");
    // The two canvases of order 0 tie, and the later one in the hierarchy wins.
    EXPECT_EQ(hitNames(centre), (Names{"onHigh", "onSecond", "onFirst"}));

    high.sortingOrder = -1;
    EXPECT_EQ(hitNames(centre), (Names{"onSecond", "onFirst", "onHigh"}));
    second.setEnabled(false);
    EXPECT_EQ(hitNames(centre), (Names{"onFirst", "onHigh"}));
}

TEST_F(UiRaycastTest, OnlyEnabledRaycastTargetsOnActiveObjectsInsideTheirClipCount) {
    Canvas& canvas = makeCanvas();
    cover(canvas.transform(), "target");
    cover(canvas.transform(), "noTarget").raycastTarget = false;
    cover(canvas.transform(), "disabled").setEnabled(false);
    cover(canvas.transform(), "inactive").gameObject().setActive(false);
    Image& parentOff = cover(canvas.transform(), "parentOff");
    cover(parentOff.transform(), "underInactive");
    parentOff.gameObject().setActive(false);
    ui::makeText(canvas.transform(), "label", RectDef::stretch(), {.text = "Hello"});
    Image& passThrough = cover(canvas.transform(), "passThrough");
    passThrough.gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false;
    // A mask over the left half only: its child covers the centre but is clipped there.
    RectTransform& mask = ui::makeRect(canvas.transform(), "mask", RectDef::stretch(0, 0, 540, 0));
    mask.gameObject().addComponent<RectMask2D>();
    // At half a pixel per unit the child is 540 x 100 pixels around the mask's centre (135, 480).
    // It spans x from -135 to 405, while the mask ends at 270.
    cover(mask.transform(), "clipped").rectTransform()->apply(RectDef::centered({1080, 200}));

    EXPECT_EQ(hitNames(centre), (Names{"target"}));
    EXPECT_EQ(hitNames({100, 480}), (Names{"clipped", "target"}));
    // The unclipped child would reach x = -1; the mask cuts it off there.
    EXPECT_TRUE(hitNames({-1, 480}).empty());
}

TEST_F(UiRaycastTest, PointerOverUiFollowsThePointerAndEachTouch) {
    Canvas& canvas = makeCanvas();
    // 200 units are 100 pixels, so the bar covers y from 860 to 960, counted upwards.
    ui::makeImage(canvas.transform(), "topBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {}});

    moveTo({270, 950});
    EXPECT_TRUE(EventSystem::isPointerOverUI());
    moveTo({270, 500});
    EXPECT_FALSE(EventSystem::isPointerOverUI());

    engine.input().push({InputEventKind::TouchDown, {100, 100}, 3});
    engine.input().push({InputEventKind::TouchDown, {100, 955}, 4});
    frames(1);
    EXPECT_FALSE(EventSystem::isPointerOverUI(3));
    EXPECT_TRUE(EventSystem::isPointerOverUI(4));
    // No touch 7 was ever put down.
    EXPECT_FALSE(EventSystem::isPointerOverUI(7));
    EXPECT_FALSE(EventSystem::isPointerOverUI()); // the primary pointer is the first touch now
}

} // namespace

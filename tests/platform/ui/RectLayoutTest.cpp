/*
 * Checks how anchors, pivots, sizes and offsets in canvas units become rectangles in screen
 * pixels, and how the canvas scale is derived from the screen size. Expected rectangles are given
 * as left, bottom, width and height, with y pointing up. The usual canvas spans 1080 x 1920 units
 * on a 540 x 960 screen, so unit lengths are halved. Later tests change the parent's scale, the
 * screen, the rotation or a running tween and read the rectangles again.
 */
#include "UiTestSupport.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace {

using namespace platform;
using ui_test::UiTest;

struct LayoutCase {
    const char* what;
    RectDef rect;
    UiRect screen; // pixels on a 540 x 960 screen, canvas scale 0.5
};

class RectLayout : public UiTest {};

TEST_F(RectLayout, AnchorsPivotAndSizeGiveScreenRectsUnderAScaledCanvas) {
    // The braced rects list the lower anchor, upper anchor, pivot, size and position. Between
    // spread anchors the size is added to the anchored span: the bottom bar is 1080 - 40 = 1040
    // units wide, 520 pixels. The stretch insets run left, bottom, right, top, so 100 and 300
    // leave x from 50 to 390.
    const LayoutCase cases[] = {
        {"centred", RectDef::centered({200, 100}), {220, 455, 100, 50}},
        {"centred and offset", RectDef::centered({200, 100}, {-100, 60}), {170, 485, 100, 50}},
        {"pinned to the top-left corner", RectDef::at({0, 1}, {200, 100}, {10, -20}), {5, 900, 100, 50}},
        {"pinned to the bottom-right corner", RectDef::at({1, 0}, {200, 100}), {440, 0, 100, 50}},
        {"stretched with insets", RectDef::stretch(100, 200, 300, 400), {50, 100, 340, 660}},
        {"a bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 150}, {0, 30}}, {10, 15, 520, 75}},
        {"pivot off the centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {200, 100}, {}}, {170, 480, 100, 50}},
    };
    Canvas& canvas = makeCanvas();
    for (const LayoutCase& c : cases) {
        RectTransform& rt = ui::makeRect(canvas.transform(), c.what, c.rect);
        EXPECT_TRUE(approxEqual(rt.screenRect(), c.screen))
            << c.what << ": got (" << rt.screenRect().x << ", " << rt.screenRect().y << ", " << rt.screenRect().width
            << ", " << rt.screenRect().height << ")";
    }
}

TEST_F(RectLayout, NestedRectsFollowTheirParentsScaleAndPivot) {
    Canvas& canvas = makeCanvas();
    RectTransform& parent = ui::makeRect(canvas.transform(), "parent", RectDef::centered({400, 400}, {100, 0}));
    // Scale 2 cancels the canvas's 0.5, so one unit inside the parent is one pixel. The corner
    // element ends at the parent's top right, (520, 680), and starts at (420, 630).
    parent.transform().setLocalScale({2, 2, 1});
    RectTransform& corner = ui::makeRect(parent.transform(), "corner", RectDef::at({1, 1}, {100, 50}));
    RectTransform& fill = ui::makeRect(parent.transform(), "fill", RectDef::stretch(50, 50, 50, 50));

    // The parent spans 400 units at scale 2 x 0.5: 400 pixels, centred 50 pixels right of the screen's centre.
    EXPECT_TRUE(approxEqual(parent.screenRect(), {120, 280, 400, 400}));
    EXPECT_TRUE(approxEqual(corner.screenRect(), {420, 630, 100, 50}));
    EXPECT_TRUE(approxEqual(fill.screenRect(), {170, 330, 300, 300}));
    // The local rect is in the element's own units around its pivot and ignores scale: 400 less 50
    // on both sides leaves 300, from -150 to 150.
    EXPECT_TRUE(approxEqual(fill.rect(), {-150, -150, 300, 300}));
}

TEST_F(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
    Canvas& canvas = makeCanvas();
    RectTransform& rt = ui::makeRect(canvas.transform(), "panel", RectDef::stretch());
    // The minimum offset moves the lower left corner and the maximum the upper right. In pixels
    // they are (10, 20) and (-30, -40), which leaves 500 x 900. Setting one must recompute size
    // and position so that the other corner stays.
    rt.setOffsetMin({20, 40});
    rt.setOffsetMax({-60, -80});
    EXPECT_TRUE(approxEqual(rt.offsetMin(), {20, 40}));
    EXPECT_TRUE(approxEqual(rt.offsetMax(), {-60, -80}));
    EXPECT_TRUE(approxEqual(rt.screenRect(), {10, 20, 500, 900}));
    rt.setOffsetMax({0, 0});
    EXPECT_TRUE(approxEqual(rt.screenRect(), {10, 20, 530, 940}));
}

TEST_F(RectLayout, CanvasSizeFollowsTheScreen) {
    Canvas& canvas = makeCanvas();
    RectTransform& bar = ui::makeRect(canvas.transform(), "bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {}});
    // The rect is read with no frame in between, so layout has to follow the new size on demand.
    // The bar keeps its 200 units at the top: 1620 - 200 = 1420.
    Screen::setSize(1080, 1620); // match width: scale 1
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_TRUE(approxEqual(bar.screenRect(), {0, 1420, 1080, 200}));
}

// A match of 0 takes the ratio of widths to the reference resolution and 1 the ratio of heights.
// Values between blend the two.
struct ScalerCase {
    Vector2 screen;
    ScreenMatchMode mode;
    float match;
    float factor;
};

class CanvasScaling : public UiTest {};

TEST_F(CanvasScaling, ScaleWithScreenSizeBlendsWidthAndHeightInLogSpace) {
    // For 2160 x 960 the ratios are 2 and 0.5, whose logarithms average to zero, giving factor 1.
    // Expand takes the smaller ratio and Shrink the larger. For 1080 x 1620 they are 1 and
    // 0.84375, so half way is the square root of 0.84375.
    const ScalerCase cases[] = {
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
        {{1080, 1620}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {{1080, 1620}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.84375f},
        {{1080, 1620}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.84375f)},
        // Twice as wide and half as high: a plain average would give 1.25.
        {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 3, 0.5f}, // match clamped to 1
        {{2160, 960}, ScreenMatchMode::Expand, 0, 0.5f},
        {{2160, 960}, ScreenMatchMode::Shrink, 0, 2.0f},
    };
    CanvasScaler& scaler = *makeCanvas().gameObject().getComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    for (const ScalerCase& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        // The screen size is passed in, so these cases need no resizing of the actual screen.
        EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.factor, 1e-5f)
            << c.screen.x << " x " << c.screen.y << " match " << c.match;
    }
    scaler.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler.constantScaleFactor = 1.5f;
    // The constant mode returns its own factor; scaling by screen size would give 0.5 for this
    // screen.
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor({540, 960}), 1.5f);
}

TEST_F(RectLayout, TweensOfTheTransformMoveAndScaleTheElement) {
    Canvas& canvas = makeCanvas();
    RectTransform& item =
        ui::makeRect(canvas.transform(), "item", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {}});
    Tween::moveLocal(item.transform(), {200, 0, 0}, 1.0f);
    Tween::scale(item.transform(), 2.0f, 1.0f);
    runFor(0.5);
    // Half-way: anchored at 100 units (50 px) right, scaled 1.5 about the bottom-left pivot.
    EXPECT_TRUE(approxEqual(item.anchoredPosition(), {100, 0}, 1e-3f));
    // The pivot is 50 pixels right of the screen centre, at (320, 480), and the side is 100 * 0.5
    // * 1.5 = 75.
    EXPECT_TRUE(approxEqual(item.screenRect(), {320, 480, 75, 75}, 1e-3f));

    // A world-space tween moves by screen pixels, as the canvas's Transform carries its scale.
    const float x = item.transform().position().x;
    // The local move is still under way, so this zero-length tween must write after it to win. The
    // scale tween cannot disturb x, because the pivot is at the left edge.
    Tween::moveX(item.transform(), x + 100, 0.0f);
    frames(1);
    EXPECT_NEAR(item.screenRect().x, 420, 1e-3f);
}

TEST_F(RectLayout, ScreenPointsMapBackIntoATurnedRect) {
    Canvas& canvas = makeCanvas();
    RectTransform& rt = ui::makeRect(canvas.transform(), "turned", RectDef::centered({200, 100}));
    rt.transform().setLocalEulerAngles({0, 0, 90});
    // Turned a quarter: 50 pixels across, 100 up.
    EXPECT_TRUE(approxEqual(rt.screenRect(), {245, 430, 50, 100}, 1e-3f));
    // This point is 40 pixels above the centre, inside only because the long side is now upright.
    // The next one is 40 pixels to the right, which would be inside if the rect were not turned.
    EXPECT_TRUE(rt.containsScreenPoint({270, 520}));
    EXPECT_FALSE(rt.containsScreenPoint({310, 480}));
    const std::optional<Vector2> local = rt.screenToLocal({270, 520});
    ASSERT_TRUE(local.has_value());
    // Going back undoes both turn and scale: 40 pixels up are 80 units along the rect's own x
    // axis.
    EXPECT_TRUE(approxEqual(*local, {80, 0}, 1e-3f));
}

} // namespace

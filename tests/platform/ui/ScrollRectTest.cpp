/*
 * Checks a horizontal scroll view whose cells are buttons, so dragging, clicking and clipping have
 * to share the same pointer input. Dragging moves the content by the pointer's pixels divided by
 * the canvas scale, within the 500 units by which the content exceeds the strip. The content's
 * position runs from 0 to -500, while the normalized position runs from 0 to 1. Helper methods
 * issue the gestures, and the cells record their clicks by index.
 */
#include "UiTestSupport.h"

namespace {

using namespace platform;

// A 500 x 100 unit strip (250 x 50 pixels, x 145 to 395) holding ten 100-unit cells: 1000 units of content.
class ScrollRectTest : public ui_test::UiTest {
protected:
    ScrollRectTest()
        : canvas(makeCanvas()), strip(ui::makeScrollView(canvas.transform(), "strip", RectDef::centered({500, 100}),
                                                         {.contentSize = {1000, 100}})) {
        for (int i = 0; i < 10; ++i) {
            // Cells hang from the content's top left corner, 100 units apart, so the index equals
            // the number of cells to the left.
            Button& cell = ui::makeButton(strip.content->transform(), "cell" + std::to_string(i),
                                          RectDef::at({0, 1}, {100, 100}, {i * 100.0f, 0}));
            cell.onClick.addListener([this, i] { clicked.push_back(i); });
            cells.push_back(&cell);
        }
    }
    float contentX() const { return strip.content->anchoredPosition().x; }
    void dragBy(float dx) {
        const Vector2 from{270, 480};
        press(from);
        // Two moves make the drag start before the pointer reaches its end, and the full distance
        // from the press still counts.
        moveTo({from.x + dx / 2, from.y});
        moveTo({from.x + dx, from.y});
        release({from.x + dx, from.y});
    }

    // Declared before the strip because members are initialised in this order and the strip is
    // built under the canvas.
    Canvas& canvas;
    ScrollRect& strip;
    std::vector<Button*> cells;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinTheViewport) {
    dragBy(-100); // 100 pixels = 200 units
    EXPECT_FLOAT_EQ(contentX(), -200);
    // Of the 500 units that can be scrolled, 200 are used, hence 0.4.
    EXPECT_NEAR(strip.horizontalNormalizedPosition(), 0.4f, 1e-5f);
    dragBy(-1000);
    EXPECT_FLOAT_EQ(contentX(), -500) << "stops with the last cell at the right edge";
    EXPECT_FLOAT_EQ(strip.horizontalNormalizedPosition(), 1);
    dragBy(1000);
    EXPECT_FLOAT_EQ(contentX(), 0);
    EXPECT_TRUE(clicked.empty()) << "a drag that starts on a cell does not click it";
    EXPECT_EQ(strip.velocity(), Vector2{}) << "no inertia";

    strip.setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentX(), -250);
}

TEST_F(ScrollRectTest, TapsOnCellsStillClickThem) {
    click({270, 480}); // the third cell: 250 units from the strip's left
    // Only 4 pixels right and 2 up from the press, and still inside the third cell, which covers x
    // 245 to 295.
    const Vector2 jitter{276, 482};
    press({272, 480});
    moveTo(jitter); // under the drag threshold
    release(jitter);
    EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
}

TEST_F(ScrollRectTest, CellsOutsideTheViewportAreClippedFromRaysDrawingAndTheScreen) {
    // The seventh cell begins 600 units in, so its centre is at 145 + 325 = 470: past the strip's
    // edge at 395 but short of the screen's 540.
    const Vector2 hidden = centreOf(*cells[6]); // beyond the strip's right edge, still on the screen
    EXPECT_TRUE(hitNames(hidden).empty());
    // A clipped element is still located; it is only marked as not on screen.
    const std::optional<LocatedPoint> located = locateUiElement(cells[6]->gameObject());
    ASSERT_TRUE(located.has_value());
    EXPECT_FALSE(located->onScreen);
    EXPECT_TRUE(locateUiElement(cells[1]->gameObject())->onScreen);

    for (const UiDrawItem& item : UiDrawList::build()) {
        if (item.object == &cells[6]->gameObject()) {
            EXPECT_TRUE(item.clipped);
            // The clip rect is the viewport in pixels, not the cell's own area.
            EXPECT_TRUE(approxEqual(item.clipRect, {145, 455, 250, 50}));
        }
    }
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesAndSlowsAfterTheRelease) {
    // The drag covers 80 units, and the two glides checked below stay under 160 each. That is less
    // than the 500 available, so the slowing cannot come from hitting the end.
    strip.inertia = true;
    const Vector2 from{350, 480};
    press(from);
    for (int i = 1; i <= 5; ++i) {
        moveTo({from.x - 8.0f * i, from.y});
    }
    release({from.x - 40, from.y});
    const float atRelease = contentX();
    frames(10);
    const float afterTen = contentX();
    frames(10);
    // Content moves toward negative x, so the earlier position minus the later one is the distance
    // travelled.
    const float firstGlide = atRelease - afterTen;
    const float secondGlide = afterTen - contentX();
    EXPECT_GT(firstGlide, 0);
    EXPECT_GT(secondGlide, 0);
    EXPECT_LT(secondGlide, firstGlide);
    EXPECT_LT(firstGlide, 10 * 16.0f) << "slower than the drag's 16 units a frame";
}

} // namespace

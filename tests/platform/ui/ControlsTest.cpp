/*
 * Checks sliders and toggles through both their setters and the pointer. Listeners record each
 * reported value, so the tests can tell a real change from a repeated or silent one. Pointer
 * positions are screen pixels, converted to slider fractions by the handle's travel rather than
 * the full width. The visuals are compared too, as they must follow the value however it was set.
 */
#include "UiTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using namespace platform;

class ControlsTest : public ui_test::UiTest {
protected:
    ControlsTest() : canvas(makeCanvas()) {}

    // 500 pixels wide on screen (20 to 520); its 20-pixel handle's centre travels from 30 to 510.
    Slider& makeSlider(const ui::SliderDef& def) {
        Slider& s = ui::makeSlider(canvas.transform(), "slider", RectDef::centered({1000, 60}), def);
        s.onValueChanged.addListener([this](float v) { values.push_back(v); });
        return s;
    }
    // The handle's centre moves over 480 pixels, the 500-pixel width less one 20-pixel handle.
    // Fraction 0.25 is therefore at 30 + 120 = 150.
    static float xAt(float fraction) { return 30 + 480 * fraction; }

    Canvas& canvas;
    std::vector<float> values;
};

TEST_F(ControlsTest, SliderValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
    Slider& s = makeSlider({});
    // The reports in order: 5 clamps to 1, the repeated 1 is silent, -3 clamps to 0, and 0.4 is
    // set without notice. Turning on whole numbers rounds 0.4 to 0 and reports it. Then 3.6 rounds
    // to 4, the new minimum lifts it to 6, and NaN changes nothing.
    s.setValue(5);
    s.setValue(1);
    s.setValue(-3);
    s.setValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(s.value(), 0.4f);
    s.setWholeNumbers(true);
    s.setMaxValue(10);
    s.setValue(3.6f);
    s.setMinValue(6);
    s.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(values, (std::vector<float>{1, 0, 0, 4, 6}));
    EXPECT_FLOAT_EQ(s.value(), 6);
}

TEST_F(ControlsTest, SliderShowsItsValueWithFillAndHandle) {
    Slider& s = makeSlider({.minValue = 0, .maxValue = 10, .value = 2.5f});
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(s.handleRect->anchorMin().x, 0.25f);
    EXPECT_NEAR(s.handleRect->screenCenter().x, xAt(0.25f), 1e-3f);

    s.direction = SliderDirection::RightToLeft;
    // Reversed, the fill grows from the right: 0.75 of the range covers anchors 0.25 to 1, and the
    // handle sits at 1 - 0.75 = 0.25.
    s.setValue(7.5f);
    EXPECT_FLOAT_EQ(s.fillRect->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax().x, 1.0f);
    EXPECT_NEAR(s.handleRect->screenCenter().x, xAt(0.25f), 1e-3f);
}

TEST_F(ControlsTest, SliderPressJumpsToThePointerAndDragFollowsIt) {
    makeSlider({.maxValue = 100, .wholeNumbers = true});
    // The press lands off the handle, which rests at 30, so the value jumps to 25. Then 75.3
    // rounds to 75, and positions past either end clamp to 100 and 0. The release reports nothing
    // more.
    press({xAt(0.25f), 480});
    moveTo({xAt(0.753f), 485}); // below the drag threshold, yet the slider follows at once
    moveTo({600, 480});
    moveTo({-50, 480});
    release({-50, 480});
    EXPECT_EQ(values, (std::vector<float>{25, 75, 100, 0}));
}

TEST_F(ControlsTest, SliderDraggedByItsHandleKeepsTheGrip) {
    Slider& s = makeSlider({.value = 0.5f});
    press({275, 480}); // 5 pixels right of the handle's centre
    EXPECT_TRUE(values.empty());
    // The 5-pixel grip is kept, so 48 of 480 pixels add exactly 0.1. Without it the value would be
    // about 0.61.
    moveTo({275 + 48, 480});
    EXPECT_NEAR(s.value(), 0.6f, 1e-5f);
}

TEST_F(ControlsTest, NonInteractableSliderIgnoresThePointer) {
    Slider& s = makeSlider({});
    s.interactable = false;
    press({xAt(0.5f), 480});
    moveTo({xAt(0.9f), 480});
    release({xAt(0.9f), 480});
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(s.value(), 0);
}

TEST_F(ControlsTest, ToggleClickFlipsReportsAndShowsItsCheckmark) {
    Toggle& t = ui::makeToggle(canvas.transform(), "sound", RectDef::centered({100, 100}));
    std::vector<bool> seen;
    t.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    Graphic& checkmark = *t.graphic;
    EXPECT_FLOAT_EQ(checkmark.canvasAlpha(), 0);

    click(centreOf(t));
    EXPECT_TRUE(t.isOn());
    EXPECT_FLOAT_EQ(checkmark.canvasAlpha(), 1);
    click(centreOf(t));
    EXPECT_FALSE(t.isOn());
    EXPECT_FLOAT_EQ(checkmark.canvasAlpha(), 0);

    t.interactable = false;
    click(centreOf(t));
    EXPECT_FALSE(t.isOn());
    // The interactable flag blocks only the pointer, so code can still set the value. The second
    // call changes nothing and is silent; the last one is unreported but still hides the
    // checkmark.
    t.setIsOn(true);
    t.setIsOn(true);
    t.setIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(checkmark.canvasAlpha(), 0);
}

} // namespace

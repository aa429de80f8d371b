#pragma once

// A slider: a value between minValue and maxValue (whole numbers only, if set), shown by a fill rect
// that grows from the start edge and a handle that sits at the value. Pressing the slider away from
// the handle jumps the value to the pointer; dragging (from the first movement) follows the pointer,
// keeping the grip where the handle was taken. Every change of the value, by the pointer or by
// setValue, calls onValueChanged with the new value; setting the same value again calls nothing.
//
// Layout, as the factory builds it: the fill rect's parent (the fill area) and the handle's parent
// (the handle area) span the slider; the slider writes the fill's and the handle's anchors along its
// axis (or, when the fill carries a Filled image, that image's fillAmount). The pointer's position is
// measured across the handle area (or the fill area when there is no handle).

#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

/// Where the minimum of a slider is and which way the value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value picked along a bar.
class Slider : public Selectable, public DragHandler {
public:
    /// The rect that grows with the value (its parent is the fill area).
    Ref<RectTransform> fillRect;
    /// The rect that sits at the value (its parent is the handle area).
    Ref<RectTransform> handleRect;
    /// LeftToRight unless set.
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Called with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    /// 0 unless set.
    float minValue() const { return minValue_; }
    /// Moves the range's low end; the value is clamped into the range (calling onValueChanged if that moves it).
    void setMinValue(float value);
    /// 1 unless set.
    float maxValue() const { return maxValue_; }
    /// Moves the range's high end; the value is clamped into the range (calling onValueChanged if that moves it).
    void setMaxValue(float value);
    /// False unless set.
    bool wholeNumbers() const { return wholeNumbers_; }
    /// True rounds the value (and every later one) to the nearest whole number.
    void setWholeNumbers(bool whole);

    /// Always within the range, whole when wholeNumbers.
    float value() const { return value_; }
    /// Clamps (and rounds) the value; calls onValueChanged when the result differs from before.
    void setValue(float value);
    /// As setValue without calling onValueChanged (a builder's initial value).
    void setValueWithoutNotify(float value);
    /// The value as a fraction of the range; 0 when the range is empty.
    float normalizedValue() const;
    /// Sets the value at this fraction of the range, as setValue.
    void setNormalizedValue(float fraction);

    /// Jumps to the pointer unless the press is on the handle.
    void onPointerDown(const PointerEventData& event) override;
    /// Drags from the first movement.
    void onInitializePotentialDrag(PointerEventData& event) override;
    /// Follows the pointer.
    void onDrag(const PointerEventData& event) override;
    /// Writes the fill's and the handle's anchors (or the fill image's amount) for the value now; value
    /// changes and onEnable do it, code that sets fillRect or handleRect later calls it.
    void refreshVisuals();

protected:
    void onEnable() override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    RectTransform* clickArea() const;
    void followPointer(Vector2 screen);
    bool horizontal() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 grip_{}; ///< where the handle was taken, in its own units
};

} // namespace platform

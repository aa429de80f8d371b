/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle inside
 * their parents. Every value change passes through set(), which clamps, redraws and, if asked,
 * notifies. Pointer input goes the other way: followPointer() turns a screen point into a fraction
 * of the click area and hands it to setNormalizedValue(). The grip recorded at the press is reused
 * by each drag step that follows.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {
namespace {

RectTransform* parentRect(const RectTransform* rect) {
    if (rect == nullptr) {
        return nullptr;
    }
    const GameObject* parent = rect->gameObject().parentObject();
    return parent != nullptr ? parent->getComponent<RectTransform>() : nullptr;
}

float& along(Vector2& v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

} // namespace

void Slider::setMinValue(float value) {
    minValue_ = value;
    set(value_, true);
    refreshVisuals();
}

// The redraw is needed even when set() finds the value unchanged, because the fraction depends on
// the range: a value of 5 in 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
void Slider::setMaxValue(float value) {
    maxValue_ = value;
    set(value_, true);
    refreshVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
    refreshVisuals();
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

// Equal ends have no span to divide by, so the fraction is defined as 0.
float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return Mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(Mathf::lerp(minValue_, maxValue_, fraction));
}

// NaN is replaced first, since fmax and fmin would otherwise pass over it and return a range end.
// For ends 10 and 0, the limits become 0 and 10.
float Slider::clampValue(float value) const {
    if (std::isnan(value)) {
        value = minValue_;
    }
    // A range given the wrong way round still holds the value between its ends.
    const float lo = std::fmin(minValue_, maxValue_);
    const float hi = std::fmax(minValue_, maxValue_);
    value = std::fmin(std::fmax(value, lo), hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::set(float value, bool notify) {
    const float next = clampValue(value);
    // Stopping here means listeners hear only real changes, and a listener that sets the same
    // value again does not start a loop.
    if (next == value_) {
        return;
    }
    value_ = next;
    refreshVisuals();
    if (notify) {
        onValueChanged.invoke(value_);
    }
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::refreshVisuals() {
    const float n = normalizedValue();
    const bool h = horizontal();
    // Anchors are fractions of the parent's rect, so a fill without a parent rect is left alone.
    if (RectTransform* fill = fillRect.get(); fill != nullptr && parentRect(fill) != nullptr) {
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        Image* image = fill->gameObject().getComponent<Image>();
        // A Filled image keeps its full span and shows the value through its fill amount. Other
        // fills are resized: at n = 0.25 the anchors span 0 to 0.25, or 0.75 to 1 when reversed.
        if (image != nullptr && image->type == ImageType::Filled) {
            image->setFillAmount(n);
        } else if (reversed()) {
            along(lo, h) = 1.0f - n;
        } else {
            along(hi, h) = n;
        }
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get(); handle != nullptr && parentRect(handle) != nullptr) {
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        // Both anchors meet at one point along the slider, so the handle moves without stretching;
        // across it they still span the whole parent.
        along(lo, h) = along(hi, h) = reversed() ? 1.0f - n : n;
        handle->setAnchorMin(lo);
        handle->setAnchorMax(hi);
    }
}

// The handle's parent is preferred because the handle's anchors are fractions of that rect, which
// makes pointer fractions and handle positions agree.
RectTransform* Slider::clickArea() const {
    if (RectTransform* area = parentRect(handleRect.get())) {
        return area;
    }
    return parentRect(fillRect.get());
}

void Slider::followPointer(Vector2 screen) {
    RectTransform* area = clickArea();
    if (area == nullptr) {
        return;
    }
    const UiRect r = area->rect();
    const bool h = horizontal();
    Vector2 size = r.size();
    const float length = along(size, h);
    const std::optional<Vector2> local = area->screenToLocal(screen);
    // Written as a negated comparison so that a NaN length is rejected along with zero and
    // negative ones.
    if (!(length > 0.0f) || !local) {
        return;
    }
    // Removing the grip gives the place the handle's pivot should take. In an area 200 wide, a
    // pointer 60 from the left with a grip of 10 gives 50 / 200 = 0.25, or 0.75 when reversed.
    // Points beyond the ends clamp to 0 or 1.
    Vector2 fromStart = *local - r.position() - grip_;
    const float t = Mathf::clamp01(along(fromStart, h) / length);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::onPointerDown(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    Selectable::onPointerDown(event);
    // Reset at each accepted press, so a press on the track does not inherit the offset of an
    // earlier handle grab.
    grip_ = {};
    RectTransform* handle = handleRect.get();
    if (handle != nullptr && parentRect(handle) != nullptr && handle->containsScreenPoint(event.pressPosition)) {
        // Taken by the handle: keep the grip, so the value does not jump to the pointer.
        grip_ = handle->screenToLocal(event.pressPosition).value_or(Vector2{});
        return;
    }
    followPointer(event.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) {
    // Lets the value follow the first small movement instead of waiting for the drag threshold.
    event.useDragThreshold = false;
}

void Slider::onDrag(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    followPointer(event.position);
}

// Fits the value to the range and whole-number setting without notifying, then redraws regardless,
// because set() skips the redraw when the value already fits.
void Slider::onEnable() {
    set(value_, false);
    refreshVisuals();
}

} // namespace platform

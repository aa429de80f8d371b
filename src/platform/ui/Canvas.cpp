/*
 * Derives a canvas's scale and size from the screen and keeps its Transform in step. Both size and
 * syncTransform start from scaleFactor, so the layout units and the Transform's scale agree.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Canvas::scaleFactor() const {
    for (const CanvasScaler* scaler : gameObject().getComponents<CanvasScaler>()) {
        // Disabled scalers are passed over; the first enabled one decides.
        if (scaler->enabled()) {
            return scaler->scaleFactor();
        }
    }
    return 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    // A 1600 x 1200 screen at factor 2 gives 800 x 600 units.
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, and disabled canvases above do not count.
    for (const GameObject* o = gameObject().parentObject(); o != nullptr; o = o->parentObject()) {
        for (const Canvas* c : o->getComponents<Canvas>()) {
            if (c->enabled()) {
                return false;
            }
        }
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return gameObject().getComponent<RectTransform>();
}

void Canvas::syncTransform() {
    if (!isRootCanvas()) {
        return;
    }
    const float s = scaleFactor();
    const Vector3 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f};
    const Vector3 scale{s, s, 1.0f};
    Transform& t = transform();
    // Writing only on a difference leaves a Transform that already fits untouched.
    if (t.localPosition() != centre) {
        t.setLocalPosition(centre);
    }
    if (t.localScale() != scale) {
        t.setLocalScale(scale);
    }
}

} // namespace platform

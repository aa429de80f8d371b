#pragma once

// The UI ray cast: which UI graphics lie under a screen point, top-most first. A graphic counts while
// it is enabled on an active object under an enabled root canvas, has raycastTarget set, contains the
// point, lies inside the clip of every RectMask2D over it, and no CanvasGroup over it lets rays through.
// Top-most means drawn last: canvases with a higher sorting order first (equal orders: later in the
// hierarchy first), then, inside a canvas, later siblings and children before their elders and parents.

#include "platform/math/Vector2.h"

#include <vector>

namespace platform {

class GameObject;
class Graphic;

/// One graphic under the point.
struct UiHit {
    /// The object the graphic is on.
    GameObject* object = nullptr;
    /// The graphic hit.
    Graphic* graphic = nullptr;
    /// The sorting order of its canvas.
    int sortingOrder = 0;
};

/// Queries of the UI under screen points.
class UiRaycast {
public:
    /// The graphics under the point (screen pixels), top-most first; pointers valid until objects change.
    static std::vector<UiHit> hitsAt(Vector2 screen);
    /// True when at least one graphic lies under the point.
    static bool anyAt(Vector2 screen);
};

} // namespace platform

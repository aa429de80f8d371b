#pragma once

// How the UI lays itself out: the screen mapping and the inherited state (clip, group alpha, raycast
// blocking, group interactability) of each element, computed top-down from its root canvas. The draw
// list, the ray cast and the rect queries share it. UI code only; game code never includes it.

#include "platform/math/Vector2.h"
#include "platform/ui/UiRect.h"

#include <optional>
#include <vector>

namespace platform {

class Canvas;
class GameObject;
class RectTransform;

namespace detail {

/// A 2D affine map: origin + xAxis * p.x + yAxis * p.y.
struct Affine2 {
    Vector2 origin{};
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};

    Vector2 apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Vector2 applyVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    /// This map after `inner`: p goes through inner first.
    Affine2 after(const Affine2& inner) const {
        return {apply(inner.origin), applyVector(inner.xAxis), applyVector(inner.yAxis)};
    }
    /// The point that maps to q; std::nullopt for a map squashed flat.
    std::optional<Vector2> inverseApply(Vector2 q) const;
};

/// One element as the UI sees it this moment.
struct UiNode {
    GameObject* object = nullptr;
    /// Null only for a canvas object that has no RectTransform.
    RectTransform* rect = nullptr;
    /// The root canvas it is laid out on; null outside any canvas.
    Canvas* canvas = nullptr;
    /// Element units (relative to the pivot) to screen pixels.
    Affine2 toScreen;
    /// The element's rect in its own units, relative to its pivot.
    UiRect localRect;
    /// Set when a RectMask2D at or above the element clips it to `clip` (screen pixels).
    bool clipped = false;
    UiRect clip;
    /// The product of the CanvasGroup alphas over it.
    float alpha = 1.0f;
    /// False when a CanvasGroup over it lets rays through.
    bool blocksRaycasts = true;
    /// False when a CanvasGroup over it makes its controls non-interactable.
    bool groupsInteractable = true;

    /// The rect's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    void corners(Vector2 out[4]) const;
    /// The smallest screen rect holding the corners.
    UiRect screenBounds() const;
    /// True when the screen point is inside the rect and inside the clip.
    bool hits(Vector2 screen) const;
};

/// The topmost enabled Canvas at or above the object, else the topmost disabled one; null when none.
Canvas* rootCanvasOf(const GameObject& object);
/// The node of an element, laid out through its parents whatever their active state; std::nullopt
/// when the object has no RectTransform and is no canvas. Without a canvas above, the topmost rect is
/// laid out against an empty parent at the screen's origin.
std::optional<UiNode> nodeOf(GameObject& object);
/// Enabled root canvases of the loaded scenes, active ones only, in draw order (bottom first): by
/// sorting order, then hierarchy order.
std::vector<Canvas*> liveCanvases();
/// Appends the canvas's node and those of its active descendants with a RectTransform, parents first
/// and siblings in order (draw order). A child without a RectTransform ends its branch.
void collectNodes(Canvas& canvas, std::vector<UiNode>& out);

} // namespace detail
} // namespace platform

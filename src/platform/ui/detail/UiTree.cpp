/*
 * Computes where UI elements land on the screen and what they inherit, passing one node per
 * element down from its canvas. Each child node starts from its parent's clip, alpha and group
 * flags, gets its own rect and screen map, and then applies its own groups and masks. A whole
 * canvas is collected by recursion over active children, while a single element is laid out by
 * first gathering its chain of parents and then replaying it from the top. Nothing is kept between
 * calls.
 */
#include "platform/ui/detail/UiTree.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// A disabled component is passed over, so a disabled group or mask acts as if it were absent.
template <class T>
T* enabledComponent(const GameObject& object) {
    for (T* c : object.getComponents<T>()) {
        if (c->enabled()) {
            return c;
        }
    }
    return nullptr;
}

// Groups and masks apply to their own object and everything below it.
void applyBranchState(UiNode& node) {
    if (const CanvasGroup* group = enabledComponent<CanvasGroup>(*node.object)) {
        // The reset comes before the group's own values are merged. With 0.5 inherited and 0.8
        // here, alpha becomes 0.4, or 0.8 when the parents are ignored.
        if (group->ignoreParentGroups) {
            node.alpha = 1.0f;
            node.blocksRaycasts = true;
            node.groupsInteractable = true;
        }
        node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.groupsInteractable = node.groupsInteractable && group->interactable;
    }
    if (enabledComponent<RectMask2D>(*node.object) != nullptr) {
        // Needs localRect and toScreen to be set already. The clip is an upright screen rect, so a
        // turned mask clips to its bounding box, which is larger than the mask itself.
        const UiRect own = node.screenBounds();
        node.clip = node.clipped ? UiRect::intersection(node.clip, own) : own;
        node.clipped = true;
    }
}

// The element's own placement in its parent's units: pivot at the anchor reference point plus the
// anchored position, then the Transform's turn and scale about the pivot.
UiNode layoutChild(const UiNode& parent, GameObject& object, RectTransform& rt) {
    UiNode node;
    node.object = &object;
    node.rect = &rt;
    node.canvas = parent.canvas;
    node.clipped = parent.clipped;
    node.clip = parent.clip;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    node.groupsInteractable = parent.groupsInteractable;

    // Example along x: a parent from -500 to 500, anchors 0 and 1, sizeDelta -40 and pivot 0.5
    // give a span of 1000, a size of 960, a localRect starting at -480 and a reference of 0. With
    // equal anchors the span is zero and sizeDelta alone is the size.
    const UiRect p = parent.localRect;
    const Vector2 spanMin = p.position() + Vector2::scale(p.size(), rt.anchorMin());
    const Vector2 spanMax = p.position() + Vector2::scale(p.size(), rt.anchorMax());
    const Vector2 size = (spanMax - spanMin) + rt.sizeDelta();
    const Vector2 pivot = rt.pivot();
    node.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vector2 reference = spanMin + Vector2::scale(spanMax - spanMin, pivot);

    const Transform& t = object.transform();
    const Vector3 s = t.localScale();
    // The scaled axes are turned in 3D and only their x and y are kept, so a turn about the x or y
    // axis shows as a flat foreshortening without perspective.
    const Vector3 x = t.localRotation() * Vector3{s.x, 0.0f, 0.0f};
    const Vector3 y = t.localRotation() * Vector3{0.0f, s.y, 0.0f};
    const Affine2 local{reference + rt.anchoredPosition(), {x.x, x.y}, {y.x, y.y}};
    node.toScreen = parent.toScreen.after(local);
    applyBranchState(node);
    return node;
}

UiNode canvasNode(Canvas& canvas) {
    canvas.syncTransform();
    UiNode node;
    node.object = &canvas.gameObject();
    node.rect = canvas.rectTransform();
    node.canvas = &canvas;
    const float s = canvas.scaleFactor();
    const Vector2 size = canvas.size();
    // The canvas rect is centred on its origin, which maps to the middle of the screen. With a
    // scale of 2, a canvas 540 wide and a screen 1080 wide, the left edge at -270 lands on pixel
    // 540 - 540 = 0.
    node.localRect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    node.toScreen = {{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f},
                     {s, 0.0f},
                     {0.0f, s}};
    applyBranchState(node);
    return node;
}

void collectBelow(const UiNode& parent, std::vector<UiNode>& out) {
    for (Transform* child : parent.object->transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeInHierarchy()) {
            continue;
        }
        RectTransform* rt = o.getComponent<RectTransform>();
        if (rt == nullptr) {
            continue;
        }
        out.push_back(layoutChild(parent, o, *rt));
        // Copied: push_back may move the vector's storage.
        const UiNode node = out.back();
        collectBelow(node, out);
    }
}

void findCanvases(GameObject& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    // An enabled canvas ends the search of its branch; a disabled one is passed over and the
    // search goes on below it.
    for (Canvas* c : o.getComponents<Canvas>()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
            return; // what lies below belongs to this canvas
        }
    }
    for (Transform* child : o.transform().children()) {
        findCanvases(child->gameObject(), out);
    }
}

} // namespace

std::optional<Vector2> Affine2::inverseApply(Vector2 q) const {
    // Solves the two equations by Cramer's rule. With axes (2, 0) and (0, 2) the determinant is 4,
    // and an offset of (10, 6) from the origin gives (5, 3). A zero scale on either axis makes the
    // determinant 0, so such an element is never hit.
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::fabs(det) < 1e-12f) {
        return std::nullopt;
    }
    const Vector2 d = q - origin;
    return Vector2{(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
}

void UiNode::corners(Vector2 out[4]) const {
    const Vector2 lo = localRect.min();
    const Vector2 hi = localRect.max();
    out[0] = toScreen.apply(lo);
    out[1] = toScreen.apply({lo.x, hi.y});
    out[2] = toScreen.apply(hi);
    out[3] = toScreen.apply({hi.x, lo.y});
}

UiRect UiNode::screenBounds() const {
    Vector2 c[4];
    corners(c);
    Vector2 lo = c[0];
    Vector2 hi = c[0];
    for (const Vector2& p : c) {
        lo = Vector2::min(lo, p);
        hi = Vector2::max(hi, p);
    }
    return UiRect::fromMinMax(lo, hi);
}

bool UiNode::hits(Vector2 screen) const {
    if (clipped && !clip.contains(screen)) {
        return false;
    }
    // The point is taken back into element units, so a turned or scaled rect is tested by its true
    // shape rather than its bounding box. A rect of negative width or height contains no point.
    const std::optional<Vector2> local = toScreen.inverseApply(screen);
    return local && localRect.contains(*local);
}

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* top = nullptr;
    Canvas* topEnabled = nullptr;
    // Walks all the way up, each find replacing the one before, so the last one kept is the
    // topmost.
    for (const GameObject* o = &object; o != nullptr; o = o->parentObject()) {
        for (Canvas* c : o->getComponents<Canvas>()) {
            top = c;
            if (c->enabled()) {
                topEnabled = c;
            }
        }
    }
    // A disabled canvas hands its tree to the enabled one below it, as the draw list sees it.
    return topEnabled != nullptr ? topEnabled : top;
}

std::optional<UiNode> nodeOf(GameObject& object) {
    Canvas* canvas = rootCanvasOf(object);
    std::vector<GameObject*> chain; // the object, then its parents up to the canvas or the topmost rect
    for (GameObject* o = &object; o != nullptr; o = o->parentObject()) {
        // Tested before the RectTransform check, so a canvas object without one still gets a node.
        // For the canvas object itself the chain stays empty and the canvas node is the answer.
        if (canvas != nullptr && o == &canvas->gameObject()) {
            break;
        }
        if (o->getComponent<RectTransform>() == nullptr) {
            if (o == &object) {
                return std::nullopt;
            }
            if (canvas != nullptr) {
                return std::nullopt; // a plain object between the canvas and the element breaks the layout
            }
            break;
        }
        chain.push_back(o);
    }
    UiNode node;
    if (canvas != nullptr) {
        node = canvasNode(*canvas);
    } else {
        // The chain holds at least the object here, since the first pass either pushes it or
        // returns. The empty parent has a zero rect and an identity map, so anchors add nothing
        // and sizeDelta alone gives the size of the topmost rect.
        node.object = chain.back()->parentObject(); // may be null: only the rect above matters
    }
    // Parents come first, because each layout reads the finished node of the one above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        node = layoutChild(node, **it, *(*it)->getComponent<RectTransform>());
    }
    return node;
}

std::vector<Canvas*> liveCanvases() {
    std::vector<Canvas*> canvases;
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        return canvases;
    }
    for (const Scene* scene : {&engine->activeScene(), &engine->persistentScene()}) {
        for (GameObject* root : engine->rootObjects(*scene)) {
            findCanvases(*root, canvases);
        }
    }
    // Equal sorting orders keep the order of gathering, so canvases of the persistent scene come
    // after those of the active scene and draw over them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void collectNodes(Canvas& canvas, std::vector<UiNode>& out) {
    out.push_back(canvasNode(canvas));
    const UiNode root = out.back();
    collectBelow(root, out);
}

} // namespace platform::detail

/*
 * Walks the live canvases and the nodes of each one backwards, because both lists come in draw
 * order, and passes each graphic that takes the point to a callback. The walk ends when the
 * callback returns false, so one query gathers the whole list while the other stops at its first
 * find. Layout is computed anew on each call.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/detail/UiTree.h"

namespace platform {
namespace {

// Calls `hit` for each graphic under the point, top-most first, until it returns false.
template <class Hit>
void castAt(Vector2 screen, Hit hit) {
    const std::vector<Canvas*> canvases = detail::liveCanvases();
    std::vector<detail::UiNode> nodes;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        nodes.clear();
        detail::collectNodes(**c, nodes);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            // Skips this node only: a child has its own node, and a CanvasGroup on it may ignore
            // the groups above.
            if (!n->blocksRaycasts || !n->hits(screen)) {
                continue;
            }
            const std::vector<Graphic*> graphics = n->object->getComponents<Graphic>();
            for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
                if ((*g)->raycastTarget && (*g)->isActiveAndEnabled() &&
                    !hit(UiHit{n->object, *g, (*c)->sortingOrder})) {
                    return;
                }
            }
        }
    }
}

} // namespace

std::vector<UiHit> UiRaycast::hitsAt(Vector2 screen) {
    std::vector<UiHit> hits;
    castAt(screen, [&](const UiHit& h) {
        hits.push_back(h);
        return true;
    });
    return hits;
}

bool UiRaycast::anyAt(Vector2 screen) {
    bool any = false;
    castAt(screen, [&](const UiHit&) {
        any = true;
        return false;
    });
    return any;
}

} // namespace platform

/*
 * Flattens the live canvases into draw items in two passes. The first collects the node tree of
 * each canvas and the tints that controls put on their target graphics; the second walks the same
 * trees in order and turns enabled graphics into items with screen geometry, final colour and
 * clipping. Separately, imageQuad takes a finished image item and works out the quad and texture
 * span to draw.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/detail/UiTree.h"

#include <cmath>
#include <unordered_map>

namespace platform {
namespace {

using TintMap = std::unordered_map<const Graphic*, Color>;

void fillItem(UiDrawItem& item, const Image& image) {
    item.kind = UiDrawKind::Image;
    item.sprite = image.sprite;
    item.imageType = image.type;
    item.preserveAspect = image.preserveAspect;
    item.fillMethod = image.fillMethod;
    item.fillOrigin = image.fillOrigin;
    item.fillAmount = image.fillAmount();
}

// Sizes are converted from canvas units to screen pixels: a font size of 14 at 2 pixels per unit
// becomes 28, and the best-fit limits scale alike.
void fillItem(UiDrawItem& item, const Text& text, float pixelsPerUnit) {
    item.kind = UiDrawKind::Text;
    item.text = text.text;
    item.fontSize = static_cast<float>(text.fontSize) * pixelsPerUnit;
    item.alignment = text.alignment;
    item.bold = text.bold;
    item.bestFit = text.bestFit;
    item.minFontSize = static_cast<float>(text.minFontSize) * pixelsPerUnit;
    item.maxFontSize = static_cast<float>(text.maxFontSize) * pixelsPerUnit;
}

void addItems(const detail::UiNode& node, int sortingOrder, const TintMap& tints, std::vector<UiDrawItem>& out) {
    for (Graphic* g : node.object->getComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) {
            continue;
        }
        UiDrawItem item;
        item.object = node.object;
        node.corners(item.corners.data());
        item.screenRect = node.screenBounds();
        item.pivot = node.rect != nullptr ? node.rect->pivot() : Vector2{0.5f, 0.5f};
        const auto tint = tints.find(g);
        // A graphic that no control targets is multiplied by white, which leaves its own colour as
        // it is.
        item.color = g->color * (tint != tints.end() ? tint->second : Color::white());
        // An item faded to alpha 0 still enters the list; dropping it is left to the renderer.
        item.color.a *= node.alpha * g->canvasAlpha();
        item.sortingOrder = sortingOrder;
        item.clipped = node.clipped;
        item.clipRect = node.clip;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            fillItem(item, *image);
        } else if (const auto* text = dynamic_cast<const Text*>(g)) {
            // Text grows with the element's height, which is what a font size measures.
            fillItem(item, *text, node.toScreen.yAxis.magnitude());
        } else {
            continue; // a graphic kind the renderer does not know
        }
        out.push_back(std::move(item));
    }
}

} // namespace

void UiDrawList::build(std::vector<UiDrawItem>& out) {
    out.clear();
    const std::vector<Canvas*> canvases = detail::liveCanvases();
    std::vector<std::vector<detail::UiNode>> trees(canvases.size());
    // Tints are gathered from the whole UI before the first item is made, because a control may
    // target a graphic that comes earlier in the order or sits on another canvas.
    TintMap tints;
    for (size_t i = 0; i < canvases.size(); ++i) {
        detail::collectNodes(*canvases[i], trees[i]);
        for (const detail::UiNode& node : trees[i]) {
            for (const Selectable* s : node.object->getComponents<Selectable>()) {
                if (const Graphic* target = s->targetGraphic.get()) {
                    // If two controls target the same graphic, the one visited last decides its
                    // tint.
                    tints[target] = s->currentTint();
                }
            }
        }
    }
    for (size_t i = 0; i < canvases.size(); ++i) {
        for (const detail::UiNode& node : trees[i]) {
            addItems(node, canvases[i]->sortingOrder, tints, out);
        }
    }
}

std::vector<UiDrawItem> UiDrawList::build() {
    std::vector<UiDrawItem> out;
    build(out);
    return out;
}

UiQuad imageQuad(const UiDrawItem& item, float spriteAspect) {
    // Work in fractions of the element's rect, then map onto its (possibly turned) corners.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    const Vector2 origin = item.corners[0];
    const Vector2 across = item.corners[3] - item.corners[0];
    const Vector2 up = item.corners[1] - item.corners[0];
    const float width = across.magnitude();
    const float height = up.magnitude();
    // An unknown aspect or a rect without area keeps the full rect, which also keeps the divisions
    // below away from zero.
    if (item.preserveAspect && spriteAspect > 0.0f && width > 0.0f && height > 0.0f) {
        // A sprite wider than the rect keeps the full width and loses height: aspect 2 in a 100 by
        // 100 rect gives h = 0.5, and a pivot y of 0.5 puts it at v 0.25 to 0.75.
        if (spriteAspect > width / height) {
            const float h = width / spriteAspect / height;
            v0 = (1.0f - h) * item.pivot.y;
            v1 = v0 + h;
        } else {
            const float w = height * spriteAspect / width;
            u0 = (1.0f - w) * item.pivot.x;
            u1 = u0 + w;
        }
    }
    float s0 = 0.0f;
    float t0 = 0.0f;
    float s1 = 1.0f;
    float t1 = 1.0f;
    // The rect and the texture span are cut by the same fraction, so the sprite is cropped rather
    // than squashed. With amount 0.25 from the far end of a full rect, u0 and s0 both become 0.75.
    // The cut applies to the span left by preserveAspect, so u 0.25 to 0.75 filled by half from
    // the start ends at 0.5.
    if (item.imageType == ImageType::Filled) {
        const float a = item.fillAmount;
        const bool fromStart = item.fillOrigin == FillOrigin::Start;
        if (item.fillMethod == FillMethod::Horizontal) {
            if (fromStart) {
                u1 = u0 + (u1 - u0) * a;
                s1 = a;
            } else {
                u0 = u1 - (u1 - u0) * a;
                s0 = 1.0f - a;
            }
        } else if (fromStart) {
            v1 = v0 + (v1 - v0) * a;
            t1 = a;
        } else {
            v0 = v1 - (v1 - v0) * a;
            t0 = 1.0f - a;
        }
    }
    const auto at = [&](float u, float v) { return origin + across * u + up * v; };
    return {{at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)}, {Vector2{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}}};
}

} // namespace platform

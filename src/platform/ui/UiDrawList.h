#pragma once

// What the UI puts on the screen this moment, as a flat list for the renderer: one item per graphic
// to draw, in draw order (the first item is drawn first, at the bottom). Built on demand from the
// scene; nothing is cached, so a build after any change sees it. Every position is in screen pixels
// (origin bottom-left, y up) and every size is already scaled by the canvas scaler and the elements'
// scales; colours carry the controls' tints and the CanvasGroup and canvas alphas.
//
//     for (const UiDrawItem& item : UiDrawList::build()) {
//         if (item.kind == UiDrawKind::Image) { UiQuad q = imageQuad(item, aspectOf(item.sprite)); ... }
//         else { ... draw item.text at item.fontSize in item.corners, placed by item.alignment ... }
//     }
//
// A renderer may skip items whose colour has alpha 0. Clipping (scroll views) is a screen rect per item.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <array>
#include <string>
#include <vector>

namespace platform {

class GameObject;

/// What an item draws.
enum class UiDrawKind { Image, Text };

/// One graphic to draw.
struct UiDrawItem {
    /// Which of the fields below apply.
    UiDrawKind kind = UiDrawKind::Image;
    /// The object drawn (for debugging and tests); valid until objects change.
    const GameObject* object = nullptr;
    /// The element's rect on the screen: bottom-left, top-left, top-right, bottom-right. A turned
    /// element has a turned quad.
    std::array<Vector2, 4> corners{};
    /// The smallest screen rect holding the corners (the rect itself when not turned).
    UiRect screenRect;
    /// The element's pivot, as fractions of its rect (preserveAspect places the sprite by it).
    Vector2 pivot{0.5f, 0.5f};
    /// The colour to draw in, tints and alphas applied.
    Color color = Color::white();
    /// The sorting order of its canvas.
    int sortingOrder = 0;
    /// True: draw only inside clipRect.
    bool clipped = false;
    /// Screen pixels; meaningful when clipped.
    UiRect clipRect;

    /// Images: the texture's name; empty for a plain colour.
    std::string sprite;
    /// Images: how it covers the rect.
    ImageType imageType = ImageType::Simple;
    /// Images: keep the sprite's shape (see imageQuad).
    bool preserveAspect = false;
    /// Images: the fill of a Filled image.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Images: the edge a Filled image grows from.
    FillOrigin fillOrigin = FillOrigin::Start;
    /// Images: the shown fraction of a Filled image, 0..1.
    float fillAmount = 1.0f;

    /// Texts: the string.
    std::string text;
    /// Texts: the size in screen pixels (the em size), after the canvas scaler and the scales.
    float fontSize = 0.0f;
    /// Texts: where the string sits in the rect.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Texts: the bold face.
    bool bold = false;
    /// Texts: fit the size between minFontSize and maxFontSize (screen pixels).
    bool bestFit = false;
    /// Texts: the smallest size best fit may pick, in screen pixels.
    float minFontSize = 0.0f;
    /// Texts: the largest size best fit may pick, in screen pixels.
    float maxFontSize = 0.0f;
};

/// A quad to draw with texture coordinates, corners in the order of UiDrawItem::corners.
struct UiQuad {
    /// Screen pixels.
    std::array<Vector2, 4> corners{};
    /// Texture coordinates of the corners, (0, 0) at the sprite's bottom-left.
    std::array<Vector2, 4> uv{};
};

/// The part of an image item to draw: the rect narrowed to the sprite's shape when preserveAspect and
/// `spriteAspect` (width / height) is known (> 0), placed by the pivot, then cut by the fill of a
/// Filled image. The uv span the drawn part of the sprite.
UiQuad imageQuad(const UiDrawItem& item, float spriteAspect = 0.0f);

/// Builds the draw list from the loaded scenes.
class UiDrawList {
public:
    /// Every graphic to draw now, in draw order.
    static std::vector<UiDrawItem> build();
    /// The same into `out` (cleared first), reusing its storage.
    static void build(std::vector<UiDrawItem>& out);
};

} // namespace platform

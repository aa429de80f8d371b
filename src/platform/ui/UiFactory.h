#pragma once

// Ready-made UI objects for scene builders: each call creates a named object (and, for composite
// controls, its named children) with a RectTransform laid out by a RectDef, the components filled
// from a definition struct whose defaults make a usable element. The returned component lives on the
// named object; everything is owned by the scene like any other object.
//
//     Canvas& canvas = ui::makeCanvas(scene, "MenuCanvas", {.referenceResolution = {1080, 1920}});
//     Image& panel = ui::makeImage(canvas.transform(), "titlepanel", RectDef::stretch(), {.color = pink});
//     Button& play = ui::makeButton(panel.transform(), "playbutton", RectDef::centered({480, 180}, {0, -300}),
//                                   {.image = {.sprite = "btn_play"}, .label = "Play"});
//     play.onClick.bind(menu, &scenemanage::playbutton);
//
// Children of composite controls, by name: a button's "Label"; a slider's "Background",
// "FillArea/Fill" and "HandleArea/Handle"; a toggle's "Background" and "Background/Checkmark"; a scroll
// view's "Viewport" (with a RectMask2D) and "Viewport/Content".

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {

class Button;
class Canvas;
class GameObject;
class Scene;
class ScrollRect;
class Toggle;
class Transform;

namespace ui {

/// A canvas scaled with the screen size.
struct CanvasDef {
    /// Higher draws on top.
    int sortingOrder = 0;
    /// The portrait phone layout the game's screens are drawn for.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
};

/// An Image's look.
struct ImageDef {
    /// Empty: a plain colour.
    std::string sprite;
    /// White unless set.
    Color color = Color::white();
    /// Simple unless set.
    ImageType type = ImageType::Simple;
    /// Keep the sprite's shape.
    bool preserveAspect = false;
    /// False lets presses through to what lies below.
    bool raycastTarget = true;
};

/// A Text's look.
struct TextDef {
    /// What it shows.
    std::string text;
    /// Canvas units.
    int fontSize = 40;
    /// Centred unless set.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Black unless set.
    Color color = Color::black();
    /// The bold face.
    bool bold = false;
    /// Fit the size to the rect (between 10 and the font size).
    bool bestFit = false;
};

/// A button: its image (the target graphic) and an optional label.
struct ButtonDef {
    /// The button's own image.
    ImageDef image;
    /// Not empty: a "Label" text child filling the button.
    std::string label;
    /// The label's font size in canvas units.
    int labelSize = 40;
    /// The label's colour.
    Color labelColor = Color::black();
    /// Play buttons of locked workshops start false.
    bool interactable = true;
};

/// A slider's range, value and looks.
struct SliderDef {
    /// The range's low end.
    float minValue = 0.0f;
    /// The range's high end.
    float maxValue = 1.0f;
    /// The value at start, set without calling handlers.
    float value = 0.0f;
    /// Round every value.
    bool wholeNumbers = false;
    /// Where the minimum is.
    SliderDirection direction = SliderDirection::LeftToRight;
    /// The whole bar, light grey unless set.
    ImageDef background{.color = Color{0.85f, 0.85f, 0.85f, 1.0f}};
    /// The part up to the value, green unless set.
    ImageDef fill{.color = Color{0.35f, 0.75f, 0.45f, 1.0f}};
    /// The knob, white unless set; the target graphic.
    ImageDef handle{};
    /// The handle's length along the slider, in canvas units; it spans the slider across.
    float handleLength = 40.0f;
};

/// A toggle's value and looks.
struct ToggleDef {
    /// The value at start, set without calling handlers.
    bool isOn = false;
    /// The box, the target graphic.
    ImageDef background{};
    /// The mark shown while on.
    ImageDef checkmark{.color = Color{0.2f, 0.6f, 0.3f, 1.0f}};
    /// Space between the background's edges and the checkmark, in canvas units.
    float checkmarkInset = 8.0f;
};

/// A scroll view's content and behaviour.
struct ScrollViewDef {
    /// The view's own image; a clear one still catches the drags.
    ImageDef background{.color = Color::clear()};
    /// The content's size; horizontal content hangs from the viewport's top-left corner.
    Vector2 contentSize{0.0f, 0.0f};
    /// Drags move the content along x.
    bool horizontal = true;
    /// Drags move the content along y.
    bool vertical = false;
    /// The content glides on after a release.
    bool inertia = false;
};

/// A root canvas object in the scene, with a CanvasScaler (ScaleWithScreenSize) and a RectTransform.
Canvas& makeCanvas(Scene& scene, std::string name, const CanvasDef& def = {});
/// The same under another object (a manager that survives scene loads).
Canvas& makeCanvas(Transform& parent, std::string name, const CanvasDef& def = {});
/// Adds a RectTransform to an object made otherwise (or reuses its own) and lays it out.
RectTransform& addRect(GameObject& object, const RectDef& rect);
/// An empty element: a group or a panel without a picture.
RectTransform& makeRect(Transform& parent, std::string name, const RectDef& rect);
/// An image element.
Image& makeImage(Transform& parent, std::string name, const RectDef& rect, const ImageDef& def = {});
/// A text element.
Text& makeText(Transform& parent, std::string name, const RectDef& rect, const TextDef& def = {});
/// A button with its image as target graphic and an optional label.
Button& makeButton(Transform& parent, std::string name, const RectDef& rect, const ButtonDef& def = {});
/// A slider with background, fill and handle.
Slider& makeSlider(Transform& parent, std::string name, const RectDef& rect, const SliderDef& def = {});
/// A toggle with background (target graphic) and checkmark.
Toggle& makeToggle(Transform& parent, std::string name, const RectDef& rect, const ToggleDef& def = {});
/// A scroll view with a clipping viewport and a content rect to fill.
ScrollRect& makeScrollView(Transform& parent, std::string name, const RectDef& rect, const ScrollViewDef& def = {});

} // namespace ui
} // namespace platform

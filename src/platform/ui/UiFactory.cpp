/*
 * Builds UI objects from plain definition structs and returns the main component of each. An
 * object is created under its parent, given its RectTransform, then its components, whose fields
 * are copied from the definition. Composite controls are assembled from the simpler makers and
 * then wired to their parts, with starting values applied once those parts are known. The scene
 * owns what is made, so the returned references last only as long as those objects.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <cassert>

namespace platform::ui {
namespace {

// The new object joins the parent's scene, so the parent must already belong to one.
GameObject& child(Transform& parent, std::string name) {
    Scene* scene = parent.gameObject().scene();
    assert(scene != nullptr && "a parent outside any scene");
    return *scene->createObject(std::move(name), &parent);
}

void applyImage(Image& image, const ImageDef& def) {
    image.sprite = def.sprite;
    image.color = def.color;
    image.type = def.type;
    image.preserveAspect = def.preserveAspect;
    image.raycastTarget = def.raycastTarget;
}

void applyText(Text& text, const TextDef& def) {
    text.text = def.text;
    text.fontSize = def.fontSize;
    text.alignment = def.alignment;
    text.color = def.color;
    text.bold = def.bold;
    text.bestFit = def.bestFit;
    // Best fit may shrink the text but not enlarge it past the requested size: a fontSize of 40
    // lets it choose from 10, the untouched default minimum, up to 40.
    text.maxFontSize = def.fontSize;
}

Canvas& fillCanvas(GameObject& object, const CanvasDef& def) {
    addRect(object, RectDef::centered({0.0f, 0.0f}));
    Canvas* canvas = object.addComponent<Canvas>();
    canvas->sortingOrder = def.sortingOrder;
    CanvasScaler* scaler = object.addComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = def.referenceResolution;
    scaler->matchWidthOrHeight = def.matchWidthOrHeight;
    // Comes after the scaler is filled in, because the canvas's Transform carries the scale factor
    // that the reference resolution and match settings decide.
    canvas->syncTransform();
    return *canvas;
}

} // namespace

Canvas& makeCanvas(Scene& scene, std::string name, const CanvasDef& def) {
    return fillCanvas(*scene.createObject(std::move(name)), def);
}

Canvas& makeCanvas(Transform& parent, std::string name, const CanvasDef& def) {
    return fillCanvas(child(parent, std::move(name)), def);
}

RectTransform& addRect(GameObject& object, const RectDef& rect) {
    // An existing RectTransform is laid out again rather than joined by a second one, so this can
    // also be called on an object that already has a rect.
    RectTransform* rt = object.getComponent<RectTransform>();
    if (rt == nullptr) {
        rt = object.addComponent<RectTransform>();
    }
    rt->apply(rect);
    return *rt;
}

RectTransform& makeRect(Transform& parent, std::string name, const RectDef& rect) {
    return addRect(child(parent, std::move(name)), rect);
}

Image& makeImage(Transform& parent, std::string name, const RectDef& rect, const ImageDef& def) {
    GameObject& o = child(parent, std::move(name));
    addRect(o, rect);
    Image* image = o.addComponent<Image>();
    applyImage(*image, def);
    return *image;
}

Text& makeText(Transform& parent, std::string name, const RectDef& rect, const TextDef& def) {
    GameObject& o = child(parent, std::move(name));
    addRect(o, rect);
    Text* text = o.addComponent<Text>();
    applyText(*text, def);
    return *text;
}

Button& makeButton(Transform& parent, std::string name, const RectDef& rect, const ButtonDef& def) {
    Image& image = makeImage(parent, std::move(name), rect, def.image);
    GameObject& o = image.gameObject();
    Button* button = o.addComponent<Button>();
    // The button shares its object with the image, so the picture that fills its rect is also the
    // one it tints.
    button->targetGraphic = &image;
    button->interactable = def.interactable;
    // An empty label creates no child object at all, so code looking for "Label" must allow for
    // its absence.
    if (!def.label.empty()) {
        makeText(o.transform(), "Label", RectDef::stretch(),
                 {.text = def.label, .fontSize = def.labelSize, .color = def.labelColor});
    }
    return *button;
}

Slider& makeSlider(Transform& parent, std::string name, const RectDef& rect, const SliderDef& def) {
    GameObject& o = child(parent, std::move(name));
    addRect(o, rect);
    const bool horizontal =
        def.direction == SliderDirection::LeftToRight || def.direction == SliderDirection::RightToLeft;
    // Siblings draw in the order they are made, so background, fill and handle must be created in
    // this order for the handle to end up on top.
    makeImage(o.transform(), "Background", RectDef::stretch(), def.background);
    RectTransform& fillArea = makeRect(o.transform(), "FillArea", RectDef::stretch());
    Image& fill = makeImage(fillArea.transform(), "Fill", RectDef::stretch(), def.fill);
    // The handle's centre travels between the ends less half its length, so it never overhangs them.
    const float half = def.handleLength * 0.5f;
    // With a handle length of 40 on a slider 300 long, each end is inset by 20 and the centre
    // travels over the 260 between.
    RectTransform& handleArea =
        makeRect(o.transform(), "HandleArea",
                 horizontal ? RectDef::stretch(half, 0, half, 0) : RectDef::stretch(0, half, 0, half));
    // Spans the slider across; the slider writes its anchors along the axis.
    RectDef knob = RectDef::stretch();
    knob.size = horizontal ? Vector2{def.handleLength, 0} : Vector2{0, def.handleLength};
    Image& handle = makeImage(handleArea.transform(), "Handle", knob, def.handle);
    Slider* slider = o.addComponent<Slider>();
    slider->direction = def.direction;
    slider->fillRect = fill.rectTransform();
    slider->handleRect = handle.rectTransform();
    slider->targetGraphic = &handle;
    // The range has to be in place before the value, which is clamped into it: a value of 5 meant
    // for 0 to 10 would be cut to 1 under the default maximum. No handler is bound yet, so a clamp
    // on the way reaches nobody.
    slider->setWholeNumbers(def.wholeNumbers);
    slider->setMinValue(def.minValue);
    slider->setMaxValue(def.maxValue);
    slider->setValueWithoutNotify(def.value);
    // The rects were assigned after the component was added, and a starting value equal to the one
    // already held is no change, so the anchors are written here explicitly.
    slider->refreshVisuals();
    return *slider;
}

Toggle& makeToggle(Transform& parent, std::string name, const RectDef& rect, const ToggleDef& def) {
    GameObject& o = child(parent, std::move(name));
    addRect(o, rect);
    Image& background = makeImage(o.transform(), "Background", RectDef::stretch(), def.background);
    const float inset = def.checkmarkInset;
    // Being a child of the background, the checkmark draws over it and moves with it; an inset of
    // 10 in a 60 by 60 box leaves it 40 by 40.
    Image& checkmark =
        makeImage(background.transform(), "Checkmark", RectDef::stretch(inset, inset, inset, inset), def.checkmark);
    Toggle* toggle = o.addComponent<Toggle>();
    toggle->targetGraphic = &background;
    toggle->graphic = &checkmark;
    // Must follow the assignment of graphic, since the checkmark is only updated through it. The
    // call matters even for a toggle that starts off: the value is unchanged, but this is what
    // hides the checkmark.
    toggle->setIsOnWithoutNotify(def.isOn);
    return *toggle;
}

ScrollRect& makeScrollView(Transform& parent, std::string name, const RectDef& rect, const ScrollViewDef& def) {
    Image& background = makeImage(parent, std::move(name), rect, def.background);
    GameObject& o = background.gameObject();
    RectTransform& viewport = makeRect(o.transform(), "Viewport", RectDef::stretch());
    // The mask sits on the viewport, above the content in the tree, so the content is clipped
    // while the background outside the viewport's branch is not.
    viewport.gameObject().addComponent<RectMask2D>();
    // Content hangs from the viewport's top-left corner. With horizontal scrolling it takes both
    // sizes; otherwise it is anchored to both sides and follows the viewport's width, so a
    // contentSize of 800 by 2000 contributes only the 2000.
    const RectDef contentRect = def.horizontal
                                    ? RectDef::at({0.0f, 1.0f}, def.contentSize)
                                    : RectDef{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, def.contentSize.y}, {}};
    RectTransform& content = makeRect(viewport.transform(), "Content", contentRect);
    ScrollRect* scroll = o.addComponent<ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &viewport;
    scroll->horizontal = def.horizontal;
    scroll->vertical = def.vertical;
    scroll->inertia = def.inertia;
    return *scroll;
}

} // namespace platform::ui

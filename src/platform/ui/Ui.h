#pragma once

// The UI: flat screen-space panels, pictures, texts and controls drawn over the 3D scene, pressed with
// the pointer. This header includes the whole module.
//
// What it is. A UI element is a GameObject with a RectTransform (its rect, laid out by anchors, pivot,
// size and offsets against its parent's rect) below a Canvas (the whole screen, scaled for a reference
// resolution by a CanvasScaler). Graphics draw in the rect: Image (a sprite or a plain colour, with a
// fill for bars) and Text. Controls react to the pointer: Button (onClick), Slider (a value in a range,
// onValueChanged), Toggle (isOn, onValueChanged) and ScrollRect (content dragged inside a viewport).
// CanvasGroup fades, disables or lets rays through a branch; RectMask2D clips one.
//
// Transform. An element's Transform is its Transform as for any object: the x and y of its local
// position are the element's anchored position (in parent canvas units), its local scale scales it about
// the pivot and its local rotation turns it. So the game's tweens of local position, scale and rotation
// move UI as they move anything; world-space tweens move it by screen pixels (the canvas keeps its
// Transform at the screen's centre scaled by its factor). Re-parent UI with worldPositionStays = false
// and lay it out afresh, since its world position is not its place on the screen.
//
// How a builder makes a panel with a button (UiFactory.h makes every object with its RectTransform):
//
//     Canvas& canvas = ui::makeCanvas(scene, "MenuCanvas", {.referenceResolution = {1080, 1920}});
//     Image& panel = ui::makeImage(canvas.transform(), "titlepanel", RectDef::stretch(), {.sprite = "bg"});
//     Button& play = ui::makeButton(panel.transform(), "playbutton", RectDef::centered({480, 180}, {0, -300}),
//                                   {.image = {.sprite = "btn_play"}, .label = "Play", .interactable = false});
//     play.onClick.bind(menu, &scenemanage::playbutton);   // handlers run in the order bound
//
// Objects can equally be made by hand: addComponent<RectTransform>() and apply(RectDef), then the
// graphics and controls, filling their fields (a Button's targetGraphic is the image it tints).
//
// Who owns what. The scene owns the objects and so every UI component; controls refer to their parts
// (target graphic, fill, handle, checkmark, content) through Ref, and handler bindings hold their
// targets weakly. The program owns one EventSystem (an engine subsystem) and adds it to the engine; it
// registers the UI with the scenario runner's registries while it lives. Nothing else is kept: layout,
// the ray cast and the draw list are computed on demand from the objects, so any change shows at once.
//
// When things happen in the frame. The EventSystem delivers the pointer in the afterUpdate phase (after
// update, delayed calls and routines, before tweens): press, release and click, hover, drag. A click is
// a press and a release over the same control; a non-interactable control swallows it. Handlers run
// there, on the main thread; a scene they load takes over at the start of the next frame.
// ScrollRect settles its content in lateUpdate. The renderer asks UiDrawList for the flat draw list in
// its render phase. The pointer-over-UI test (EventSystem::isPointerOverUI) and UiRaycast may be
// asked at any time and see the UI as it is then.
//
// Drawing order. Canvases by sorting order, then hierarchy order; inside a canvas parents before
// children and siblings in order, so later siblings are on top; the UI ray cast takes the reverse.

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiRunnerQueries.h"

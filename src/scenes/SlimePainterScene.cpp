#include "scenes/SlimePainterScene.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/SlimePaintInput.h"
#include "activities/SlimePaintPalette.h"
#include "activities/SlimePainter.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMeshes.h"
#include "assets/SpriteLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "scenes/SlimeStage.h"

#include <array>
#include <memory>
#include <string>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::RectDef;
using platform::Transform;
using platform::Vector3;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// As the slime player frames its slime: from the front, 40 degrees down, the dome filling about three
// quarters of a portrait screen's width, clear of the bar above and the swatches below.
constexpr Vector3 kCameraPosition{0.0f, 1.55f, -1.72f};
constexpr float kCameraTilt = 40.0f;
constexpr float kCameraFieldOfView = 60.0f;

struct Swatch {
    const char* name;
    Color color;
};
// Saturated accents that show on every finished slime; the order is the palette's handlers' order.
constexpr std::array<Swatch, 5> kSwatches = {{
    {"swatchpink", {1.0f, 0.3f, 0.62f, 1.0f}},
    {"swatchblue", {0.25f, 0.58f, 1.0f, 1.0f}},
    {"swatchyellow", {1.0f, 0.84f, 0.18f, 1.0f}},
    {"swatchgreen", {0.3f, 0.84f, 0.42f, 1.0f}},
    {"swatchpurple", {0.62f, 0.35f, 0.95f, 1.0f}},
}};
constexpr auto kHandlers =
    std::array{&SlimePaintPalette::swatchpink, &SlimePaintPalette::swatchblue, &SlimePaintPalette::swatchyellow,
               &SlimePaintPalette::swatchgreen, &SlimePaintPalette::swatchpurple};

// Canvas units (1080 x 1920 reference; half that in pixels on 540 x 960): every control at least 192
// units, 96 pixels, across.
constexpr float kSwatchSize = 192.0f;
constexpr float kSwatchPitch = 206.0f;
constexpr float kSwatchPaint = 150.0f;
constexpr float kTrayHeight = 236.0f;
constexpr Vector3 kTopButton{220.0f, 200.0f, 0.0f};
constexpr Color kTray{1.0f, 1.0f, 1.0f, 0.72f};

// Paint pots at the back of the table, as (x, z) and the paint's swatch.
struct Pot {
    float x, z;
    int swatch;
};
constexpr Pot kPots[] = {{-0.66f, 0.72f, 1}, {0.66f, 0.74f, 0}, {0.34f, 1.08f, 2}};

// The chosen slime's look with its colour moved into the vertex colours: the same slime, on which paint
// shows as itself instead of multiplied by the body colour.
MaterialPtr paintableCopy(const MaterialPtr& chosen, Color& base) {
    if (chosen == nullptr) {
        // No slime material could be found (the library logged it): a plain white jelly still paints.
        base = Color::white();
        return platform::makeMaterial("slime painter fallback", platform::ShaderKind::Slime);
    }
    auto copy = std::make_shared<platform::Material>(*chosen);
    copy->setName(chosen->name() + " (painted)");
    base = chosen->color();
    copy->setColor(Color::white());
    return copy;
}

SlimePainter* buildWorld(platform::Scene& scene, GameObject& activity) {
    Transform& root = activity.transform();
    stage::buildRoom(scene, root);
    const stage::Shadows shadows = stage::makeShadows();

    stage::addShadow(scene, "slime shadow", root, shadows, 0.0f, 0.02f, 1.3f);
    Color base;
    const MaterialPtr material = paintableCopy(stage::chosenSlime(), base);
    GameObject* slime = stage::makeDentableSlime(scene, "slime", root, assets::makeSlimeDome(), material);
    table::addSquishHaptics(*slime);
    // The painter is added after the filter, so it wakes with the rest shape and fills the base colour.
    auto* painter = slime->addComponent<SlimePainter>();
    painter->setBaseColor(base);
    painter->clearAll();

    const assets::TubDef potDef{.radius = 0.13f, .height = 0.1f, .wall = 0.02f};
    const platform::MeshPtr pot = assets::makeSlimeTub(potDef);
    const platform::MeshPtr paint = assets::makeTubSlime(potDef);
    const MaterialPtr plastic = stage::litMaterial("paint pot plastic", Color::white(), 0.45f, 30.0f, 0.2f);
    int number = 1;
    for (const Pot& p : kPots) {
        const std::string name = "paint pot " + std::to_string(number++);
        stage::addShadow(scene, name + " shadow", root, shadows, p.x, p.z, 0.36f);
        GameObject* tub = stage::makeMeshObject(scene, name, &root, pot, plastic);
        tub->transform().setLocalPosition({p.x, 0.0f, p.z});
        const Color colour = kSwatches[static_cast<std::size_t>(p.swatch)].color;
        stage::makeMeshObject(scene, name + " paint", &tub->transform(), paint,
                              stage::litMaterial(name + " paint", colour, 0.7f, 60.0f, 0.2f));
    }
    return painter;
}

// A label in the menu's thick ink, over the whole of `parent`.
void addLabel(Transform& parent, std::string text) {
    platform::Text& label = ui::makeText(parent, "Label", RectDef::stretch(), style::text(std::move(text), 44));
    label.raycastTarget = false;
}

SlimePaintPalette& buildControls(platform::Transform& canvas) {
    Transform& safe = style::safeArea(canvas, "paintsafearea");

    // The swatches on a soft tray along the bottom edge.
    platform::Image& tray = ui::makeImage(
        safe, "palette", RectDef::at({0.5f, 0.0f}, {1060.0f, kTrayHeight}, {0.0f, 10.0f}), style::panel(kTray));
    SlimePaintPalette& palette = *tray.gameObject().addComponent<SlimePaintPalette>();
    const float left = -kSwatchPitch * static_cast<float>(kSwatches.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const Swatch& s = kSwatches[i];
        // The button is the white ring; the paint is a disc inside it that lets presses through.
        platform::Button& button = ui::makeButton(
            tray.transform(), s.name,
            RectDef::centered({kSwatchSize, kSwatchSize}, {left + kSwatchPitch * static_cast<float>(i), 0.0f}),
            {.image = {.sprite = std::string(assets::sprites::kCircle)}});
        ui::makeImage(button.transform(), std::string(s.name) + " paint",
                      RectDef::centered({kSwatchPaint, kSwatchPaint}),
                      {.sprite = std::string(assets::sprites::kCircle), .color = s.color, .raycastTarget = false});
        button.onClick.bind(&palette, kHandlers[i]);
        palette.swatches.emplace_back(&button.gameObject());
        palette.swatchRings.emplace_back(button.gameObject().getComponent<platform::Image>());
        palette.swatchColors.push_back(s.color);
    }

    // The hand and clear-all at the top right, level with the back button.
    platform::Button& hand =
        ui::makeButton(safe, "handtool", RectDef::at({1.0f, 1.0f}, {kTopButton.x, kTopButton.y}, {-300.0f, -30.0f}),
                       {.image = style::panel(Color::white())});
    platform::Image& face = ui::makeImage(hand.transform(), "handtool face", RectDef::stretch(14, 14, 14, 14),
                                          style::panel(style::kRainbow, false));
    addLabel(face.transform(), "Squish");
    hand.onClick.bind(&palette, &SlimePaintPalette::handtool);
    palette.handbutton = &hand.gameObject();
    palette.handRing = hand.gameObject().getComponent<platform::Image>();

    platform::Button& clear =
        ui::makeButton(safe, "clearall", RectDef::at({1.0f, 1.0f}, {kTopButton.x, kTopButton.y}, {-40.0f, -30.0f}),
                       style::button(style::kCoral, "Clear", 52));
    clear.onClick.bind(&palette, &SlimePaintPalette::clearall);
    return palette;
}

} // namespace

void buildSlimePainter(platform::Scene& scene) {
    GameObject* camera = stage::makeMainCamera(scene, kCameraPosition, kCameraTilt, kCameraFieldOfView);
    auto* squish = camera->addComponent<MeshDeformerInput>();
    squish->force = table::kPressForce;
    // The scene opens with a swatch chosen (the palette picks one at start): the finger paints.
    squish->setEnabled(false);
    auto* brush = camera->addComponent<SlimePaintInput>();
    stage::addLights(scene);

    GameObject* activity = scene.createObject("activity");
    SlimePainter* painter = buildWorld(scene, *activity);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    SlimePaintPalette& palette = buildControls(canvas.transform());
    palette.painter = painter;
    palette.paintInput = brush;
    palette.squishInput = squish;
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime

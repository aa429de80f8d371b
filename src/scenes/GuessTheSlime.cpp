#include "scenes/GuessTheSlime.h"

#include "activities/GuessCrunchSlime_Tesk.h"
#include "activities/Tesk_MeshDeformer.h"
#include "activities/Tesk_MeshDeformerInput.h"
#include "assets/CoveredSlime.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/SlimeMeshes.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"

#include <string>
#include <vector>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::ShaderKind;
using platform::Transform;
using platform::Vector3;
using table::addShadow;
using table::litMaterial;
using table::makeMeshObject;

namespace {

// Looking down at the four slimes from the front at 52 degrees, so the back pair shows over the front pair.
constexpr Vector3 kCameraPosition{0.0f, 1.95f, -1.75f};
constexpr float kCameraTilt = 50.0f;
constexpr float kCameraFieldOfView = 60.0f;
constexpr Color kBackground{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kWallTop{0.93f, 0.82f, 1.0f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.88f, 0.93f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};
constexpr table::WallGlow kGlows[] = {
    {-1.0f, 0.6f, 0.5f}, {-0.3f, 0.85f, 0.35f}, {0.45f, 0.65f, 0.55f}, {1.1f, 0.85f, 0.4f}};
// Wide enough that the table's sides stay out of a landscape window's view, as in the slime player.
constexpr float kTableWidth = 8.0f;

// The slimes, as (x, z) on the table: slime index 0 and 1 at the front, 2 and 3 behind.
struct Place {
    float x, z;
};
constexpr Place kSlimes[] = {{-0.35f, -0.4f}, {0.35f, -0.4f}, {-0.35f, 0.36f}, {0.35f, 0.36f}};
// A dome 0.62 across and 0.17 tall: four fit side by side on a phone's width.
constexpr float kSlimeScale = 0.62f;
// The dome's grid, coarser than the slime player's: four of them are dented in turn, never all at once.
constexpr int kDomeResolution = 64;
// Where the dish with the slime to find sits: behind the four, in the middle.
constexpr Place kHint{0.0f, 0.98f};
// Seconds of crunching before the slime inside shows.
constexpr float kColorAppearTime = 3.0f;

// The colours a revealed slime can get: the finished slimes of numbers 1 to 4, so whichever slime the
// child chose can turn up.
std::vector<MaterialPtr> finishedSlimes() {
    return {assets::finishedSlime(1), assets::finishedSlime(2), assets::finishedSlime(3), assets::finishedSlime(4)};
}

// One covered slime: the dome that can be dented, and its shell of pieces named for the controller.
void buildCoveredSlime(platform::Scene& scene, Transform& root, int index, const MeshPtr& dome,
                       const std::vector<MeshPtr>& pieceMeshes, const MaterialPtr& pieceMaterial,
                       GuessCrunchSlime_Tesk& game, Tesk_MeshDeformerInput& input, const MeshPtr& disc,
                       const MaterialPtr& shadow) {
    const Place place = kSlimes[index];
    const std::string number = std::to_string(index + 1);
    addShadow(scene, "slime" + number + " shadow", root, disc, shadow, place.x, place.z, kSlimeScale * 1.3f);

    GameObject* holder = scene.createObject("slime" + number + " place", &root);
    holder->transform().setLocalPosition({place.x, 0.0f, place.z});
    holder->transform().setLocalScale(Vector3::one() * kSlimeScale);
    // Until revealed the slime inside is plain milky slime, no colour a guess could match.
    GameObject* slime = table::makeDentableSlime(scene, "slime" + number, holder->transform(), dome,
                                                 assets::slimeMaterial(assets::kWorkshopSlime));
    slime->addComponent<Tesk_MeshDeformer>();
    game.slimes.emplace_back(slime);

    GameObject* cover = scene.createObject("cover" + number, &root);
    cover->transform().setLocalPosition({place.x, 0.0f, place.z});
    cover->transform().setLocalScale(Vector3::one() * kSlimeScale);
    Fractures record;
    const std::string pieceName = "Part" + number + "Fractures";
    for (const assets::CoverPiece& p : assets::coverPieces()) {
        GameObject* piece = makeMeshObject(scene, pieceName, &cover->transform(), pieceMeshes[p.seed], pieceMaterial);
        piece->setTag("Pop");
        piece->transform().setLocalPosition(p.position);
        piece->transform().setLocalEulerAngles(p.euler);
        piece->transform().setLocalScale(Vector3::one() * p.size);
        auto* box = piece->addComponent<platform::BoxCollider>();
        box->setCenter({0.0f, 0.25f, 0.0f});
        box->setSize({1.1f, 0.5f, 1.1f});
        record.fracture.emplace_back(piece);
        input.fracturematerial.emplace_back(piece);
    }
    game.fractures.push_back(std::move(record));
}

// The dish behind the slimes holding the slime of number `number` (1..4), hidden until the game shows it.
GameObject* buildHint(platform::Scene& scene, Transform& root, int number, const MeshPtr& dish,
                      const MaterialPtr& dishMaterial, const MeshPtr& dome) {
    GameObject* hint = scene.createObject("hint" + std::to_string(number), &root);
    hint->transform().setLocalPosition({kHint.x, 0.0f, kHint.z});
    makeMeshObject(scene, "hint" + std::to_string(number) + " dish", &hint->transform(), dish, dishMaterial);
    GameObject* blob = makeMeshObject(scene, "hint" + std::to_string(number) + " slime", &hint->transform(), dome,
                                      assets::finishedSlime(number));
    blob->transform().setLocalPosition({0.0f, 0.025f, 0.0f});
    blob->transform().setLocalScale(Vector3::one() * 0.3f);
    hint->setActive(false);
    return hint;
}

void buildWorld(platform::Scene& scene, GameObject& activity, GuessCrunchSlime_Tesk& game,
                Tesk_MeshDeformerInput& input) {
    Transform& root = activity.transform();
    const MeshPtr disc = assets::makeContactShadow();
    const MaterialPtr shadow = platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow);
    table::addBackdrop(scene, root, {.top = kWallTop, .bottom = kWallBottom, .z = 1.9f, .glows = kGlows}, disc);
    table::addWoodTable(scene, root, kTableWidth, 3.8f, 0.3f);

    const MeshPtr dome = assets::makeSlimeDome({.resolution = kDomeResolution});
    std::vector<MeshPtr> pieceMeshes;
    constexpr int kShapes = 6;
    for (int seed = 0; seed < kShapes; ++seed) {
        pieceMeshes.push_back(assets::makeSlimePiece(static_cast<std::uint32_t>(seed + 11), 1.0f));
    }
    // The shells' own colour, kept when the chosen slime has no number of its own.
    const MaterialPtr pieceMaterial = assets::slimeMaterial(assets::kCrunchSlime);
    for (int index = 0; index < 4; ++index) {
        buildCoveredSlime(scene, root, index, dome, pieceMeshes, pieceMaterial, game, input, disc, shadow);
    }

    const assets::TubDef dishDef{.radius = 0.2f, .height = 0.07f, .wall = 0.03f};
    const MeshPtr dish = assets::makeSlimeTub(dishDef);
    const MaterialPtr dishMaterial = litMaterial("hint dish", {1.0f, 0.85f, 0.55f, 1.0f}, 0.5f, 30.0f, 0.25f);
    addShadow(scene, "hint shadow", root, disc, shadow, kHint.x, kHint.z, 0.5f);
    for (int number = 1; number <= 4; ++number) {
        game.HINTS.emplace_back(buildHint(scene, root, number, dish, dishMaterial, dome));
    }

    GameObject* burst = scene.createObject("confetti", &root);
    burst->transform().setLocalPosition({0.0f, 0.75f, -0.1f});
    auto* confetti = burst->addComponent<platform::ParticleSystem>();
    platform::configureConfetti(*confetti);
    // Slower and thicker than the preset's: the whole burst stays over the table the camera sees, and
    // rains down onto the slimes.
    confetti->settings.startSpeed = {1.0f, 2.2f};
    confetti->settings.startSize = {0.035f, 0.07f};
    confetti->settings.bursts = {{0, 160}};
    confetti->settings.gravityModifier = 0.25f;
    game.confetti = confetti;
}

void buildGameUi(platform::Canvas& canvas, GuessCrunchSlime_Tesk& game) {
    namespace ui = platform::ui;
    namespace style = menu_style;
    using platform::RectDef;
    Transform& c = canvas.transform();
    ui::makeText(c, "hinttext", RectDef::at({0.5f, 1.0f}, {900, 120}, {0, -300}),
                 {.text = "Find this slime!", .fontSize = 64, .color = style::kInk, .bold = true});
    platform::Button& retry = ui::makeButton(c, "retrybtn", RectDef::centered({560, 200}, {0, -120}),
                                             style::button(style::kGo, "Try again", 64));
    retry.onClick.bind(&game, &GuessCrunchSlime_Tesk::retrybutton);
    retry.gameObject().setActive(false);
    game.retrybtn = &retry.gameObject();
}

platform::AudioSource* makeSource(platform::Scene& scene, GameObject& owner, std::string name, const char* clip) {
    auto* source = scene.createObject(std::move(name), &owner.transform())->addComponent<platform::AudioSource>();
    source->setClip(platform::AudioClips::find(clip));
    return source;
}

} // namespace

void buildGuessTheSlime(platform::Scene& scene) {
    GameObject* camera = table::makeMainCamera(scene, kCameraPosition, kCameraTilt, kCameraFieldOfView, kBackground);
    // The input is made before the world so the world can list the pieces it colours; its awake (which
    // colours them) runs when the scene is built, after the builder has filled that list.
    auto* input = camera->addComponent<Tesk_MeshDeformerInput>();
    input->force = table::kPressForce;
    input->fracturematerials = assets::fractureMaterials();
    input->slime = makeSource(scene, *camera, "slime sound", "slime");
    input->crunch = makeSource(scene, *camera, "crunch sound", "crusher1");

    table::addTableLights(scene);

    GameObject* activity = scene.createObject("activity");
    auto* game = scene.createObject("GuessCrunchSlime", &activity->transform())->addComponent<GuessCrunchSlime_Tesk>();
    game->cameradeform = camera;
    game->singletouch = true;
    game->colorAppearTime = kColorAppearTime;
    game->materialsToAssign = finishedSlimes();
    game->defaultmaterial = assets::finishedSlime(1);
    game->defaulthint = 0;
    buildWorld(scene, *activity, *game, *input);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    buildGameUi(canvas, *game);
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime

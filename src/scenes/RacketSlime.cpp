#include "scenes/RacketSlime.h"

#include "activities/FollowFinger.h"
#include "activities/racketcontrols.h"
#include "assets/LatheMesh.h"
#include "assets/PlayProps.h"
#include "assets/SlimeMeshes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayStage.h"
#include "scenes/PlayTable.h"

#include <memory>
#include <vector>

namespace slime {

using platform::AnimationClip;
using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::RectDef;
using platform::Vector3;
namespace stage = play_stage;
namespace style = menu_style;
namespace ui = platform::ui;

namespace {

constexpr Color kWallTop{0.8f, 1.0f, 0.86f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.95f, 0.78f, 1.0f};
constexpr Color kRacketFace{1.0f, 0.45f, 0.55f, 1.0f};
constexpr Color kArrow{1.0f, 0.62f, 0.2f, 1.0f};
constexpr float kDomeHeight = 0.28f;
// The racket's own units are centimetres, so the piece's local heights -12 and -10 lie 12 and 10 cm
// under the racket's origin; its face's underside is 4 cm under the origin.
constexpr float kRacketScale = 0.01f;
constexpr float kFaceUnder = -4.0f;
// Where the racket waits, and how low the finger can bring it (its trigger then reaches into the slime).
constexpr float kRacketRest = 0.8f;
constexpr float kRacketLowest = 0.4f;
constexpr float kRacketZ = -0.05f;
constexpr float kRacketTip = 16.0f;

// The slap: the dome squashes and springs back while the strand stretches up after the racket and
// falls back.
std::shared_ptr<const AnimationClip> slapState() {
    auto clip = std::make_shared<AnimationClip>("slimeanim");
    clip->scaleKey("slime body", 0.0f, Vector3::one())
        .scaleKey("slime body", 0.1f, {1.12f, 0.76f, 1.12f}, Ease::OutQuad)
        .scaleKey("slime body", 0.35f, {0.94f, 1.1f, 0.94f}, Ease::InOutQuad)
        .scaleKey("slime body", 0.6f, {1.04f, 0.96f, 1.04f}, Ease::InOutQuad)
        .scaleKey("slime body", 0.9f, Vector3::one(), Ease::InOutQuad);
    clip->blendShapeKey("slimeblend", 0, 0.0f, 0.0f)
        .blendShapeKey("slimeblend", 0, 0.35f, 100.0f, Ease::OutQuad)
        .blendShapeKey("slimeblend", 0, 0.8f, 70.0f, Ease::InOutQuad)
        .blendShapeKey("slimeblend", 0, 1.5f, 0.0f, Ease::InOutQuad);
    return clip;
}

// A fat arrow pointing down, 0.2 long, its tip at the origin.
platform::MeshPtr makeArrow() {
    std::vector<assets::ProfilePoint> profile;
    profile.push_back({{0.0f, 0.0f}});
    profile.push_back({{0.07f, 0.09f}, true, kArrow});
    profile.push_back({{0.035f, 0.09f}, true, kArrow});
    profile.push_back({{0.035f, 0.2f}, true, kArrow});
    profile.push_back({{0.0f, 0.2f}, false, kArrow});
    for (assets::ProfilePoint& p : profile) {
        p.color = kArrow;
    }
    return assets::makeLathe("hint arrow", profile, 32);
}

std::shared_ptr<const AnimationClip> bobState() {
    auto clip = std::make_shared<AnimationClip>("bob");
    clip->positionKey("jiggle arrow", 0.0f, {0.0f, 0.0f, 0.0f})
        .positionKey("jiggle arrow", 0.4f, {0.0f, 0.06f, 0.0f}, Ease::InOutQuad)
        .positionKey("jiggle arrow", 0.8f, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad);
    clip->scaleKey("jiggle arrow", 0.0f, {1.1f, 0.9f, 1.1f})
        .scaleKey("jiggle arrow", 0.12f, Vector3::one(), Ease::OutQuad)
        .scaleKey("jiggle arrow", 0.8f, {1.1f, 0.9f, 1.1f}, Ease::InQuad);
    clip->setLooping(true);
    return clip;
}

} // namespace

void buildRacketSlime(platform::Scene& scene) {
    stage::addCameraAndLights(scene);

    GameObject* activity = &stage::buildWorld(scene, kWallTop, kWallBottom);
    platform::Transform& root = activity->transform();
    const platform::MaterialPtr slimeLook = stage::chosenSlime();
    GameObject* slime = &stage::makeSquashableSlime(scene, root, slimeLook);
    auto* animator = slime->addComponent<platform::Animator>();
    animator->addState("slimeanim", slapState());

    GameObject* strand = scene.createObject("slimeblend", &slime->transform());
    // Its foot just inside the slime's top, its full stretch just short of the racket face's top when
    // the racket is down on the slime, so the strand never shows through the face.
    strand->transform().setLocalPosition({0.0f, kDomeHeight - 0.04f, kRacketZ});
    auto* strandRenderer = strand->addComponent<platform::SkinnedMeshRenderer>();
    strandRenderer->setSharedMesh(assets::makeSlimeStrand());
    strandRenderer->setSharedMaterial(slimeLook);

    GameObject& piece =
        *table::makeMeshObject(scene, "blendmaterial", &slime->transform(), assets::makeSlimePiece(7, 0.2f), slimeLook);
    piece.transform().setLocalPosition({0.0f, kDomeHeight - 0.05f, kRacketZ});
    piece.transform().setLocalScale({1.0f, 0.5f, 1.0f});

    // The racket, moved by the finger in an upright plane through the slime, back up when let go.
    GameObject* racket = scene.createObject("racket", &root);
    racket->transform().setLocalPosition({0.0f, kRacketRest, kRacketZ});
    racket->transform().setLocalScale(Vector3::one() * kRacketScale);
    // Tipped toward the camera, so the child sees the slime that sticks under the face.
    racket->transform().setLocalEulerAngles({kRacketTip, 0.0f, 0.0f});
    auto* trigger = racket->addComponent<platform::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize({44.0f, 16.0f, 44.0f});
    trigger->setCenter({0.0f, kFaceUnder - 8.0f, 0.0f});
    auto* controls = racket->addComponent<racketcontrols>();
    auto* follow = racket->addComponent<FollowFinger>();
    follow->planePoint = {0.0f, 0.0f, kRacketZ};
    follow->planeNormal = Vector3::forward();
    follow->minimum = {-0.35f, kRacketLowest, kRacketZ};
    follow->maximum = {0.35f, 1.0f, kRacketZ};
    follow->returnOnRelease = true;
    GameObject& model = *table::makeMeshObject(scene, "racket model", &racket->transform(),
                                               assets::makeRacket(kRacketFace), stage::propMaterial("racket paint"));
    model.transform().setLocalPosition({0.0f, kFaceUnder, 0.0f});
    model.transform().setLocalScale(Vector3::one() / kRacketScale);

    GameObject* jiggle = scene.createObject("jiggle", &root);
    jiggle->transform().setLocalPosition({-0.28f, 0.5f, -0.4f});
    jiggle->transform().setLocalEulerAngles({0.0f, 0.0f, 35.0f}); // pointing down and in at the slime
    table::makeMeshObject(scene, "jiggle arrow", &jiggle->transform(), makeArrow(),
                          stage::propMaterial("arrow paint", 0.4f, 30.0f));
    auto* bob = jiggle->addComponent<platform::Animator>();
    bob->addState("bob", bobState());
    bob->defaultState = "bob";

    controls->slime = slime;
    controls->blendmaterial = &piece;
    controls->racket = racket;
    controls->slimeblend = strand;
    controls->jiggle = jiggle;

    platform::Canvas& canvas = makeActivityCanvas(scene);
    stage::addHint(canvas.transform(), "racket hint", "Slap the slime with the racket!");
    platform::Transform& free = style::safeArea(canvas.transform(), "racketsafearea");
    platform::Button& again = ui::makeButton(free, "resetbutton", RectDef::at({1.0f, 0.0f}, {300, 200}, {-40, 60}),
                                             style::button(style::kSun, "Again", 60));
    again.onClick.bind(controls, &racketcontrols::resetbutton);

    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime

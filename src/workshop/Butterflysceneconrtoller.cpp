/*
 * Supplies the butterfly workshop's numbers, and the few actions special to it, to the shared
 * workshop controller. The tables tie each item to controller fields through member pointers and
 * give its target pose; kButterfly gathers them with the camera poses and thresholds, and the
 * constructor passes it to the base class. The overrides fill the gaps the base class leaves: two
 * copy the finished slime into the statics of this class and of test, and three ready, colour and
 * stop the second slime. Those three work on slime2, so that field has to be filled before they
 * run.
 */
#include "workshop/Butterflysceneconrtoller.h"

#include "activities/MeshDeformer.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/StaticReset.h"
#include "platform/render/MeshRenderer.h"
#include "shell/test.h"
#include "workshop/WorkshopSteps.h"

#include <array>

namespace slime {

// Static, so the pair belongs to the class and outlives each controller object; a later scene can
// read it after this workshop is gone.
platform::MaterialPtr Butterflysceneconrtoller::scenematerial;
int Butterflysceneconrtoller::scenenumber = 0;

// Clears this class's pair alone. The copies that handOverMaterial and handOverNumber put into
// test are not touched here.
PLATFORM_STATIC_RESET(slime_butterfly_scenepair) {
    Butterflysceneconrtoller::scenematerial.reset();
    Butterflysceneconrtoller::scenenumber = 0;
}

namespace {

using namespace workshop_rows;
using C = Butterflysceneconrtoller;

// The butterfly scene's items stand higher and further out than the unicorn's: every target is its own.
const std::array<PourRow, 8> kPourRows{{
    {"nailpolish2",
     &C::nailpolish2,
     {{0.56f, 3.06f, 1.83f}, std::nullopt, uniform(1.08f)},
     &C::nailpolishbase2,
     ClosureKind::Unscrew,
     0.629f,
     {-26.01f, 0.63f, 2.78f},
     5.0f,
     "waiting"},
    {"nailpolish",
     &C::nailpolish,
     {{0.42f, 3.06f, 1.53f}, Vector3{0.0f, -102.8f, 0.0f}, uniform(1.28f)},
     &C::nailpolishbase,
     ClosureKind::Unscrew,
     0.637f,
     {0.0f, 0.63f, -26.78f},
     7.0f,
     "nailpolish4waiting"},
    {"nailpolish3",
     &C::nailpolish3,
     {{0.32f, 3.06f, 1.11f}, Vector3{0.0f, 90.0f, 0.0f}, uniform(0.825f)},
     &C::nailpolishbase3,
     ClosureKind::Unscrew,
     0.637f,
     {-26.01f, 0.63f, 2.78f},
     5.0f,
     "nailpolish3waiting"},
    {"mascara",
     &C::mascara,
     {{-0.02f, 0.9f, 1.14f}, std::nullopt, uniform(0.7f)},
     &C::mascarabox,
     ClosureKind::Unscrew,
     0.59f,
     {-26.01f, 0.63f, 2.78f},
     5.0f,
     "mascarawaiting"},
    {"spraybottle",
     &C::spraybottle,
     {{2.31f, 1.49f, 1.628f}, Vector3{34.0f, 280.0f, 0.0f}, uniform(1.27f)},
     nullptr,
     ClosureKind::None,
     0.0f,
     {},
     0.0f,
     "spraybottlewaiting"},
    {"facewash1",
     &C::facewash,
     {{0.43f, 1.63f, 1.16f}, Vector3{0.0f, 0.0f, 0.0f}, uniform(1.0f)},
     &C::facewashcap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewashwaiting"},
    {"facewash2",
     &C::facewash2,
     {{0.42f, 1.67f, 1.305f}, Vector3{-180.0f, 0.0f, 0.0f}, uniform(1.0f)},
     &C::facewash2cap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewash2waiting"},
    {"facewash3",
     &C::facewash3,
     {{0.42f, 1.67f, 1.3f}, Vector3{-180.0f, 0.0f, 0.0f}, uniform(1.0f)},
     &C::facewash3cap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewash3waiting"},
}};

// One step serves both lipsticks, so a change here moves both caps.
constexpr PartStep kCapOff{PartStep::Kind::Move, {0.0f, 0.0f, 200.0f}, 2.0f, 1.0f};

// The cap and stick fields are declared in this class, while a row holds pointers to members of a
// base class. C++ converts such pointers from base to derived by itself but not the other way,
// hence the static_cast; inherited fields such as lipstick1 need none. A cast pointer may only be
// applied to an object that really is this controller. The two sticks end at different heights,
// -0.828 and -0.653, and the layout passes the same two vectors to addLipstickParts.
const std::array<LipstickRow, 2> kLipstickRows{{
    {"Lipstick1",
     &C::lipstick1,
     {{0.975f, 1.461f, -4.207f}, Vector3{0.0f, 0.0f, 90.0f}, uniform(0.76f)},
     "knifeAnimation",
     static_cast<ObjectField>(&C::LIPSTICK1CAP),
     kCapOff,
     static_cast<ObjectField>(&C::lipstickinnerl),
     PartStep{PartStep::Kind::Move, {0.0006f, -0.828f, -0.00114f}, 1.0f, 2.0f}},
    {"lipstick 2",
     &C::lipstick2,
     {{-0.658f, 1.325f, -4.207f}, Vector3{0.0f, 0.0f, 90.0f}, uniform(0.76f)},
     "Knifeanimation2_0",
     static_cast<ObjectField>(&C::LIPSTICK2CAP),
     kCapOff,
     static_cast<ObjectField>(&C::lipstickinner2),
     PartStep{PartStep::Kind::Move, {0.0006f, -0.653f, -0.00114f}, 1.0f, 2.0f}},
}};

// Shared by the heart box, the star box and the third makeup kit. The rainbow controller has its
// own constant of this name, so a change here does not reach it.
constexpr Vector3 kLidAside{9.058f, 0.079f, -0.008f};

// A lid is described in one of two ways. Either the row gives a target and a time, as the heart
// box does with kLidAside and 2, or it leaves them at {} and 0 and ends with a list of steps, as
// makeupkit1, makeupkit2 and sqaurebox do. For makeupkit2 that list is a single MoveZ step with z
// at -20.
const std::array<BoxRow, 9> kBoxRows{{
    {"heartbox",
     &C::heartbox1,
     {{0.97f, 2.4f, -3.69f}, Vector3{0.0f, 88.0f, -90.0f}, uniform(1.31f)},
     &C::heartcap,
     kLidAside,
     2.0f,
     std::nullopt,
     false,
     "heartdiamond",
     true},
    {"starbox",
     &C::starbox1,
     {{-0.38f, 2.13f, -3.66f}, Vector3{73.5f, -180.0f, 0.0f}, uniform(1.118f)},
     &C::starcap,
     kLidAside,
     2.0f,
     std::nullopt,
     false,
     "stardiamond",
     false},
    {"unicorn",
     &C::Unicornbox1,
     {{-0.05f, 1.679f, -4.282f}, Vector3{298.33f, 355.99f, 3.53f}, uniform(1.142f)},
     &C::unicorncap,
     kFarAway,
     5.0f,
     std::nullopt,
     false,
     "unicornstar",
     true},
    {"makeupkit3",
     &C::makeupkit33,
     {{1.13f, 2.17f, -2.89f}, Vector3{-24.98f, -180.0f, 0.0f}, uniform(1.0f)},
     &C::makeupkit3cap,
     kLidAside,
     2.0f,
     std::nullopt,
     true,
     "makeupcubes3",
     true},
    {"makeupkit1",
     &C::makeupkit11,
     {{-0.424f, 1.94f, -3.6f}, Vector3{-21.2f, -180.0f, 0.0f}, uniform(0.64f)},
     &C::makeupkitcap,
     {},
     0.0f,
     std::nullopt,
     true,
     "makeup1cube",
     true,
     {{PartStep::Kind::Move, {20.0f, 0.0002f, 0.0026f}, 2.0f, 2.0f}}},
    {"foundation1",
     &C::foundation11,
     {{0.99f, 2.05f, -3.13f}, Vector3{72.3f, 182.3f, 0.0f}, uniform(1.61f)},
     &C::foundationcap,
     {0.0f, 1.7f, -26.78f},
     5.0f,
     std::nullopt,
     true,
     "foundation1cube",
     true},
    {"makeupkit2",
     &C::makeupkit22,
     {{-0.42f, 2.42f, -2.93f}, Vector3{65.0f, 180.0f, 0.0f}, uniform(1.0f)},
     &C::makeupkit2cap,
     {},
     0.0f,
     std::nullopt,
     true,
     "makeup2cube",
     true,
     {{PartStep::Kind::MoveZ, {0.0f, 0.0f, -20.0f}, 5.0f, 2.0f}}},
    {"sqaurebox",
     &C::squarefoundation1,
     {{1.12f, 2.4f, -3.28f}, Vector3{0.0f, -180.0f, 0.0f}, uniform(1.41f)},
     &C::squareboxcap,
     {},
     0.0f,
     std::nullopt,
     true,
     "squarecube",
     true,
     {{PartStep::Kind::Move, {20.0f, 20.0f, 2.78f}, 5.0f, 1.0f}}},
    {"foundation2",
     &C::foundation22,
     {{-0.5f, 2.22f, -2.96f}, Vector3{73.5f, -180.0f, 0.0f}, uniform(5.36f)},
     &C::foundation2cap,
     kFarAway,
     5.0f,
     std::nullopt,
     true,
     "foundation2cube",
     true},
}};

// Used by six of the nine piece rows; the unicorn stars and both foundation rows carry vectors of
// their own, the foundations with a positive y.
constexpr Vector3 kDown{0.0f, -2.5f, 0.0f};

// Each row pairs one counter with one list and says at what count the item is done. Count takes
// the row's number as it stands, so the heart box ends at 23 and its list must hold at least that
// many. ListLength takes the size of the list, and ListLengthLess takes the size less the number:
// the layout grows the square box to 30 cubes, and 30 - 20 ends it at 10. Raising a number here
// can call for a larger growPieces count in the layout.
const std::array<PieceRow, 9> kPieceRows{{
    {"diamond", Feedback::Pop, kDown, &C::diamondcounter, EndAt::Count, 23, &C::heartboxdiamonds},
    {"diamond1", Feedback::Pop, kDown, &C::starboxcounter, EndAt::Count, 28, &C::starboxdiamonds},
    {"unicornboxstar", Feedback::Pop, {0, 0, 1}, &C::unicornstarcounter, EndAt::ListLength, 0, &C::unicornstars},
    {"makeupcube3", Feedback::Crush, kDown, &C::cubecounter3, EndAt::Count, 80, &C::makeupcube3},
    {"makeupcube1", Feedback::Crush, kDown, &C::makeupcube1counter, EndAt::Count, 50, &C::makeupkit1cubes},
    {"foundationcube1",
     Feedback::Crush,
     {0, 3.5f, 0},
     &C::foundationcube1counter,
     EndAt::Count,
     8,
     &C::foundation1cubes},
    {"makeupkit2cube", Feedback::Crush, kDown, &C::makeup2cubecounter, EndAt::Count, 80, &C::makeupkit2cubes},
    {"foundationcube2",
     Feedback::Crush,
     {0, 2.5f, 0},
     &C::foundationcube2counter,
     EndAt::Count,
     30,
     &C::foundation2cubes},
    {"squareboxcube", Feedback::Crush, kDown, &C::squareboxcubecounter, EndAt::ListLengthLess, 20, &C::squareboxcubes},
}};

constexpr WorkshopUnlock kUnlocks[] = {{2, "scene1", 1}, {3, "scene2", 2}, {4, "scene4", 4}};

// The two thresholds follow from the tables and from what the layout leaves out. Eight pour rows
// without the mascara give 7 for secondHalfAt; adding two lipsticks and the nine boxes without the
// unicorn box gives 7 + 2 + 8 = 17 for finalAt. Leaving out another item, or bringing one back,
// changes both sums or the second. The overview pose also feeds the layout's dress call, so moving
// the camera here changes what that call is given.
const WorkshopVariant kButterfly{
    .name = "Butterflysceneconrtoller",
    .testsPointerOverUi = true,
    .secondHalfAt = 7,
    .finalAt = 17,
    .work = {{-1.29f, 1.894f, 0.454f}, {22.65f, 0.0f, 0.0f}},
    .overview = {{-1.52f, 5.33f, -2.02f}, {39.3489f, 0.0f, 0.0f}},
    .slime = {{-1.26f, 5.71f, -0.16f}, {52.729f, 0.0f, 0.0f}},
    .slimeFieldOfView = 35.0f,
    .needleIn = "MERMAIN NEEDLE ANIM",
    .needleBack = "MERMAIN NEEDLE ANIM0",
    .handSeconds = 5.0f,
    .colourSeconds = 15.0f,
    .pourRows = kPourRows,
    .lipstickRows = kLipstickRows,
    .boxRows = kBoxRows,
    .pieceRows = kPieceRows,
    .unlocks = kUnlocks,
};

} // namespace

// Refers to an object with static storage, so the reference stays valid after any controller is
// gone. The layout builder calls this without an instance.
const WorkshopVariant& Butterflysceneconrtoller::values() {
    return kButterfly;
}

Butterflysceneconrtoller::Butterflysceneconrtoller() : RewardingWorkshopController(kButterfly) {}

// Both statics end up pointing at the same material. They are written together so that readers of
// either class see the same slime; a null pointer empties both.
void Butterflysceneconrtoller::handOverMaterial(const platform::MaterialPtr& material) {
    scenematerial = material;
    test::scenematerial = material;
}

// The counterpart of handOverMaterial for the number. The two are separate calls, so between them
// the statics can briefly hold a new value beside an old one.
void Butterflysceneconrtoller::handOverNumber(int number) {
    scenenumber = number;
    test::scenenumber = number;
}

// The tag is set whether or not a deformer was found, because the two steps look at slime2
// independently.
void Butterflysceneconrtoller::readyOtherSlimes() {
    workshop_steps::enableComponent<MeshDeformer>(slime2, field("slime2"), true);
    // A null slime2 skips the tag instead of being dereferenced.
    if (platform::GameObject* s = platform::required(slime2, field("slime2"))) {
        s->setTag("slime");
    }
}

// Gives slime2 its own finished material, oncomplete2, which must be set beforehand because it is
// passed on without a null check.
void Butterflysceneconrtoller::colourOtherSlimes() {
    if (platform::GameObject* s = platform::required(slime2, field("slime2"))) {
        if (auto* renderer = s->getComponent<platform::MeshRenderer>()) {
            renderer->setMaterial(oncomplete2);
        } else {
            // The object exists but cannot show a material, so the error names the field and the
            // method returns normally.
            platform::Log::error(field("slime2") + " has no MeshRenderer");
        }
    }
}

// Only the deformer is undone; the "slime" tag that readyOtherSlimes set stays on the object.
void Butterflysceneconrtoller::stopOtherSlimes() {
    workshop_steps::enableComponent<MeshDeformer>(slime2, field("slime2"), false);
}

} // namespace slime

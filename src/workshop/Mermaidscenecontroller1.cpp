/*
 * Supplies the rainbow workshop's values to the shared workshop controller and stores its finished
 * slime. The tables describe pour items, lipsticks, boxes and loose pieces through member
 * pointers, and kRainbow joins them with camera poses, thresholds and needle states before the
 * constructor hands it to the base class. The only behaviour added here is the pair of hand-over
 * overrides, which write this class's statics and those of test together. There is one slime, so
 * nothing here readies or colours a second.
 */
#include "workshop/Mermaidscenecontroller1.h"

#include "platform/core/StaticReset.h"
#include "shell/test.h"

#include <array>

namespace slime {

// Kept per class and not per object, so the finished slime can still be read once the workshop
// scene and its controller are gone.
platform::MaterialPtr Mermaidscenecontroller1::scenematerial;
int Mermaidscenecontroller1::scenenumber = 0;

// Puts back the material and the number together, so neither is left over from an earlier run. The
// pair in test is not cleared by this block.
PLATFORM_STATIC_RESET(slime_mermaid_scenepair) {
    Mermaidscenecontroller1::scenematerial.reset();
    Mermaidscenecontroller1::scenenumber = 0;
}

namespace {

using namespace workshop_rows;
using C = Mermaidscenecontroller1;

// Each row differs from the unicorn workshop's only where the rainbow scene was set up otherwise.
const std::array<PourRow, 8> kPourRows{{
    {"nailpolish2",
     &C::nailpolish2,
     {{0.02f, 1.5f, 1.44f}, std::nullopt, uniform(1.0f)},
     &C::nailpolishbase2,
     ClosureKind::Unscrew,
     0.829f,
     {-26.01f, 0.63f, 2.78f},
     5.0f,
     "waiting"},
    {"nailpolish",
     &C::nailpolish,
     {{-0.015f, 1.04f, 1.46f}, Vector3{0.0f, -102.8f, 0.0f}, uniform(0.76f)},
     &C::nailpolishbase,
     ClosureKind::Unscrew,
     0.829f,
     {0.0f, 0.63f, -26.78f},
     7.0f,
     "nailpolish4waiting"},
    {"nailpolish3",
     &C::nailpolish3,
     {{-0.028f, 1.39f, 1.11f}, Vector3{0.0f, 90.0f, 0.0f}, uniform(1.7f)},
     &C::nailpolishbase3,
     ClosureKind::Unscrew,
     0.74f,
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
     {{1.7152f, 1.0f, 0.8003f}, Vector3{355.0f, 174.38f, 318.52f}, uniform(0.84f)},
     nullptr,
     ClosureKind::None,
     0.0f,
     {},
     0.0f,
     "spraybottlewaiting"},
    {"facewash1",
     &C::facewash,
     {{0.14f, 1.23f, 1.21f}, Vector3{15.298f, 0.0f, 0.0f}, Vector3{2.4f, 1.9f, 1.9f}},
     &C::facewashcap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewashwaiting"},
    {"facewash2",
     &C::facewash2,
     {{0.14f, 1.23f, 1.21f}, Vector3{344.86f, 171.34f, 2.26f}, uniform(0.8f)},
     &C::facewash2cap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewash2waiting"},
    {"facewash3",
     &C::facewash3,
     {{0.14f, 1.09f, 1.21f}, Vector3{0.0f, -90.0f, 0.0f}, Vector3{1.3f, 1.2f, 1.2f}},
     &C::facewash3cap,
     ClosureKind::FlyOff,
     0.0f,
     {-26.01f, 0.63f, 2.78f},
     3.0f,
     "facewash3waiting"},
}};

// Both lipsticks come to this one pose, unlike the butterfly workshop, where each row has its own.
// Changing it moves both.
constexpr Approach kLipstickApproach{{0.792f, 1.569f, -4.207f}, Vector3{82.0f, 91.0f, 183.897f}, uniform(1.0f)};
constexpr PartStep kCapOff{PartStep::Kind::Move, {0.0f, 0.0f, -20.0f}, 2.0f, 1.0f};
// Must equal the position the layout passes to addLipstickParts for either lipstick.
constexpr PartStep kStickOut{PartStep::Kind::Move, {0.0f, -0.034f, 0.0f}, 1.0f, 2.0f};

// The casts turn pointers to this class's own cap and stick fields into the base-class member
// pointers that a row stores; the language does not make that conversion by itself. They hold only
// when applied to a Mermaidscenecontroller1, so these rows cannot be lent to another controller.
// The inherited lipstick fields go in without a cast. Both rows name the same knife animation.
const std::array<LipstickRow, 2> kLipstickRows{{
    {"Lipstick1", &C::lipstick1, kLipstickApproach, "knifeAnimation", static_cast<ObjectField>(&C::LIPSTICK1CAP),
     kCapOff, static_cast<ObjectField>(&C::lipstickinnerl), kStickOut},
    {"lipstick 2", &C::lipstick2, kLipstickApproach, "knifeAnimation", static_cast<ObjectField>(&C::LIPSTICK2CAP),
     kCapOff, static_cast<ObjectField>(&C::lipstickinner2), kStickOut},
}};

// The heart box, the star box and the third makeup kit share this lid target, so adjusting it for
// one adjusts all three.
constexpr Vector3 kLidAside{9.058f, 0.079f, -0.008f};

// Most lids are given a target and a time in the row. The first makeup kit is the only one that
// also has a lid rotation: its target is almost zero, so the lid turns open near its place. The
// second kit and the square box leave the target at {} and the time at 0 and list two steps
// instead, a local turn and then a move, such as a turn of -180 about y followed by a MoveZ to
// -20. A std::nullopt scale, as for the heart box, means the row gives no scale of its own.
const std::array<BoxRow, 9> kBoxRows{{
    {"heartbox",
     &C::heartbox1,
     {{-0.17295f, 1.657f, -3.73f}, Vector3{0.0f, 183.851f, 0.0f}, std::nullopt},
     &C::heartcap,
     kLidAside,
     2.0f,
     std::nullopt,
     false,
     "heartdiamond",
     true},
    {"starbox",
     &C::starbox1,
     {{0.293f, 1.629f, -4.033f}, Vector3{348.0f, 183.8f, -90.0f}, uniform(3.53f)},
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
     {{-0.11f, 1.64f, -3.83f}, Vector3{0.0f, 90.0f, -68.0f}, std::nullopt},
     &C::makeupkit3cap,
     kLidAside,
     2.0f,
     std::nullopt,
     true,
     "makeupcubes3",
     true},
    {"makeupkit1",
     &C::makeupkit11,
     {{0.31f, 1.799f, -4.21f}, Vector3{1.262f, 89.52f, 298.5f}, uniform(1.37f)},
     &C::makeupkitcap,
     {-0.009f, 0.0002f, 0.0026f},
     2.0f,
     Vector3{359.64f, 224.92f, 0.205f},
     true,
     "makeup1cube",
     true},
    {"foundation1",
     &C::foundation11,
     {{-0.02f, 1.232f, -3.469f}, Vector3{50.17f, 182.38f, 0.0f}, std::nullopt},
     &C::foundationcap,
     {0.0f, 1.7f, -26.78f},
     5.0f,
     std::nullopt,
     true,
     "foundation1cube",
     true},
    {"makeupkit2",
     &C::makeupkit22,
     {{0.398f, 1.49f, -3.667f}, Vector3{0.0f, -90.0f, 0.0f}, uniform(0.9f)},
     &C::makeupkit2cap,
     {},
     0.0f,
     std::nullopt,
     true,
     "makeup2cube",
     true,
     {{PartStep::Kind::TurnLocal, {0.0f, -180.0f, 0.0f}, 2.0f, 2.0f},
      {PartStep::Kind::MoveZ, {0.0f, 0.0f, -20.0f}, 5.0f, 4.0f}}},
    {"sqaurebox",
     &C::squarefoundation1,
     {{-0.25f, 1.6f, -3.99f}, Vector3{-0.757f, 269.866f, 63.49f}, uniform(1.73f)},
     &C::squareboxcap,
     {},
     0.0f,
     std::nullopt,
     true,
     "squarecube",
     true,
     {{PartStep::Kind::TurnLocal, {0.0f, 0.0f, -85.18f}, 5.0f, 2.0f},
      {PartStep::Kind::Move, {20.0f, 20.0f, 2.78f}, 5.0f, 4.0f}}},
    {"foundation2",
     &C::foundation22,
     {{0.341f, 1.503f, -4.018f}, Vector3{51.323f, 177.079f, 0.0f}, std::nullopt},
     &C::foundation2cap,
     kFarAway,
     5.0f,
     std::nullopt,
     true,
     "foundation2cube",
     true},
}};

constexpr Vector3 kDown{0.0f, -2.5f, 0.0f};

// The number means different things by rule. With Count it is the end count itself, such as 27 for
// the heart box; with ListLengthLess it is taken off the list's size, so the square box ends one
// cube short of its list, at 29 if there were 30. The layout grows only the heart box for this
// table, so the other counts depend on the pieces the unicorn layout makes. Before raising one,
// such as the star box's 16, check that its list is long enough or add a growPieces call.
const std::array<PieceRow, 9> kPieceRows{{
    {"diamond", Feedback::Pop, kDown, &C::diamondcounter, EndAt::Count, 27, &C::heartboxdiamonds},
    {"diamond1", Feedback::Pop, kDown, &C::starboxcounter, EndAt::Count, 16, &C::starboxdiamonds},
    {"unicornboxstar", Feedback::Pop, {0, 0, 1}, &C::unicornstarcounter, EndAt::ListLength, 0, &C::unicornstars},
    {"makeupcube3", Feedback::Crush, kDown, &C::cubecounter3, EndAt::Count, 20, &C::makeupcube3},
    {"makeupcube1", Feedback::Crush, kDown, &C::makeupcube1counter, EndAt::Count, 50, &C::makeupkit1cubes},
    {"foundationcube1",
     Feedback::Crush,
     {0, 3.5f, 0},
     &C::foundationcube1counter,
     EndAt::Count,
     13,
     &C::foundation1cubes},
    {"makeupkit2cube", Feedback::Crush, kDown, &C::makeup2cubecounter, EndAt::Count, 30, &C::makeupkit2cubes},
    {"foundationcube2",
     Feedback::Crush,
     {0, 2.5f, 0},
     &C::foundationcube2counter,
     EndAt::Count,
     17,
     &C::foundation2cubes},
    {"squareboxcube", Feedback::Crush, kDown, &C::squareboxcubecounter, EndAt::ListLengthLess, 1, &C::squareboxcubes},
}};

// The first number is the active scene index and the last the slime number, which here is one
// less: index 4 gives 3 and "scene3". Inserting a scene before these shifts the indices and so
// calls for new rows.
constexpr WorkshopUnlock kUnlocks[] = {{2, "scene1", 1}, {3, "scene2", 2}, {4, "scene3", 3}, {5, "scene4", 4}};

// The thresholds are sums over the tables less what the layout leaves out: eight pour rows without
// the third face wash give 7, and 7 pour items, two lipsticks and eight boxes without the unicorn
// box give 17. The needle names have to match the two strings the layout gives to refitNeedle. The
// overview pose is used twice, here for the camera and in the layout as an argument to dress.
const WorkshopVariant kRainbow{
    .name = "Mermaidscenecontroller1",
    // The rainbow scene was made without this test, so a press on its back bar or a panel also selected
    // the item under it; it tests like the other two workshops unless the setting asks for the old way.
    .testsPointerOverUi = true,
    .tapsThroughUiSetting = "workshop.rainbowTapsThroughUi",
    .secondHalfAt = 7,
    .finalAt = 17,
    .work = {{-1.425f, 1.5f, 1.2f}, {27.065f, 0.0f, 0.0f}},
    .overview = {{-1.52f, 5.33f, -2.02f}, {39.3489f, 0.0f, 0.0f}},
    .slime = {{-1.43f, 4.21f, 0.98f}, {52.729f, 0.0f, 0.0f}},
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

// Static, so the layout can ask for the overview pose while the scene is still being built and no
// controller is at hand.
const WorkshopVariant& Mermaidscenecontroller1::values() {
    return kRainbow;
}

Mermaidscenecontroller1::Mermaidscenecontroller1() : WorkshopController(kRainbow) {}

// Stores the same material pointer in both places. Dropping either line would leave readers of
// that class with the previous slime.
void Mermaidscenecontroller1::handOverMaterial(const platform::MaterialPtr& material) {
    scenematerial = material;
    test::scenematerial = material;
}

// Has to be paired with handOverMaterial, since neither method sets the other's half of the pair.
void Mermaidscenecontroller1::handOverNumber(int number) {
    scenenumber = number;
    test::scenenumber = number;
}

} // namespace slime

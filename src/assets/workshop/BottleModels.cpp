/*
 * Builds the bottles, tubes and lipsticks as prefabs: lists of parts, each with a mesh, materials
 * and a placement. Most meshes come from a profile of radius and height points spun around the y
 * axis, and go through sharedMesh under a text key. Adding a part returns an index that later
 * parts pass as their parent, so a parent has to be added before its children, whose positions are
 * then relative to it. Variants choose colours, and for the nail polish also the shape.
 */
#include "assets/workshop/BottleModels.h"

#include "assets/workshop/ModelKit.h"
#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <string>
#include <vector>

namespace slime::assets::workshop {

namespace {

using detail::addShadow;
using detail::part;
using detail::sharedMesh;
using platform::Mathf;
using platform::MeshPtr;
using platform::Vector3;

using Profile = std::vector<ProfilePoint>;

// The key must stand for one profile and one LatheDef, since it is all that sharedMesh gets
// besides the builder. The lambda captures the arguments by reference, so it may only run while
// this call lasts.
MeshPtr lathe(std::string_view key, const Profile& profile, LatheDef def = {}) {
    return sharedMesh(key, [&] { return makeLathe(std::string(key), profile, def); });
}

// A glass body: the lathe with its vertex alpha raised where the surface turns away from a viewer on
// the -z side, so the glass shows its outline like real glass does at grazing angles, and stays clear
// where it faces the viewer.
MeshPtr glassMesh(std::string_view key, const Profile& profile, LatheDef def = {}) {
    return sharedMesh(key, [&] {
        MeshPtr mesh = makeLathe(std::string(key), profile, def);
        std::vector<platform::Color> colors;
        for (const Vector3& n : mesh->normals()) {
            // The absolute value treats front and back alike. A normal straight along z gives
            // alpha 0.35, one at |z| = 0.5 gives 0.35 + 0.65 * 0.25 = 0.51, and one at right
            // angles to z gives 1.
            const float facing = std::abs(n.z);
            colors.push_back({1.0f, 1.0f, 1.0f, 0.35f + 0.65f * (1.0f - facing) * (1.0f - facing)});
        }
        // The loop made one colour for each normal in the same order, which is what ties a colour
        // to its vertex.
        mesh->setColors(std::move(colors));
        return mesh;
    });
}

// A closed cylinder-like solid from y0 to y1 with softly rounded rims: the caps, collars and rings.
Profile roundedColumn(float radius, float y0, float y1, float round, float topRadius = -1.0f) {
    // A negative topRadius means a straight column. The 0.3 puts the middle rim point close to the
    // 45 degree point of a quarter circle (1 - 0.707 = 0.293). The height must be at least twice
    // the rounding, or the points stop climbing: the flip lid uses 0.014 of its 0.018.
    const float top = topRadius < 0.0f ? radius : topRadius;
    return {{0.0f, y0},
            {radius - round, y0},
            {radius - 0.3f * round, y0 + 0.3f * round},
            {radius, y0 + round},
            {top, y1 - round},
            {top - 0.3f * round, y1 - 0.3f * round},
            {top - round, y1},
            {0.0f, y1}};
}

// The highlight streak on a glass body: a thin rounded sliver standing just outside its -z side.
MeshPtr shineMesh() {
    // One unit tall, so the y scale given by a part is directly the height of its streak.
    return sharedMesh("glass shine", [] { return makeRoundedBox("GlassShine", {0.022f, 1.0f, 0.006f}, 0.003f, 1); });
}

// The bullet of a lipstick: a cylinder whose top is cut on a slant (high at -x, low at +x), with a
// soft normal on the side and a flat one on the cut.
MeshPtr bulletMesh() {
    return sharedMesh("lipstick bullet", [] {
        constexpr int kSides = 20;
        constexpr float kRadius = 0.032f;
        constexpr float kHigh = 0.11f;
        constexpr float kLow = 0.07f;
        MeshBuilder b;
        // Linear in x, so the rim lies in one plane: 0.11 at x = -0.032, 0.09 in the middle and
        // 0.07 at x = 0.032.
        const auto topY = [](float x) { return kLow + (kHigh - kLow) * (0.5f - 0.5f * x / kRadius); };
        const int side = b.vertexCount();
        for (int j = 0; j <= kSides; ++j) {
            // The last column repeats the first, so the quads below need no wrap-around. The
            // modulo gives it the identical angle, which closes the seam without a rounding gap.
            const float a = 2.0f * Mathf::kPi * static_cast<float>(j % kSides) / kSides;
            const Vector3 n{std::cos(a), 0.0f, std::sin(a)};
            b.vertex({n.x * kRadius, 0.0f, n.z * kRadius}, n);
            b.vertex({n.x * kRadius, topY(n.x * kRadius), n.z * kRadius}, n);
        }
        for (int j = 0; j < kSides; ++j) {
            // Columns are stored as bottom, top pairs, so a and a + 1 are one column and a + 2 and
            // a + 3 the next.
            const int a = side + 2 * j;
            b.quad(a, a + 2, a + 3, a + 1);
        }
        // The cut falls by 0.04 over a width of 0.064, so its normal leans towards +x by 0.625 for
        // each 1 of y.
        const Vector3 cut = Vector3{(kHigh - kLow) / (2.0f * kRadius), 1.0f, 0.0f}.normalized();
        for (const bool top : {false, true}) {
            const Vector3 normal = top ? cut : Vector3{0.0f, -1.0f, 0.0f};
            // Both discs get vertices of their own instead of reusing the side's, because a vertex
            // carries one normal and these must be flat.
            const int centre = b.vertex({0.0f, top ? topY(0.0f) : 0.0f, 0.0f}, normal);
            for (int j = 0; j < kSides; ++j) {
                const float a = 2.0f * Mathf::kPi * static_cast<float>(j) / kSides;
                const float x = std::cos(a) * kRadius;
                b.vertex({x, top ? topY(x) : 0.0f, std::sin(a) * kRadius}, normal);
            }
            for (int j = 0; j < kSides; ++j) {
                // The modulo joins the last rim vertex back to the first, as this ring has no
                // repeated column.
                b.triangle(centre, centre + 1 + j, centre + 1 + (j + 1) % kSides);
            }
        }
        return b.finish("LipstickBullet");
    });
}

} // namespace

Prefab nailPolish(int variant) {
    constexpr std::string_view kPolish[] = {mat::kPolishPink, mat::kPolishGold, mat::kPolishLilac};
    constexpr std::string_view kCap[] = {mat::kHotPink, mat::kGold, mat::kLilac};
    // The wrapped index is used in the colour and both profile arrays, so it has to stay within
    // 0..2.
    const int v = detail::variantIndex(variant, 3);
    // Three bottle shapes: round, a squat square-shouldered one (eight sides) and a tall teardrop.
    static const Profile kGlass[] = {
        {{0.0f, 0.0f},
         {0.10f, 0.0f},
         {0.125f, 0.02f},
         {0.13f, 0.07f},
         {0.125f, 0.16f},
         {0.10f, 0.205f},
         {0.055f, 0.235f},
         {0.045f, 0.26f, true},
         {0.0f, 0.26f}},
        {{0.0f, 0.0f},
         {0.12f, 0.0f, true},
         {0.13f, 0.012f},
         {0.13f, 0.17f},
         {0.12f, 0.19f, true},
         {0.05f, 0.215f},
         {0.045f, 0.24f, true},
         {0.0f, 0.24f}},
        {{0.0f, 0.0f},
         {0.07f, 0.0f},
         {0.10f, 0.02f},
         {0.115f, 0.07f},
         {0.10f, 0.15f},
         {0.07f, 0.22f},
         {0.045f, 0.26f, true},
         {0.0f, 0.26f}},
    };
    // Each liquid stays inside the glass of the same index, for example 0.12 against 0.13 at
    // height 0.07 in the first. Change the two lists together, or the polish will poke through.
    static const Profile kFill[] = {
        {{0.0f, 0.012f},
         {0.10f, 0.012f},
         {0.116f, 0.03f},
         {0.12f, 0.07f},
         {0.116f, 0.16f},
         {0.1f, 0.19f, true},
         {0.0f, 0.19f}},
        {{0.0f, 0.012f}, {0.112f, 0.012f}, {0.118f, 0.02f}, {0.118f, 0.17f, true}, {0.0f, 0.17f}},
        {{0.0f, 0.012f},
         {0.066f, 0.012f},
         {0.09f, 0.03f},
         {0.104f, 0.07f},
         {0.092f, 0.15f},
         {0.075f, 0.19f, true},
         {0.0f, 0.19f}},
    };
    // Glass and liquid share this definition, so the eight flat sides of the square-shouldered
    // bottle line up with those of its contents.
    const LatheDef shape{.segments = v == 1 ? 8 : 28};
    // The variant is part of the key because the profiles differ; the cap and brush below have one
    // shape for all and use fixed keys.
    const std::string key = "nail polish " + std::to_string(v);
    // The last profile point is the top of the neck: 0.26, 0.24 or 0.26. The cap stands there.
    const float neck = kGlass[v][kGlass[v].size() - 1].y;

    Prefab p{"nailpolish", {}};
    p.add(part("body", glassMesh(key + " glass", kGlass[v], shape), {mat::kGlass}));
    p.add(part("polish", lathe(key + " fill", kFill[v], shape), {kPolish[v]}));
    p.add(part("shine", shineMesh(), {mat::kGlassShine}, {-0.05f, 0.1f, -0.118f}, {0.0f, -25.0f, 0.0f},
               {1.0f, 0.11f, 1.0f}));
    const Profile capProfile{{0.0f, 0.0f},     {0.05f, 0.0f, true}, {0.052f, 0.02f}, {0.048f, 0.17f},
                             {0.044f, 0.205f}, {0.03f, 0.22f},      {0.0f, 0.222f}};
    const int cap = p.add(part("cap", lathe("nail polish cap", capProfile), {kCap[v]}, {0.0f, neck, 0.0f}));
    // Measured from the cap's origin, so negative heights hang into the bottle. The tip is at 0.26
    // - 0.212 = 0.048, or 0.028 in the lowest bottle, still above the liquid's floor at 0.012. The
    // widest radius, 0.017, passes the 0.045 neck.
    const Profile brushProfile{{0.0f, -0.21f},    {0.004f, -0.212f}, {0.016f, -0.19f}, {0.017f, -0.16f, true},
                               {0.006f, -0.155f}, {0.006f, 0.0f},    {0.0f, 0.0f}};
    p.add(part("brush", lathe("nail polish brush", brushProfile, {.segments = 10}), {kPolish[v]}, {}, {}, {1, 1, 1},
               cap));
    addShadow(p, 0.36f, 0.36f);
    return p;
}

Prefab mascara() {
    Prefab p{"mascara", {}};
    p.add(part("body", lathe("mascara tube", roundedColumn(0.042f, 0.0f, 0.2f, 0.012f)), {mat::kPearlPink}));
    const int cap = p.add(part("cap", lathe("mascara grip", roundedColumn(0.044f, 0.0f, 0.22f, 0.02f, 0.038f)),
                               {mat::kHotPink}, {0.0f, 0.2f, 0.0f}));
    // Slightly wider than both the grip (0.044) and the tube (0.042), so it stands out where they
    // meet.
    p.add(part("ring", lathe("mascara ring", roundedColumn(0.046f, 0.0f, 0.018f, 0.006f)), {mat::kGold}, {}, {},
               {1, 1, 1}, cap));
    const int wand = p.add(
        part("wand",
             lathe("mascara wand", {{0.0f, -0.12f}, {0.006f, -0.12f}, {0.006f, 0.0f}, {0.0f, 0.0f}}, {.segments = 8}),
             {mat::kSteel}, {}, {}, {1, 1, 1}, cap));
    // The wand has no offset from the cap, so these heights also count from the cap's origin. The
    // top at -0.115 overlaps the wand's end at -0.12, and the tip stays 0.01 above the bottom of
    // the tube.
    const Profile bristles{{0.0f, -0.19f}, {0.012f, -0.185f}, {0.02f, -0.16f}, {0.018f, -0.12f}, {0.0f, -0.115f}};
    p.add(
        part("bristles",
             lathe("mascara bristles", bristles, {.segments = 24, .ridges = 8, .ridgeDepth = 0.3f, .ridgeTurns = 1.5f}),
             {mat::kBristle}, {}, {}, {1, 1, 1}, wand));
    addShadow(p, 0.16f, 0.16f);
    return p;
}

Prefab sprayBottle() {
    const Profile glass{{0.0f, 0.0f},    {0.09f, 0.0f},   {0.105f, 0.015f},      {0.11f, 0.05f}, {0.11f, 0.21f},
                        {0.09f, 0.255f}, {0.04f, 0.275f}, {0.035f, 0.29f, true}, {0.0f, 0.29f}};
    // Kept 0.01 or more inside the widest part of the glass, and filled to 0.17, below the
    // shoulder that starts at 0.21.
    const Profile liquid{{0.0f, 0.01f}, {0.09f, 0.01f}, {0.1f, 0.03f}, {0.1f, 0.17f, true}, {0.0f, 0.17f}};
    Prefab p{"spraybottle", {}};
    p.add(part("body", glassMesh("spray glass", glass), {mat::kGlass}));
    p.add(part("liquid", lathe("spray liquid", liquid), {mat::kPolishBlue}));
    p.add(part("shine", shineMesh(), {mat::kGlassShine}, {-0.045f, 0.13f, -0.1f}, {0.0f, -25.0f, 0.0f},
               {1.0f, 0.15f, 1.0f}));
    // Overlaps the neck, which ends at 0.29, and reaches 0.32, so it also hides the foot of the
    // head at 0.315.
    p.add(part("collar", lathe("spray collar", roundedColumn(0.048f, 0.0f, 0.04f, 0.01f)), {mat::kGold},
               {0.0f, 0.28f, 0.0f}));
    const int head = p.add(part("head", lathe("spray head", roundedColumn(0.04f, 0.0f, 0.1f, 0.025f, 0.036f)),
                                {mat::kHotPink}, {0.0f, 0.315f, 0.0f}));
    // The quarter turn about x lays the capsule's own y axis along z. Its centre is at the head's
    // radius, so it sticks out of the front, and as a child it follows the pump.
    p.add(part("nozzle", detail::capsule(), {mat::kWhite}, {0.0f, 0.065f, -0.04f}, {90.0f, 0.0f, 0.0f},
               {0.018f, 0.014f, 0.018f}, head));
    addShadow(p, 0.3f, 0.3f);
    return p;
}

Prefab faceWash(int variant) {
    constexpr std::string_view kBody[] = {mat::kMint, mat::kSky, mat::kPeach};
    constexpr std::string_view kFlip[] = {mat::kHotPink, mat::kLilac, mat::kPolishPink};
    const int v = detail::variantIndex(variant, 3);
    // Body and label share this oval, which keeps the label outside the body all the way round.
    // The depth is 0.62 of the width, so a radius of 0.105 becomes about 0.065 along z.
    const LatheDef oval{.segments = 28, .scaleX = 1.0f, .scaleZ = 0.62f};
    const Profile body{{0.0f, 0.0f},   {0.07f, 0.0f},  {0.095f, 0.015f},     {0.1f, 0.05f}, {0.105f, 0.22f},
                       {0.09f, 0.27f}, {0.05f, 0.30f}, {0.03f, 0.31f, true}, {0.0f, 0.31f}};
    // The profile closes through the axis; its two end faces lie inside the body, and only the
    // raised band shows.
    const Profile label{{0.0f, 0.09f}, {0.104f, 0.09f, true},  {0.108f, 0.095f},
                        {0.11f, 0.2f}, {0.106f, 0.205f, true}, {0.0f, 0.205f}};
    Prefab p{"facewash", {}};
    p.add(part("body", lathe("face wash body", body, oval), {kBody[v]}));
    p.add(part("label", lathe("face wash label", label, oval), {mat::kWhite}));
    const int cap = p.add(part("cap", lathe("face wash cap", roundedColumn(0.045f, 0.0f, 0.07f, 0.012f, 0.04f)),
                               {mat::kWhite}, {0.0f, 0.305f, 0.0f}));
    // The z offset is positive, which is the back of a model that faces -z.
    p.add(part("flip", lathe("face wash flip", roundedColumn(0.042f, 0.0f, 0.018f, 0.007f)), {kFlip[v]},
               {0.0f, 0.066f, 0.04f}, {-25.0f, 0.0f, 0.0f}, {1, 1, 1}, cap));
    addShadow(p, 0.3f, 0.22f);
    return p;
}

Prefab lipstick(int variant) {
    constexpr std::string_view kBullet[] = {mat::kLipstickRed, mat::kLipstickCoral};
    constexpr std::string_view kCase[] = {mat::kPearlPink, mat::kPearl};
    const int v = detail::variantIndex(variant, 2);
    Prefab p{"lipstick", {}};
    p.add(part("body", lathe("lipstick case", roundedColumn(0.05f, 0.0f, 0.13f, 0.01f)), {kCase[v]}));
    // Starts 0.002 inside the case, so no gap can show between them, and ends at 0.178, just above
    // the foot of the bullet at 0.17.
    p.add(part("base", lathe("lipstick base", roundedColumn(0.043f, 0.0f, 0.05f, 0.006f)), {mat::kGold},
               {0.0f, 0.128f, 0.0f}));
    p.add(part("bullet", bulletMesh(), {kBullet[v]}, {0.0f, 0.17f, 0.0f}));
    // Covers 0.16 to 0.36, with room for the bullet's highest point at 0.17 + 0.11 = 0.28. The
    // gold base stays visible between the case's top at 0.13 and the cap. It has no parent, so
    // moving it leaves the other parts in place.
    p.add(
        part("cap", lathe("lipstick cap", roundedColumn(0.052f, 0.0f, 0.2f, 0.014f)), {kCase[v]}, {0.0f, 0.16f, 0.0f}));
    addShadow(p, 0.17f, 0.17f);
    return p;
}

} // namespace slime::assets::workshop

/*
 * Builds the workshop's boxes, makeup kits and compacts as prefabs, each with its body, lid,
 * decorations and a chosen number of small loose pieces inside. The heart and star boxes share one
 * builder driven by an outline; the others place their parts by hand. Loose pieces get their
 * positions either from piecePlaces with a test for the allowed floor area, or from a fixed grid
 * in the makeup kit. Decorations that belong to a lid are added after it, with its index as
 * parent, so they are placed relative to it and follow it.
 */
#include "assets/workshop/BoxModels.h"

#include "assets/workshop/ModelKit.h"
#include "assets/workshop/PieceModels.h"
#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace slime::assets::workshop {

namespace {

using detail::addShadow;
using detail::part;
using detail::piecePlaces;
using detail::sharedMesh;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

// Scales about the origin, so an outline has to be centred there to grow evenly on all sides.
std::vector<Vector2> scaled(const std::vector<Vector2>& outline, float scale) {
    std::vector<Vector2> out;
    for (const Vector2& p : outline) {
        out.push_back(p * scale);
    }
    return out;
}

// True when (x, z) lies inside the outline, at least `margin` from its points.
bool insideOutline(const std::vector<Vector2>& outline, float x, float z, float margin) {
    // Counts how many edges lie to the +x side of the point and flips the answer at each; an odd
    // count means inside. An empty outline skips the loop and gives false.
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // One strict and one non-strict side make a corner shared by two edges count correctly.
        // The test also rules out level edges, so the division never meets b.y == a.y.
        if ((a.y > z) != (b.y > z) && x < (b.x - a.x) * (z - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    if (!inside) {
        return false;
    }
    for (const Vector2& p : outline) {
        if ((p.x - x) * (p.x - x) + (p.y - z) * (p.y - z) < margin * margin) {
            return false;
        }
    }
    return true;
}

// Pieces named "<word> 1".. on the places, their materials taking turns, each turned a little.
void addPieces(Prefab& p, const char* word, const MeshPtr& mesh, std::span<const std::string_view> materials,
               const std::vector<Vector3>& places, bool turn = true) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The turn depends only on the index, so a box looks the same each time. Steps of 47
        // degrees (0, 47, 94 and so on) do not repeat within 360 pieces, since 47 and 360 share no
        // factor.
        const float yaw = turn ? static_cast<float>((i * 47) % 360) : 0.0f;
        // Names count from 1 while the index counts from 0. The material list must not be empty
        // because of the modulo.
        p.add(part(std::string(word) + " " + std::to_string(i + 1), mesh, {materials[i % materials.size()]}, places[i],
                   {0.0f, yaw, 0.0f}));
    }
}

// Colours are taken in turn, so the order decides which ones end up on consecutive pieces.
constexpr std::string_view kGemColours[] = {mat::kGemPink, mat::kGemLilac, mat::kGemSky, mat::kGemMint};
constexpr std::string_view kPanColours[] = {mat::kPolishPink, mat::kPink,      mat::kLilac,  mat::kPolishLilac,
                                            mat::kSky,        mat::kMint,      mat::kButter, mat::kPeach,
                                            mat::kHotPink,    mat::kPolishBlue};

// A box shaped by one outline: body and lid are extrusions of it (the lid overhangs a little), a gold
// ornament of the same shape sits on the lid, and gems lie in the open top.
struct OutlineBox {
    // The prefix of the mesh keys and names for body, lid and ornament; boxes with different
    // outlines need different keys. Being a view, it must outlive the struct.
    std::string_view key;
    // Already at final size, with the Vector2's y standing for the model's z.
    std::vector<Vector2> outline;
    // Material names, not meshes. Both have the same type, so swapping them in an initialiser
    // compiles and only swaps the colours.
    std::string_view body, lid;
    std::vector<Vector2> ornament;
    float ornamentBevel;
    GemCut cut;
    // The distances used for laying out gems: spacing goes to piecePlaces, while margin is how far
    // a gem's centre must stay from the outline's points.
    float spacing, margin;
};

void buildOutlineBox(Prefab& p, const OutlineBox& box, int gems) {
    constexpr float kHeight = 0.16f;
    const std::string k(box.key);
    p.add(part("body",
               sharedMesh(k + " body",
                          [&] {
                              return makeExtrusion(k + "Body", box.outline,
                                                   {.height = kHeight, .bevel = 0.03f, .bevelSegments = 3});
                          }),
               {box.body}));
    const int lid =
        p.add(part("lid",
                   sharedMesh(k + " lid",
                              [&] {
                                  // Six per cent larger than the body: a point 0.3 from the centre
                                  // moves out by 0.018.
                                  return makeExtrusion(k + "Lid", scaled(box.outline, 1.06f),
                                                       {.height = 0.1f, .bevel = 0.03f, .bevelSegments = 3});
                              }),
                   {box.lid}, {0.0f, kHeight, 0.0f}));
    // The offset equals the lid's height, so the ornament rests on the lid's top, at 0.16 + 0.1 =
    // 0.26 in the whole model.
    p.add(part("ornament",
               sharedMesh(k + " ornament",
                          [&] {
                              return makeExtrusion(k + "Ornament", box.ornament,
                                                   {.height = 0.04f, .bevel = box.ornamentBevel, .bevelSegments = 2});
                          }),
               {mat::kGold}, {0.0f, 0.1f, 0.0f}, {}, {1, 1, 1}, lid));
    // The gems are tested against the body's outline, not the wider lid's.
    addPieces(p, "gem", gemMesh(box.cut), kGemColours,
              piecePlaces(gems, box.spacing, 0.04f, kHeight - 0.04f, 0.35f,
                          [&](float x, float z) { return insideOutline(box.outline, x, z, box.margin); }));
}

} // namespace

Prefab heartBox(int gems) {
    Prefab p{"heartbox", {}};
    // The values are matched to OutlineBox by position, so adding or moving a field there means
    // changing this list and the star's.
    buildOutlineBox(p,
                    {"heart box", scaled(heartOutline(48), 0.6f), mat::kPink, mat::kHotPink,
                     scaled(heartOutline(32), 0.2f), 0.015f, GemCut::Heart, 0.1f, 0.07f},
                    gems);
    addShadow(p, 0.75f, 0.7f);
    return p;
}

Prefab starBox(int gems) {
    Prefab p{"starbox", {}};
    // Body and ornament are two different stars from separate calls, not one outline at two
    // scales, so their proportions are tuned separately.
    buildOutlineBox(p,
                    {"star box", scaled(starOutline(0.62f, 0.08f, 5), 0.7f), mat::kLilac, mat::kButter,
                     scaled(starOutline(0.5f, 0.08f, 4), 0.24f), 0.012f, GemCut::Brilliant, 0.09f, 0.06f},
                    gems);
    addShadow(p, 0.8f, 0.8f);
    return p;
}

Prefab unicornBox(int stars) {
    Prefab p{"unicornbox", {}};
    const Vector3 size{0.6f, 0.2f, 0.44f};
    // The box mesh is centred on its origin, and raising it by half its height puts the bottom on
    // y 0.
    p.add(part("body", sharedMesh("unicorn box body", [&] { return makeRoundedBox("UnicornBoxBody", size, 0.05f, 3); }),
               {mat::kLilac}, {0.0f, size.y * 0.5f, 0.0f}));
    // The lid is 0.07 thick and centred at 0.235, so it covers 0.2 to 0.27. Its top face is
    // therefore at y 0.035 for the children below, which is where their heights of 0.03 to 0.036
    // come from.
    const int lid = p.add(part("lid",
                               sharedMesh("unicorn box lid",
                                          [] {
                                              return makeRoundedBox("UnicornBoxLid", {0.64f, 0.07f, 0.48f}, 0.03f, 3);
                                          }),
                               {mat::kPink}, {0.0f, size.y + 0.035f, 0.0f}));
    const std::vector<ProfilePoint> horn{{0.0f, 0.0f},    {0.045f, 0.0f},  {0.041f, 0.04f}, {0.03f, 0.1f},
                                         {0.016f, 0.16f}, {0.004f, 0.21f}, {0.0f, 0.215f}};
    // Starts 0.005 below the lid's surface, so the slight lean does not lift an edge of its foot
    // clear of it.
    p.add(part("horn",
               sharedMesh("box horn",
                          [&] {
                              return makeLathe("BoxHorn", horn,
                                               {.segments = 20, .ridges = 2, .ridgeDepth = 0.2f, .ridgeTurns = 3.0f});
                          }),
               {mat::kGold}, {0.0f, 0.03f, 0.06f}, {-8.0f, 0.0f, 0.0f}, {1, 1, 1}, lid));
    const std::vector<ProfilePoint> ear{{0.0f, 0.0f}, {0.04f, 0.0f}, {0.034f, 0.045f}, {0.014f, 0.09f}, {0.0f, 0.095f}};
    // One mesh serves both ears, flattened to 0.55 of its depth along z.
    const MeshPtr earMesh =
        sharedMesh("box ear", [&] { return makeLathe("BoxEar", ear, {.segments = 14, .scaleZ = 0.55f}); });
    const MeshPtr eyeMesh = sharedMesh("box eye", [] {
        MeshBuilder b;
        // The arc covers 140 degrees of a thin ring, which leaves the eye open at its ends.
        addTorusArc(b, 0.035f, 0.007f, 200.0f, 340.0f, 8, 6);
        return b.finish("BoxEye");
    });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "left" : "right";
        // The sign flips both the x offset and the roll, so the two ears mirror each other.
        p.add(part("ear " + which, earMesh, {mat::kUnicornCoat}, {side * 0.13f, 0.03f, 0.1f},
                   {0.0f, 0.0f, -side * 15.0f}, {1, 1, 1}, lid));
        // Sleeping eyes (arcs curving down) with a blush below each: the lid is the unicorn's face.
        p.add(part("eye " + which, eyeMesh, {mat::kEye}, {side * 0.1f, 0.036f, -0.06f}, {90.0f, 0.0f, 0.0f}, {1, 1, 1},
                   lid));
        p.add(part("cheek " + which, detail::smallSphere(), {mat::kBlush}, {side * 0.17f, 0.036f, -0.11f}, {},
                   {0.06f, 0.01f, 0.04f}, lid));
    }
    p.add(part("ornament", starMesh(), {mat::kGold}, {0.2f, 0.035f, 0.14f}, {0.0f, 15.0f, 0.0f}, {0.9f, 0.9f, 0.9f},
               lid));
    constexpr std::string_view kStarColours[] = {mat::kGold, mat::kButter, mat::kPink, mat::kLilac};
    // The area stops 0.06 short of the walls in both directions: the half sizes are 0.3 and 0.22
    // against limits of 0.24 and 0.16.
    addPieces(p, "star", starMesh(), kStarColours,
              piecePlaces(stars, 0.12f, 0.05f, size.y - 0.02f, 0.3f,
                          [&](float x, float z) { return std::abs(x) < 0.24f && std::abs(z) < 0.16f; }));
    addShadow(p, 0.8f, 0.62f);
    return p;
}

Prefab makeupKit(int variant, int pans) {
    constexpr std::string_view kLid[] = {mat::kPink, mat::kMint, mat::kSky};
    const int v = detail::variantIndex(variant, 3);
    const Vector3 size{0.72f, 0.06f, 0.5f};
    Prefab p{"makeupkit", {}};
    p.add(part("body", sharedMesh("kit body", [&] { return makeRoundedBox("KitBody", size, 0.025f, 2); }),
               {mat::kPearl}, {0.0f, size.y * 0.5f, 0.0f}));
    // Closed on the case; the scene lifts it away. A gold emblem on top tells the kits apart.
    const int lid = p.add(part("lid",
                               sharedMesh("kit lid",
                                          [&] {
                                              return makeRoundedBox("KitLid", {0.74f, 0.04f, 0.52f}, 0.018f, 2);
                                          }),
                               {kLid[v]}, {0.0f, size.y + 0.05f, 0.0f}));
    // All three emblems are fetched on each call and v picks one, so the order here must match the
    // lid colours above.
    const MeshPtr emblem[] = {sharedMesh("kit heart",
                                         [] {
                                             return makeExtrusion(
                                                 "KitHeart", scaled(heartOutline(32), 0.16f),
                                                 {.height = 0.02f, .bevel = 0.008f, .bevelSegments = 2});
                                         }),
                              starMesh(), gemMesh(GemCut::Brilliant)};
    // The heart is already made at its final size; the star and gem meshes are shared with loose
    // pieces, so they are widened and flattened here instead.
    const Vector3 emblemScale = v == 0 ? Vector3{1, 1, 1} : Vector3{1.4f, 0.6f, 1.4f};
    // Half of the lid's 0.04 thickness, which puts the emblem on its top face.
    p.add(part("emblem", emblem[v], {mat::kGold}, {0.0f, 0.02f, 0.0f}, {}, emblemScale, lid));
    // Rows of one colour each, in an order of its own per kit, so the three kits differ at a glance.
    const float cell = 0.068f;
    const int columns = 10;
    std::vector<Vector3> places;
    for (int i = 0; i < pans; ++i) {
        // Pieces fill a row of 10, then 8 rows, then start a new layer. Number 37 goes to layer 0,
        // row 3, column 7; number 85 goes to layer 1, row 0, column 5.
        const int layer = i / (columns * 8);
        const int row = (i / columns) % 8;
        const int column = i % columns;
        // Subtracting 4.5 and 3.5 centres the grid. Column 7 of row 3 is at x = 2.5 * 0.068 = 0.17
        // and z = -0.5 * 0.0646 = -0.032. The outermost centres, 0.306 and 0.226, stay within the
        // case's half sizes of 0.36 and 0.25.
        places.push_back(
            {(column - (columns - 1) * 0.5f) * cell, size.y - 0.035f + layer * 0.05f, (row - 3.5f) * cell * 0.95f});
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Unlike the row used for placing, this one runs on across layers, so row 0 of the second
        // layer is row 8 here and takes another colour than the row beneath it.
        const int row = static_cast<int>(i / columns);
        // A step of 3 through 10 colours visits them all before repeating, and the kit's number
        // shifts the start: row 0 takes entry 0, 4 or 8.
        const std::string_view colour = kPanColours[(row * 3 + v * 4) % std::size(kPanColours)];
        p.add(part("cube " + std::to_string(i + 1), cubeMesh(), {colour}, places[i], {}, {0.5f, 0.4f, 0.5f}));
    }
    addShadow(p, 0.9f, 0.68f);
    return p;
}

Prefab foundation(int variant, int pans) {
    constexpr std::string_view kLid[] = {mat::kHotPink, mat::kLilac};
    const int v = detail::variantIndex(variant, 2);
    const std::vector<ProfilePoint> body{{0.0f, 0.0f},   {0.2f, 0.0f},   {0.215f, 0.01f},      {0.22f, 0.03f},
                                         {0.22f, 0.05f}, {0.21f, 0.06f}, {0.19f, 0.06f, true}, {0.0f, 0.06f}};
    // The dome's foot, 0.225 to 0.228, is a little wider than the body's 0.22, so the closed lid
    // overhangs it.
    const std::vector<ProfilePoint> dome{{0.0f, 0.0f},    {0.225f, 0.0f, true}, {0.228f, 0.015f}, {0.21f, 0.035f},
                                         {0.16f, 0.055f}, {0.08f, 0.066f},      {0.0f, 0.068f}};
    const std::vector<ProfilePoint> ring{
        {0.0f, 0.0f}, {0.23f, 0.0f}, {0.232f, 0.008f}, {0.23f, 0.016f}, {0.0f, 0.016f}};
    Prefab p{"foundation", {}};
    p.add(part("body", sharedMesh("compact body", [&] { return makeLathe("CompactBody", body, {.segments = 32}); }),
               {mat::kPearl}));
    const int lid =
        p.add(part("lid", sharedMesh("compact lid", [&] { return makeLathe("CompactLid", dome, {.segments = 32}); }),
                   {kLid[v]}, {0.0f, 0.07f, 0.0f}));
    // Sits 0.006 below the lid's origin, so it spans 0.064 to 0.08 in the model. At 0.232 it is
    // wider than the dome, which makes it show as a band around the lid's lower edge.
    p.add(part("ring", sharedMesh("compact ring", [&] { return makeLathe("CompactRing", ring, {.segments = 32}); }),
               {mat::kGold}, {0.0f, -0.006f, 0.0f}, {}, {1, 1, 1}, lid));
    constexpr std::string_view kTones[] = {mat::kPeach, mat::kPink, mat::kButter};
    std::vector<Vector3> places =
        piecePlaces(pans, 0.06f, 0.04f, 0.04f, 0.2f, [](float x, float z) { return x * x + z * z < 0.17f * 0.17f; });
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Adding the variant starts the three tones at another place: the first cube is peach in
        // one compact and pink in the other.
        p.add(part("cube " + std::to_string(i + 1), cubeMesh(), {kTones[(i + v) % 3]}, places[i], {},
                   {0.45f, 0.35f, 0.45f}));
    }
    addShadow(p, 0.56f, 0.56f);
    return p;
}

Prefab squareBox(int cubes) {
    const Vector3 size{0.5f, 0.2f, 0.5f};
    Prefab p{"squarebox", {}};
    p.add(part("body", sharedMesh("square box body", [&] { return makeRoundedBox("SquareBoxBody", size, 0.04f, 3); }),
               {mat::kMint}, {0.0f, size.y * 0.5f, 0.0f}));
    // The lid is 0.1 thick and centred 0.05 above the body's top, so it rests on it, and it
    // overhangs by 0.02 on each side.
    p.add(part("lid",
               sharedMesh("square box lid",
                          [] {
                              return makeRoundedBox("SquareBoxLid", {0.54f, 0.1f, 0.54f}, 0.03f, 3);
                          }),
               {mat::kButter}, {0.0f, size.y + 0.05f, 0.0f}));
    constexpr std::string_view kCubeColours[] = {mat::kPink, mat::kLilac, mat::kSky, mat::kButter, mat::kHotPink};
    std::vector<Vector3> places = piecePlaces(cubes, 0.07f, 0.06f, size.y - 0.03f, 0.25f, [](float x, float z) {
        return std::abs(x) < 0.2f && std::abs(z) < 0.2f;
    });
    // Passing false leaves the cubes unturned, parallel to the walls.
    addPieces(p, "cube", cubeMesh(), kCubeColours, places, false);
    // addPieces takes no scale, so the cubes are shrunk afterwards, found by the name it gave
    // them. The loop must follow that call, and the prefix must match its word plus the space.
    for (PrefabPart& piece : p.parts) {
        if (piece.name.starts_with("cube ")) {
            piece.scale = {0.55f, 0.55f, 0.55f};
        }
    }
    addShadow(p, 0.72f, 0.72f);
    return p;
}

} // namespace slime::assets::workshop

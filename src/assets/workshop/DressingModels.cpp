/*
 * Assembles the needle, knife, table and shelf as lists of parts, each with a mesh, materials and
 * a placement. Meshes go through sharedMesh under a text key, so a repeated call reuses the
 * geometry and only builds the part list again. A part that carries others is added first, since
 * its children need the index that add returns.
 */
#include "assets/workshop/DressingModels.h"

#include "assets/workshop/ModelKit.h"
#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"

#include <string>
#include <vector>

namespace slime::assets::workshop {

namespace {

using detail::part;
using detail::sharedMesh;
using detail::smallSphere;
using platform::Matrix4x4;
using platform::MeshPtr;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Builds the box around the origin in its own builder, then appends it shifted by `centre`, so
// geometry already in `b` does not move.
void addBoxAt(MeshBuilder& b, Vector3 centre, Vector3 size, float radius) {
    MeshBuilder box;
    addRoundedBox(box, size, radius, 2);
    b.append(box, Matrix4x4::trs(centre, Quaternion::euler(0, 0, 0), Vector3::one()));
}

} // namespace

Prefab needle() {
    Prefab p{"needle", {}};
    const std::vector<ProfilePoint> shaft{
        {0.0f, 0.0f}, {0.004f, 0.02f}, {0.011f, 0.08f}, {0.012f, 0.44f}, {0.0f, 0.445f}};
    p.add(part("shaft", sharedMesh("needle shaft", [&] { return makeLathe("NeedleShaft", shaft, {.segments = 12}); }),
               {mat::kSteel}));
    // The ring spans y 0.43 to 0.45 and so hides the shaft's blunt end at 0.445.
    p.add(part("collar",
               sharedMesh("needle collar",
                          [] {
                              const std::vector<ProfilePoint> ring{
                                  {0.0f, 0.0f}, {0.02f, 0.0f}, {0.024f, 0.01f}, {0.02f, 0.02f}, {0.0f, 0.02f}};
                              return makeLathe("NeedleCollar", ring, {.segments = 14});
                          }),
               {mat::kGold}, {0.0f, 0.43f, 0.0f}));
    p.add(part("head", smallSphere(), {mat::kHotPink}, {0.0f, 0.48f, 0.0f}, {}, {0.075f, 0.075f, 0.075f}));
    return p;
}

Prefab knife() {
    Prefab p{"knife", {}};
    // The blade's outline in the xz plane (x along the blade, z up once stood): a straight spine and an
    // edge curving up to a rounded tip.
    const std::vector<Vector2> blade{{0.0f, -0.01f}, {0.1f, -0.018f}, {0.2f, -0.016f}, {0.26f, -0.004f},
                                     {0.3f, 0.018f}, {0.318f, 0.04f}, {0.32f, 0.062f}, {0.31f, 0.075f},
                                     {0.2f, 0.078f}, {0.0f, 0.078f}};
    // Turning -90 about x sends the outline's z to up and its thickness to -z, so 0 to 0.01
    // becomes 0 to -0.01; the 0.005 offset centres the blade on z 0.
    p.add(part("blade",
               sharedMesh("knife blade",
                          [&] {
                              return makeExtrusion("KnifeBlade", blade,
                                                   {.height = 0.01f, .bevel = 0.003f, .bevelSegments = 1});
                          }),
               {mat::kSteel}, {0.0f, 0.0f, 0.005f}, {-90.0f, 0.0f, 0.0f}));
    const int handle =
        p.add(part("handle",
                   sharedMesh("knife handle",
                              [] {
                                  return makeRoundedBox("KnifeHandle", {0.19f, 0.055f, 0.032f}, 0.015f, 2);
                              }),
                   {mat::kHotPink}, {-0.09f, 0.03f, 0.0f}));
    for (int i = 0; i < 2; ++i) {
        // Placed relative to the handle: x -0.05 and 0.05 land at -0.14 and -0.04 in the knife,
        // and z -0.016 is half the handle's 0.032 thickness, its front face.
        p.add(part("rivet " + std::to_string(i + 1), smallSphere(), {mat::kGold}, {-0.05f + 0.1f * i, 0.0f, -0.016f},
                   {}, {0.016f, 0.016f, 0.008f}, handle));
    }
    return p;
}

Prefab table() {
    Prefab p{"table", {}};
    p.add(part("top",
               sharedMesh("table top",
                          [] {
                              return makeRoundedBox("TableTop", {6.0f, 0.2f, 4.0f}, 0.08f, 3);
                          }),
               {mat::kWood}, {0.0f, -0.1f, 0.0f}));
    // Spans y -0.004 to 0.008: the underside is sunk into the table so that no two faces coincide.
    p.add(part("cloth",
               sharedMesh("table cloth",
                          [] {
                              return makeRoundedBox("TableCloth", {1.6f, 0.012f, 3.8f}, 0.005f, 1);
                          }),
               {mat::kCloth}, {0.0f, 0.002f, 0.0f}));
    return p;
}

Prefab shelf(int side) {
    constexpr std::string_view kBoard[] = {mat::kPink, mat::kLilac};
    constexpr std::string_view kTrim[] = {mat::kHotPink, mat::kPolishLilac};
    const int s = detail::variantIndex(side, 2);
    // Both sides share one mesh under one key; only the materials differ, so nothing in the lambda
    // may depend on `s`.
    const MeshPtr mesh = sharedMesh("shelf", [] {
        MeshBuilder b;
        addBoxAt(b, {0.0f, kShelfTop - 0.04f, 0.0f}, {1.6f, 0.08f, 0.5f}, 0.03f);
        // The board must come before this call and the trim after it, matching the material order
        // {kBoard, kTrim} below.
        b.beginSubMesh();
        addBoxAt(b, {0.0f, kShelfTop + 0.04f, 0.23f}, {1.6f, 0.08f, 0.04f}, 0.018f);
        for (const float x : {-0.66f, 0.66f}) {
            // Legs reach from y 0 to kShelfTop - 0.06, which is 0.24, and so run 0.02 into the
            // board, whose underside is at 0.22.
            addBoxAt(b, {x, 0.5f * (kShelfTop - 0.06f), 0.0f}, {0.1f, kShelfTop - 0.06f, 0.42f}, 0.035f);
        }
        return b.finish("Shelf");
    });
    Prefab p{s == 0 ? "leftside" : "rightside", {}};
    p.add(part("board", mesh, {kBoard[s], kTrim[s]}));
    detail::addShadow(p, 1.8f, 0.7f);
    return p;
}

} // namespace slime::assets::workshop

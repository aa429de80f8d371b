/*
 * Assembles the unicorn, mermaid tail, butterfly and hand from scaled spheres and capsules plus a
 * few lathed, extruded and boxed meshes. The special meshes are cached by key through sharedMesh,
 * so building a figure again only repeats its part list. Left and right halves mostly come from a
 * loop over side -1 and 1, which flips x positions and some angles. Where a part has children, its
 * index from add is kept and passed on as their parent, and their positions and scales are then in
 * the parent's own scaled space.
 */
#include "assets/workshop/FigureModels.h"

#include "assets/workshop/ModelKit.h"
#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <string>
#include <vector>

namespace slime::assets::workshop {

namespace {

using detail::addShadow;
using detail::capsule;
using detail::part;
using detail::sharedMesh;
using detail::smallSphere;
using detail::sphere;
using platform::Mathf;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

// The profile starts at height 0, so the part's position is the centre of the horn's base and a
// rotation swings the tip around it. The ridge settings wind the grooves into a spiral.
MeshPtr hornMesh() {
    return sharedMesh("unicorn horn", [] {
        const std::vector<ProfilePoint> horn{{0.0f, 0.0f},   {0.045f, 0.0f}, {0.042f, 0.03f},  {0.032f, 0.09f},
                                             {0.02f, 0.15f}, {0.008f, 0.2f}, {0.002f, 0.222f}, {0.0f, 0.224f}};
        return makeLathe("UnicornHorn", horn, {.segments = 20, .ridges = 2, .ridgeDepth = 0.2f, .ridgeTurns = 3.0f});
    });
}

// A cone closed at both ends by radius 0, squeezed to 0.55 of its depth by scaleZ so that it reads
// as a flat ear.
MeshPtr earMesh() {
    return sharedMesh("unicorn ear", [] {
        const std::vector<ProfilePoint> ear{
            {0.0f, 0.0f}, {0.05f, 0.0f}, {0.045f, 0.05f}, {0.018f, 0.1f}, {0.0f, 0.106f}};
        return makeLathe("UnicornEar", ear, {.segments = 14, .scaleZ = 0.55f});
    });
}

// A wing outline: a round lobe reaching out along +x, wider toward its tip, turned in its plane by
// `degrees` (toward +z, which becomes up once the wing stands).
std::vector<Vector2> wingOutline(float length, float width, int points, float degrees) {
    // The outline goes once round without repeating its first point. With length 0.3 and 30
    // degrees, the tip at t = 0 is (0.3, 0) before the turn and about (0.26, 0.15) after it.
    const float c = std::cos(degrees * Mathf::kDeg2Rad);
    const float s = std::sin(degrees * Mathf::kDeg2Rad);
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        const float t = 2.0f * Mathf::kPi * static_cast<float>(i) / points;
        // Runs from `length` at t = 0 to 0 at t = pi, which keeps the wing's root on the origin,
        // the point it is attached by and turned about.
        const float x = 0.5f * length * (1.0f + std::cos(t));
        // Scales the half width from 0.55 at the root up to 1 at the tip, which makes the lobe
        // fuller at its outer end.
        const float bulge = 0.55f + 0.45f * (1.0f + std::cos(t)) * 0.5f;
        const float z = 0.5f * width * std::sin(t) * bulge;
        out.push_back({x * c - z * s, x * s + z * c});
    }
    return out;
}

} // namespace

Prefab unicorn() {
    Prefab p{"unicorn", {}};
    const MeshPtr ball = sphere();
    const MeshPtr bead = smallSphere();
    p.add(part("body", ball, {mat::kUnicornCoat}, {0.0f, 0.48f, 0.05f}, {}, {0.46f, 0.4f, 0.7f}));
    // The negative pitch tips the neck's upper end toward -z, to meet the head in front of the
    // body.
    p.add(part("neck", ball, {mat::kUnicornCoat}, {0.0f, 0.7f, -0.24f}, {-35.0f, 0.0f, 0.0f}, {0.24f, 0.4f, 0.26f}));
    p.add(part("head", ball, {mat::kUnicornCoat}, {0.0f, 0.9f, -0.36f}, {}, {0.4f, 0.36f, 0.38f}));
    p.add(part("snout", ball, {mat::kPearlPink}, {0.0f, 0.83f, -0.52f}, {}, {0.26f, 0.2f, 0.2f}));
    for (const float side : {-1.0f, 1.0f}) {
        p.add(part(side < 0 ? "nostril left" : "nostril right", bead, {mat::kBlush}, {side * 0.045f, 0.86f, -0.615f},
                   {}, {0.03f, 0.022f, 0.02f}));
    }
    const char* legNames[] = {"leg fl", "leg fr", "leg bl", "leg br"};
    for (int i = 0; i < 4; ++i) {
        // Even indices are left and odd ones right, the first two front and the last two back;
        // this must stay in step with the order of legNames.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 0.13f;
        const float z = i < 2 ? -0.16f : 0.26f;
        const int leg =
            p.add(part(legNames[i], capsule(), {mat::kUnicornCoat}, {x, 0.2f, z}, {}, {0.13f, 0.15f, 0.13f}));
        // Measured in the leg's scaled space: the centre is at 0.2 - 1.05 * 0.15 = 0.0425 above
        // the ground, and the height is 0.55 * 0.15 = 0.0825. Changing the leg's scale therefore
        // moves and resizes the hoof too.
        p.add(part("hoof", bead, {mat::kLilac}, {0.0f, -1.05f, 0.0f}, {}, {1.1f, 0.55f, 1.1f}, leg));
    }
    p.add(part("horn", hornMesh(), {mat::kGold}, {0.0f, 1.04f, -0.43f}, {-28.0f, 0.0f, 0.0f}));
    // The roll is mirrored with the side, so each ear leans outward by 20 degrees, while the
    // shared pitch tips both slightly forward.
    for (const float side : {-1.0f, 1.0f}) {
        p.add(part(side < 0 ? "ear left" : "ear right", earMesh(), {mat::kUnicornCoat}, {side * 0.11f, 1.03f, -0.31f},
                   {-10.0f, 0.0f, -side * 20.0f}));
    }
    // The mane falls from between the ears down the neck, in the workshop's candy colours.
    constexpr std::string_view kMane[] = {mat::kHotPink, mat::kLilac, mat::kSky,
                                          mat::kPink,    mat::kLilac, mat::kHotPink};
    const Vector3 mane[] = {{0.0f, 1.06f, -0.27f}, {0.0f, 0.98f, -0.17f}, {0.0f, 0.88f, -0.1f},
                            {0.0f, 0.78f, -0.04f}, {0.0f, 0.68f, 0.0f},   {0.0f, 0.6f, 0.05f}};
    // The index runs through kMane and mane together, so both need an entry for every tuft. Sizes
    // shrink from 0.15 at the top to 0.1 at the last one.
    for (int i = 0; i < 6; ++i) {
        const float size = 0.15f - 0.01f * i;
        p.add(part("mane " + std::to_string(i + 1), bead, {kMane[i]}, mane[i], {}, {size * 0.8f, size, size}));
    }
    // A forelock on either side of the horn frames the face from the front.
    for (const float side : {-1.0f, 1.0f}) {
        p.add(part(side < 0 ? "forelock left" : "forelock right", bead, {side < 0 ? mat::kLilac : mat::kSky},
                   {side * 0.07f, 1.05f, -0.4f}, {}, {0.1f, 0.08f, 0.08f}));
    }
    const Vector3 tail[] = {{0.0f, 0.56f, 0.42f}, {0.0f, 0.48f, 0.5f}, {0.0f, 0.38f, 0.53f}};
    // Takes its colours from the first three entries of kMane, so reordering the mane recolours
    // the tail.
    for (int i = 0; i < 3; ++i) {
        p.add(part("tail " + std::to_string(i + 1), bead, {kMane[i]}, tail[i], {}, {0.12f, 0.14f, 0.12f}));
    }
    // Big eyes on the front of the head, each with a white catch-light, and a smile on the snout.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "left" : "right";
        const int eye = p.add(part("eye " + which, bead, {mat::kEye}, {side * 0.085f, 0.93f, -0.515f},
                                   {0.0f, side * 20.0f, 0.0f}, {0.085f, 0.11f, 0.05f}));
        // A child of the eye, so the offset is in eye units: 0.22 up is 0.22 * 0.11, about 0.024.
        // The x offset is not mirrored, which puts the glint on the same side of both eyes, as a
        // single light would.
        p.add(
            part("eye shine " + which, bead, {mat::kEyeShine}, {-0.18f, 0.22f, -0.42f}, {}, {0.36f, 0.3f, 0.3f}, eye));
        p.add(part("cheek " + which, bead, {mat::kBlush}, {side * 0.14f, 0.84f, -0.46f}, {0.0f, side * 40.0f, 0.0f},
                   {0.07f, 0.045f, 0.03f}));
    }
    p.add(part("smile",
               sharedMesh("smile",
                          [] {
                              MeshBuilder b;
                              // The arc from 200 to 340 degrees is the bottom of a circle centred
                              // on 270, so its ends turn up into a smile.
                              addTorusArc(b, 0.05f, 0.009f, 200.0f, 340.0f, 10, 6);
                              return b.finish("Smile");
                          }),
               {mat::kBristle}, {0.0f, 0.83f, -0.615f}, {}, {1.0f, 1.0f, 1.0f}));
    // Shifted by 0.05 in z to lie under the body, which is centred there rather than on the
    // origin.
    addShadow(p, 0.7f, 1.0f, {0.0f, 0.0f, 0.05f});
    return p;
}

Prefab mermaidTail() {
    Prefab p{"mermaidtail", {}};
    // The profile begins at y 0.16, leaving the space below for the fin.
    const std::vector<ProfilePoint> tail{{0.0f, 0.16f}, {0.04f, 0.16f}, {0.07f, 0.25f}, {0.11f, 0.42f},
                                         {0.14f, 0.6f}, {0.15f, 0.72f}, {0.12f, 0.8f},  {0.0f, 0.82f}};
    p.add(part(
        "tail",
        sharedMesh("mermaid tail", [&] { return makeLathe("MermaidTail", tail, {.segments = 24, .scaleZ = 0.7f}); }),
        {mat::kTeal}));
    // Has no mesh or materials: it only groups the pearls, so their positions are relative to y
    // 0.7 and the whole band can be moved as one.
    const int band = p.add(part("band", nullptr, {}, {0.0f, 0.7f, 0.0f}));
    for (int i = 0; i < 10; ++i) {
        const float a = 2.0f * Mathf::kPi * i / 10.0f;
        // The pearls sit on the tail's oval surface. At y 0.7 the profile's radius is about 0.148,
        // between 0.14 at 0.6 and 0.15 at 0.72, and the tail's scaleZ of 0.7 makes that 0.104 in
        // depth. Changing the profile or scaleZ means changing these two radii.
        p.add(part("pearl " + std::to_string(i + 1), smallSphere(), {mat::kPearl},
                   {std::cos(a) * 0.148f, 0.0f, std::sin(a) * 0.104f}, {}, {0.05f, 0.05f, 0.05f}, band));
    }
    // The fin: two rounded lobes sweeping up and out from the tail's tip, standing in the xy plane;
    // each lobe is a convex oval, so its bevel insets cleanly, mirrored for the left.
    const MeshPtr lobe = sharedMesh("mermaid fin lobe", [] {
        std::vector<Vector2> oval;
        const float c = std::cos(40.0f * Mathf::kDeg2Rad);
        const float s = std::sin(40.0f * Mathf::kDeg2Rad);
        for (int i = 0; i < 28; ++i) {
            const float t = 2.0f * Mathf::kPi * i / 28.0f;
            // Shifting the oval by its half length puts its inner end on the origin, so both lobes
            // grow from the same point of the fin. The 40 degree turn then lifts the outer end.
            const float x = 0.13f * (1.0f + std::cos(t));
            const float z = 0.075f * std::sin(t);
            oval.push_back({x * c - z * s, x * s + z * c});
        }
        return makeExtrusion("MermaidFinLobe", oval, {.height = 0.04f, .bevel = 0.015f, .bevelSegments = 2});
    });
    const int fin = p.add(part("fin", nullptr, {}, {0.0f, 0.07f, 0.0f}));
    p.add(part("lobe right", lobe, {mat::kSky}, {0.0f, 0.0f, 0.02f}, {-90.0f, 0.0f, 0.0f}, {1, 1, 1}, fin));
    // A half turn about y mirrors the lobe without a negative scale. It also reverses the
    // thickness direction, so the z offset changes sign and both lobes fill z -0.02 to 0.02.
    p.add(part("lobe left", lobe, {mat::kSky}, {0.0f, 0.0f, -0.02f}, {-90.0f, 180.0f, 0.0f}, {1, 1, 1}, fin));
    addShadow(p, 0.45f, 0.25f);
    return p;
}

Prefab butterfly() {
    Prefab p{"butterfly", {}};
    p.add(part("body", capsule(), {mat::kBristle}, {}, {}, {0.05f, 0.12f, 0.05f}));
    p.add(part("head", smallSphere(), {mat::kBristle}, {0.0f, 0.15f, 0.0f}, {}, {0.08f, 0.08f, 0.08f}));
    // The upper wing is turned 30 degrees up and the lower one 35 degrees down, so the pair fans
    // out from the body.
    const MeshPtr upper = sharedMesh("wing upper", [] {
        return makeExtrusion("WingUpper", wingOutline(0.3f, 0.24f, 32, 30.0f),
                             {.height = 0.016f, .bevel = 0.006f, .bevelSegments = 1});
    });
    const MeshPtr lower = sharedMesh("wing lower", [] {
        return makeExtrusion("WingLower", wingOutline(0.22f, 0.17f, 28, -35.0f),
                             {.height = 0.016f, .bevel = 0.006f, .bevelSegments = 1});
    });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "left" : "right";
        // Outlines reach along +x in the xz plane; stood upright (-90 about x) and mirrored for the left.
        const float yaw = side < 0 ? 180.0f : 0.0f;
        const int wing =
            p.add(part("wing " + which, upper, {mat::kButter}, {side * 0.02f, 0.04f, 0.0f}, {-90.0f, yaw, 0.0f}));
        // In the wing's own space, before it is stood up: x and z lie in the outline's plane, and
        // y 0.008 is the middle of the 0.016 thickness, so the spot shows on both faces. As a
        // child it follows the wing when that turns.
        p.add(part("spot " + which, smallSphere(), {mat::kHotPink}, {0.16f, 0.008f, 0.095f}, {}, {0.07f, 0.04f, 0.07f},
                   wing));
        const int hind =
            p.add(part("hindwing " + which, lower, {mat::kMint}, {side * 0.02f, -0.02f, 0.0f}, {-90.0f, yaw, 0.0f}));
        p.add(part("hindspot " + which, smallSphere(), {mat::kPink}, {0.11f, 0.008f, -0.08f}, {}, {0.05f, 0.04f, 0.05f},
                   hind));
        const int antenna = p.add(part("antenna " + which, capsule(), {mat::kBristle}, {side * 0.03f, 0.24f, 0.0f},
                                       {0.0f, 0.0f, -side * 25.0f}, {0.008f, 0.06f, 0.008f}));
        // The antenna is scaled very unevenly, so the tip's scale undoes it: 3.5 * 0.008 = 0.028
        // across and 0.45 * 0.06 = 0.027 high, nearly a round bead.
        p.add(part("antenna tip " + which, smallSphere(), {mat::kHotPink}, {0.0f, 1.0f, 0.0f}, {}, {3.5f, 0.45f, 3.5f},
                   antenna));
    }
    return p;
}

Prefab hand() {
    Prefab p{"hand", {}};
    // The fingertip at the origin: the finger reaches up from it into the palm.
    p.add(part("finger", capsule(), {mat::kSkin}, {0.0f, 0.09f, 0.0f}, {}, {0.06f, 0.09f, 0.06f}));
    p.add(part("palm",
               sharedMesh("palm",
                          [] {
                              return makeRoundedBox("Palm", {0.2f, 0.2f, 0.11f}, 0.05f, 3);
                          }),
               {mat::kSkin}, {0.045f, 0.29f, 0.01f}));
    // Turned 90 degrees about x, the capsules lie along z at the palm's lower edge, like folded
    // fingers, at x 0.06, 0.11 and 0.16 beside the straight one.
    for (int i = 0; i < 3; ++i) {
        p.add(part("knuckle " + std::to_string(i + 1), capsule(), {mat::kSkin}, {0.06f + 0.05f * i, 0.2f, -0.02f},
                   {90.0f, 0.0f, 0.0f}, {0.055f, 0.045f, 0.055f}));
    }
    // The roll slants the thumb so that its upper end leans in toward the palm and its lower end
    // points away.
    p.add(
        part("thumb", capsule(), {mat::kSkin}, {-0.07f, 0.27f, -0.03f}, {0.0f, 0.0f, -40.0f}, {0.055f, 0.07f, 0.055f}));
    // Starts at y 0.38 once placed, just under the palm's top at 0.39, so the two overlap without
    // a gap.
    const std::vector<ProfilePoint> cuff{{0.0f, 0.0f},    {0.11f, 0.0f},  {0.125f, 0.02f},
                                         {0.125f, 0.06f}, {0.11f, 0.08f}, {0.0f, 0.08f}};
    p.add(part("cuff", sharedMesh("cuff", [&] { return makeLathe("Cuff", cuff, {.segments = 20, .scaleZ = 0.7f}); }),
               {mat::kSky}, {0.045f, 0.38f, 0.01f}));
    return p;
}

} // namespace slime::assets::workshop

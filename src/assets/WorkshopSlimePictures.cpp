/*
 * Paints three slime characters as layered pictures, one function for each. paintWorkshopSlime()
 * picks the function, which takes a fresh canvas from gridPainter(), lays its shapes from back to
 * front and returns the canvas as a texture. The body is a distance function handed to the shared
 * slime painting helpers, which also supply the contact shadow, face and highlights. Later fills
 * cover earlier ones, so moving a step changes what hides what. Coordinates are on a 128-unit grid
 * with y pointing up.
 */
#include "assets/WorkshopSlimePictures.h"

#include "assets/SlimePainting.h"
#include "assets/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace slime::assets {
namespace {

using platform::Color;
using platform::Vector2;
using slime_paint::lighten;
using slime_paint::shade;
using slime_paint::smoothUnion;

constexpr Color kGold{1.0f, 0.8f, 0.3f, 1.0f};
constexpr Color kSparkle{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kPlum{0.3f, 0.16f, 0.34f, 1.0f};

// A painter on the 128-unit grid, painting at 256 x 256.
SpritePainter gridPainter() {
    SpritePainter p(kWorkshopSlimePictureSize, kWorkshopSlimePictureSize);
    // 256 / 128 gives 2 pixels to a unit. Deriving it from the size lets the picture size change
    // without touching a coordinate.
    p.setScale(static_cast<float>(kWorkshopSlimePictureSize) / 128.0f);
    return p;
}

// A round dome with a wider foot, a drip hanging at `dripX`.
Shape dome(Vector2 centre, float radius, float footHalf, float dripX) {
    // The shape outlives this call, so it captures its numbers by value.
    return [=](Vector2 q) {
        const float top = sdf::circle(q, centre, radius);
        // The corner radius equals the half height, so the foot is a bar with fully round ends,
        // from y = 18 up to 50. The drip reaches down to 19 - 7 = 12, the height at which callers
        // centre the contact shadow.
        const float foot = sdf::roundedBox(q, {centre.x, 34}, {footHalf, 16}, 16);
        const float drip = sdf::circle(q, {dripX, 19}, 7);
        return smoothUnion(smoothUnion(top, foot, 14), drip, 8);
    };
}

// Twinkles of glitter or sparkle, alternating white and gold.
void paintTwinkles(SpritePainter& p, std::span<const Vector2> at, float size) {
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Size follows a cycle of three and colour a cycle of two, so the pattern repeats after
        // six. At size 9 the first four are 9 white, 5.85 gold, 5.85 white and 9 gold.
        const float s = size * (i % 3 == 0 ? 1.0f : 0.65f);
        p.fill([=, c = at[i]](Vector2 q) { return sdf::twinkle(q, c, s); }, i % 2 == 0 ? kSparkle : kGold);
    }
}

// Layers run from the ears through the shadow, body and glitter to the horn, curls, face and
// sparkles. The ears come first so that the body hides their roots.
platform::TexturePtr unicorn(std::string name) {
    constexpr Color kPink{1.0f, 0.64f, 0.88f, 1};
    SpritePainter p = gridPainter();
    const Shape body = dome({64, 54}, 38, 52, 96);
    // Ears behind the head, each with a lilac inside.
    for (const float side : {-1.0f, 1.0f}) {
        // side mirrors the ear about x = 64: its first corner falls at 46 on the left and 82 on
        // the right. Mirroring reverses the winding, which sdf::polygon() accepts.
        const std::array<Vector2, 3> ear{Vector2{64 + side * 18, 86}, Vector2{64 + side * 34, 80},
                                         Vector2{64 + side * 31, 104}};
        const std::array<Vector2, 3> inner{Vector2{64 + side * 22, 86}, Vector2{64 + side * 31, 83},
                                           Vector2{64 + side * 30, 97}};
        // Subtracting from a distance grows the shape and rounds its corners, here by 2.5 units.
        p.fill([=](Vector2 q) { return sdf::polygon(q, ear) - 2.5f; }, shade(kPink, 0.92f));
        p.fill([=](Vector2 q) { return sdf::polygon(q, inner) - 1.0f; }, {0.86f, 0.72f, 1.0f, 1});
    }
    slime_paint::paintContactShadow(p, {64, 12}, 48);
    slime_paint::paintBody(p, body, kPink);
    // Glitter in the slime.
    const std::array<Vector2, 9> glitter{
        {{36, 44}, {50, 30}, {86, 36}, {96, 56}, {30, 62}, {74, 26}, {58, 76}, {100, 42}, {42, 54}}};
    for (std::size_t i = 0; i < glitter.size(); ++i) {
        p.fill([=, c = glitter[i]](Vector2 q) { return sdf::circle(q, c, i % 3 == 0 ? 1.9f : 1.3f); },
               i % 2 == 0 ? kSparkle : kGold);
    }
    // The golden horn on top, a little tilted, with its spiral grooves.
    const std::array<Vector2, 3> hornPoints{Vector2{54, 88}, Vector2{72, 89}, Vector2{66, 124}};
    // Shared by the fills below, so the horn's base, grooves and shine follow one outline.
    const auto horn = [hornPoints](Vector2 q) { return sdf::polygon(q, hornPoints) - 1.5f; };
    p.fill(horn, shade(kGold, 0.88f));
    // Sampling at q + {1, 0} moves the shape one unit left, and adding 1.5 takes off the rounding.
    // What stays uncovered of the darker horn beneath forms a rim, widest on the right. Capturing
    // by reference works because fill() finishes with the shape before it returns.
    p.fill([&](Vector2 q) { return horn(q + Vector2{1, 0}) + 1.5f; }, kGold);
    for (const float y : {96.0f, 104.0f, 112.0f}) {
        p.fill(
            [&, y](Vector2 q) {
                // The maximum of two distances is their intersection, so a groove stops at the
                // horn's edge. For y = 104 the stroke runs from (50, 101) to (78, 107), wider than
                // the horn itself.
                return std::max(horn(q), sdf::segment(q, {50, y - 3}, {78, y + 3}, 1.1f));
            },
            shade(kGold, 0.78f));
    }
    p.fill(
        [&](Vector2 q) {
            // Adding 2.5 shrinks the horn, which keeps the shine clear of its rim.
            return std::max(horn(q) + 2.5f, sdf::segment(q, {60, 92}, {64, 116}, 1.4f));
        },
        lighten(kGold, 0.6f));
    // A forelock of pastel curls over the horn's foot.
    const std::array<std::pair<Vector2, Color>, 3> curls{
        {{{55, 89}, {0.8f, 0.66f, 1.0f, 1}}, {{73, 89}, {0.62f, 0.9f, 0.95f, 1}}, {{64, 92}, {0.98f, 0.8f, 1.0f, 1}}}};
    // The curls follow the horn because they cover its base. Each is a darker disc of radius 7
    // under a lighter one of radius 5, moved up and left, so the shade shows mostly at the lower
    // right.
    for (const auto& [at, colour] : curls) {
        p.fill([at](Vector2 q) { return sdf::circle(q, at, 7); }, shade(colour, 0.9f));
        p.fill([at](Vector2 q) { return sdf::circle(q, at + Vector2{-1, 1}, 5); }, colour);
    }
    slime_paint::paintFace(p, {64, 50}, 1.15f);
    slime_paint::paintHighlights(p, {42, 78});
    const std::array<Vector2, 5> sparkles{{{16, 100}, {112, 106}, {100, 119}, {13, 70}, {117, 76}}};
    paintTwinkles(p, sparkles, 9);
    return p.toTexture(std::move(name));
}

// The bands go on after the body, and the face and highlights after the bands, so the rainbow lies
// in the slime but never over the features. Shell, pearl and bubbles come last, in front.
platform::TexturePtr rainbow(std::string name) {
    constexpr Color kSea{0.42f, 0.8f, 0.96f, 1};
    constexpr std::array<Color, 6> kBands{{{1.0f, 0.5f, 0.55f, 1},
                                           {1.0f, 0.7f, 0.4f, 1},
                                           {1.0f, 0.92f, 0.45f, 1},
                                           {0.55f, 0.9f, 0.55f, 1},
                                           {0.5f, 0.72f, 1.0f, 1},
                                           {0.75f, 0.58f, 1.0f, 1}}};
    SpritePainter p = gridPainter();
    // Made like dome() but with a lower, wider foot: the bar spans x = 10 to 118 and y = 14 to 66.
    const Shape body = [](Vector2 q) {
        const float mound = smoothUnion(sdf::roundedBox(q, {64, 40}, {54, 26}, 26), sdf::circle(q, {64, 56}, 36), 16);
        return smoothUnion(mound, sdf::circle(q, {30, 17}, 7), 8);
    };
    slime_paint::paintContactShadow(p, {64, 12}, 50);
    slime_paint::paintBody(p, body, kSea);
    // Rainbow bands arching over the top of the slime, inside its edge, soft like swirled-in colour.
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        // Radii run from 48 for the first band down to 27 for the sixth. Bands are 4.4 wide at
        // steps of 4.2, so neighbours overlap slightly and no body colour shows between them.
        const float radius = 48.0f - static_cast<float>(i) * 4.2f;
        p.fill(
            [&, radius](Vector2 q) {
                // Three limits intersect here: the ring itself, the body drawn in by 6 units so
                // that a band stays off its edge, and the region above y = 36, which cuts the
                // rings to arches.
                return std::max({sdf::ring(q, {64, 34}, radius, 2.2f), body(q) + 6.0f, 36.0f - q.y});
            },
            lighten(kBands[i], 0.12f));
    }
    slime_paint::paintFace(p, {64, 46}, 1.15f);
    slime_paint::paintHighlights(p, {38, 80});
    // A scallop shell leaning on the slime's right foot: a fan of ridges on a little hinge.
    constexpr Color kShell{1.0f, 0.8f, 0.78f, 1};
    const auto shell = [](Vector2 q) {
        // 12 - q.y is negative above y = 12, so the maximum cuts the disc flat at its foot.
        const float fan = std::max(sdf::circle(q, {101, 14}, 17), 12.0f - q.y);
        // Starts above any distance on the canvas, so the first scallop replaces it.
        float scallops = 1e9f;
        for (int i = 0; i < 5; ++i) {
            // The five angles go from 0.35 to 2.75 radians, about 20 to 158 degrees. Scallops
            // centred 15 out with radius 4.5 reach 19.5, past the fan's 17, and so form the wavy
            // rim.
            const float a = 0.35f + static_cast<float>(i) * 0.6f;
            scallops =
                std::min(scallops, sdf::circle(q, Vector2{101, 14} + Vector2{std::cos(a), std::sin(a)} * 15, 4.5f));
        }
        return std::max(std::min(fan, scallops), 12.0f - q.y);
    };
    // The same shape grown by 1.5 lies underneath and shows as an outline.
    p.fill([&](Vector2 q) { return shell(q) - 1.5f; }, shade(kShell, 0.85f));
    p.fill(shell, kShell);
    for (int i = 0; i < 5; ++i) {
        // Repeats the angles used in shell, so each ridge points at the middle of a scallop.
        // Change both together.
        const float a = 0.35f + static_cast<float>(i) * 0.6f;
        p.fill(
            [=](Vector2 q) {
                return sdf::segment(q, {101, 14}, Vector2{101, 14} + Vector2{std::cos(a), std::sin(a)} * 14, 0.9f);
            },
            shade(kShell, 0.8f));
    }
    // Painted after the ridges to cover the point (101, 14) where they meet.
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {101, 12}, {5, 3}, 2); }, shade(kShell, 0.9f));
    // A pearl at the left foot and bubbles rising beside the slime.
    p.fill([](Vector2 q) { return sdf::circle(q, {14, 14}, 7); }, {0.93f, 0.9f, 1.0f, 1});
    p.fill([](Vector2 q) { return sdf::circle(q, {12, 16}, 2.4f); }, Color::white());
    for (const Vector2 c :
         {Vector2{14, 84}, Vector2{20, 100}, Vector2{112, 92}, Vector2{118, 108}, Vector2{106, 116}}) {
        // The test is strict, so the bubble at y = 100 keeps radius 5, and those at 108 and 116
        // get 3.5.
        const float r = c.y > 100 ? 3.5f : 5.0f;
        // Half-transparent, so whatever is already painted behind a bubble shows through; the ring
        // and glint then mark its form.
        p.fill([=](Vector2 q) { return sdf::circle(q, c, r); }, {0.8f, 0.95f, 1.0f, 0.5f});
        p.fill([=](Vector2 q) { return sdf::ring(q, c, r, 0.8f); }, {1, 1, 1, 0.9f});
        p.fill(
            [=](Vector2 q) {
                // Offset and size follow the radius: for r = 5 the glint sits 1.75 left and up,
                // with radius 1.4.
                return sdf::circle(q, c + Vector2{-r * 0.35f, r * 0.35f}, r * 0.28f);
            },
            Color::white());
    }
    return p.toTexture(std::move(name));
}

// The leaves are painted before the body, which hides their inner ends, and the butterfly after
// the face and highlights, so it rests on top of the finished slime.
platform::TexturePtr butterfly(std::string name) {
    constexpr Color kSunny{1.0f, 0.74f, 0.26f, 1};
    constexpr Color kWing{1.0f, 0.45f, 0.72f, 1};
    constexpr Color kWingInner{0.78f, 0.6f, 1.0f, 1};
    constexpr Color kLeaf{0.45f, 0.82f, 0.42f, 1};
    SpritePainter p = gridPainter();
    // Leaves at the slime's foot, behind it.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 c{64 + side * 46, 20};
        p.fill([=](Vector2 q) { return sdf::ellipse(q, c, {14, 6}); }, shade(kLeaf, 0.9f));
        p.fill(
            [=](Vector2 q) {
                return sdf::segment(q, c - Vector2{side * 10, 0}, c + Vector2{side * 10, 1}, 0.7f);
            },
            lighten(kLeaf, 0.4f));
    }
    // The drip hangs at x = 34, on the left, where the unicorn's is at 96 on the right.
    const Shape body = dome({64, 52}, 36, 52, 34);
    slime_paint::paintContactShadow(p, {64, 12}, 48);
    slime_paint::paintBody(p, body, kSunny);
    // Golden specks in the slime.
    for (const Vector2 c : {Vector2{34, 40}, Vector2{88, 32}, Vector2{98, 52}, Vector2{52, 28}, Vector2{30, 58}}) {
        p.fill([=](Vector2 q) { return sdf::circle(q, c, 1.6f); }, {1.0f, 0.96f, 0.7f, 0.95f});
    }
    slime_paint::paintFace(p, {60, 48}, 1.15f);
    slime_paint::paintHighlights(p, {38, 74});
    // The butterfly resting on the slime's top right, its wings open: big upper wings, small lower ones,
    // each with a lighter inside and white spots, a plum body and curled antennae.
    const Vector2 at{90, 96};
    const auto wing = [at](Vector2 q, float inset) {
        // Taking the absolute x about the butterfly's middle lets one upper and one lower ellipse
        // draw all four wings.
        const Vector2 d{std::fabs(q.x - at.x), q.y - at.y};
        const float upper = sdf::ellipse(d, {15, 9}, {15, 12});
        const float lower = sdf::ellipse(d, {10, -8}, {9, 8});
        // A larger inset gives a smaller wing about the same centre. Because sdf::ellipse() scales
        // by the shorter half axis, the shape shrinks in proportion: an inset of 6 halves the
        // upper wing from 15 by 12 to 7.5 by 6.
        return std::min(upper, lower) + inset;
    };
    // Sampling 3 units higher lowers the shadow by 3. It must come before the wings, which would
    // otherwise be tinted by it.
    p.shadow([&](Vector2 q) { return wing(q + Vector2{0, 3}, 0); }, {0.4f, 0.2f, 0.3f, 0.25f}, 4);
    p.fill([&](Vector2 q) { return wing(q, 0); }, shade(kWing, 0.85f));
    p.fill([&](Vector2 q) { return wing(q, 2); }, kWing);
    p.fill([&](Vector2 q) { return wing(q, 6); }, kWingInner);
    for (const Vector2 spot : {Vector2{-20, 13}, Vector2{20, 13}, Vector2{-12, -10}, Vector2{12, -10}}) {
        p.fill([=](Vector2 q) { return sdf::circle(q, at + spot, 2.4f); }, Color::white());
    }
    // Laid over the line where the mirrored wings meet, so it follows them.
    p.fill([=](Vector2 q) { return sdf::segment(q, at + Vector2{0, -13}, at + Vector2{0, 10}, 2.6f); }, kPlum);
    for (const float side : {-1.0f, 1.0f}) {
        p.fill(
            [=](Vector2 q) {
                // The antennae start at the upper end of the body stroke, (90, 106), and end 14
                // higher and 7 to either side, where the small discs below cap them.
                return sdf::segment(q, at + Vector2{0, 10}, at + Vector2{side * 7, 24}, 0.9f);
            },
            kPlum);
        p.fill([=](Vector2 q) { return sdf::circle(q, at + Vector2{side * 7, 24}, 2.0f); }, kPlum);
    }
    const std::array<Vector2, 3> sparkles{{{14, 92}, {24, 110}, {118, 64}}};
    paintTwinkles(p, sparkles, 7);
    return p.toTexture(std::move(name));
}

} // namespace

platform::TexturePtr paintWorkshopSlime(WorkshopSlime slime, std::string name) {
    // Butterfly leaves the switch for the final return, so a picture comes back for any value. A
    // new enumerator would also paint the butterfly until it has a case of its own.
    switch (slime) {
    case WorkshopSlime::Unicorn:
        return unicorn(std::move(name));
    case WorkshopSlime::Rainbow:
        return rainbow(std::move(name));
    case WorkshopSlime::Butterfly:
        break;
    }
    return butterfly(std::move(name));
}

} // namespace slime::assets

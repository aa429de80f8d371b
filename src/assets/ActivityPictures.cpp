#include "assets/ActivityPictures.h"

#include "assets/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace slime::assets {
namespace {

using platform::Color;
using platform::Vector2;
using sdf::ellipse;
using sdf::twinkle;

constexpr float kPi = std::numbers::pi_v<float>;

// Pictures are drawn on the icons' 128-unit grid and painted at twice that.
constexpr float kScale = static_cast<float>(kActivityPictureSize) / 128.0f;
// Half the width of the outline round every part, in grid units: bold enough to read at tile size.
constexpr float kOutline = 3.2f;

constexpr Color kInk{0.35f, 0.15f, 0.5f, 1.0f};
constexpr Color kShine{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kPink{1.0f, 0.62f, 0.8f, 1.0f};
constexpr Color kLilac{0.78f, 0.66f, 1.0f, 1.0f};
constexpr Color kMint{0.55f, 0.93f, 0.74f, 1.0f};
constexpr Color kSky{0.55f, 0.82f, 1.0f, 1.0f};
constexpr Color kButter{1.0f, 0.9f, 0.4f, 1.0f};
constexpr Color kGold{1.0f, 0.78f, 0.25f, 1.0f};
constexpr Color kOrange{1.0f, 0.6f, 0.25f, 1.0f};
constexpr Color kRed{1.0f, 0.33f, 0.4f, 1.0f};
constexpr Color kSilver{0.9f, 0.92f, 1.0f, 1.0f};
constexpr Color kSkin{1.0f, 0.82f, 0.7f, 1.0f};
constexpr Color kNail{1.0f, 0.68f, 0.76f, 1.0f};
constexpr Color kWood{0.96f, 0.72f, 0.5f, 1.0f};

// A stroke from a to b whose half width goes from ra to rb.
float taper(Vector2 p, Vector2 a, Vector2 b, float ra, float rb) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float h = std::clamp(Vector2::dot(pa, ba) / std::max(Vector2::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return (pa - ba * h).magnitude() - (ra + (rb - ra) * h);
}

// The part of a ring between the angles `from` and `to` (radians, counter-clockwise), with round ends.
float arc(Vector2 p, Vector2 centre, float radius, float half, float from, float to) {
    const Vector2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    while (angle < from) {
        angle += 2.0f * kPi;
    }
    if (angle <= to) {
        return sdf::ring(p, centre, radius, half);
    }
    const auto end = [&](float a) { return sdf::circle(p, centre + Vector2{std::cos(a), std::sin(a)} * radius, half); };
    return std::min(end(from), end(to));
}

// A slime mound: the top of an ellipse standing on a flat bottom at `base`.
float mound(Vector2 p, Vector2 centre, Vector2 r, float base) {
    return std::max(ellipse(p, centre, r), base - p.y);
}

// Paints on the 128-unit grid: parts are outlined stickers, shines and details are plain fills.
class Sticker {
public:
    Sticker() : painter_(kActivityPictureSize, kActivityPictureSize) {}

    /// A part in `color` with the ink outline round it.
    void part(const Shape& shape, Color color) {
        fill([&](Vector2 q) { return shape(q) - kOutline; }, kInk);
        fill(shape, color);
    }
    /// A plain fill, no outline.
    void fill(const Shape& shape, Color color) { painter_.fill(grid(shape), color); }
    /// A soft shadow on the ground under the picture.
    void ground(Vector2 centre, Vector2 r) {
        painter_.shadow(grid([=](Vector2 q) { return ellipse(q, centre, r); }), {0.35f, 0.15f, 0.5f, 0.22f},
                        4.0f * kScale);
    }
    /// A glossy slime: the part, a broad soft shine and a small sharp one toward its top left.
    void slime(const Shape& shape, Color color, Vector2 shineAt, float shineSize) {
        part(shape, color);
        fill([=](Vector2 q) { return ellipse(q, shineAt, {shineSize, shineSize * 0.55f}); }, {1, 1, 1, 0.45f});
        fill(
            [=](Vector2 q) {
                return sdf::circle(q, shineAt + Vector2{-shineSize * 0.2f, shineSize * 0.1f}, shineSize * 0.28f);
            },
            kShine);
    }

    platform::TexturePtr toTexture(std::string name) const { return painter_.toTexture(std::move(name)); }

private:
    static Shape grid(const Shape& shape) {
        return [shape](Vector2 q) { return shape(q * (1.0f / kScale)) * kScale; };
    }

    SpritePainter painter_;
};

void player(Sticker& s) {
    s.ground({64, 16}, {50, 7});
    // The slime, dented where the finger presses it.
    s.slime(
        [](Vector2 q) {
            return std::max(mound(q, {64, 18}, {52, 42}, 16), -sdf::circle(q, {64, 72}, 16));
        },
        kMint, {34, 40}, 12);
    // The finger, straight down into the dent, its nail toward us.
    s.part([](Vector2 q) { return sdf::segment(q, {64, 66}, {64, 112}, 14); }, kSkin);
    s.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 76}, {7.5f, 8}, 6); }, kNail);
    s.fill([](Vector2 q) { return sdf::segment(q, {62, 79}, {62, 76}, 1.8f); }, kShine);
    // Press lines either side of the finger.
    s.fill(
        [](Vector2 q) {
            return std::min({sdf::segment(q, {38, 74}, {30, 82}, 3), sdf::segment(q, {90, 74}, {98, 82}, 3),
                             sdf::segment(q, {34, 64}, {24, 66}, 3), sdf::segment(q, {94, 64}, {104, 66}, 3)});
        },
        kInk);
}

void painter(Sticker& s) {
    s.ground({48, 14}, {38, 6});
    // A puddle of pink paint-slime with a drip, under the brush.
    s.slime(
        [](Vector2 q) {
            return std::min(mound(q, {46, 14}, {36, 20}, 12), sdf::circle(q, {90, 18}, 7));
        },
        kPink, {32, 24}, 8);
    // The brush: handle, gold ferrule, bristles dipped in paint.
    s.part([](Vector2 q) { return taper(q, {114, 118}, {78, 80}, 7, 10); }, kLilac);
    s.part([](Vector2 q) { return sdf::segment(q, {78, 80}, {68, 70}, 12); }, kGold);
    s.part([](Vector2 q) { return taper(q, {64, 66}, {42, 44}, 13, 4); }, kWood);
    s.fill([](Vector2 q) { return std::max(taper(q, {64, 66}, {42, 44}, 13, 4), q.x + q.y - 104); }, kPink);
    s.fill([](Vector2 q) { return sdf::segment(q, {106, 114}, {88, 94}, 2.2f); }, kShine);
    s.fill([](Vector2 q) { return sdf::segment(q, {74, 80}, {70, 76}, 2.2f); }, kShine);
    // Drops of paint flying off.
    s.part([](Vector2 q) { return sdf::circle(q, {22, 58}, 5); }, kPink);
    s.part([](Vector2 q) { return sdf::circle(q, {30, 78}, 3.5f); }, kSky);
}

void crunch(Sticker& s) {
    s.ground({64, 14}, {54, 7});
    s.slime([](Vector2 q) { return mound(q, {64, 14}, {56, 52}, 12); }, kSky, {36, 48}, 10);
    // Beads in the slime, each with its glint.
    struct Bead {
        Vector2 at;
        float r;
        Color color;
    };
    const std::array<Bead, 7> beads{{{{60, 52}, 10, kPink},
                                     {{84, 36}, 11, kButter},
                                     {{40, 26}, 10, kMint},
                                     {{64, 26}, 9, kLilac},
                                     {{88, 60}, 8, kOrange},
                                     {{102, 26}, 8, kPink},
                                     {{22, 22}, 7, kButter}}};
    for (const Bead& b : beads) {
        s.part([b](Vector2 q) { return sdf::circle(q, b.at, b.r); }, b.color);
        s.fill(
            [b](Vector2 q) {
                return sdf::circle(q, b.at + Vector2{-b.r * 0.35f, b.r * 0.35f}, b.r * 0.3f);
            },
            kShine);
    }
    // Crunch marks above.
    s.fill(
        [](Vector2 q) {
            return std::min({sdf::segment(q, {44, 86}, {38, 98}, 3), sdf::segment(q, {64, 90}, {64, 104}, 3),
                             sdf::segment(q, {84, 86}, {90, 98}, 3)});
        },
        kInk);
}

void poke(Sticker& s) {
    s.ground({76, 14}, {44, 6});
    // The slime, with a dimple where the finger pokes it.
    s.slime(
        [](Vector2 q) {
            return std::max(mound(q, {76, 14}, {46, 44}, 12), -sdf::circle(q, {50, 58}, 9));
        },
        kPink, {86, 42}, 9);
    // A hand from the upper left: the first finger pokes down-right, the others curl under the thumb.
    s.part([](Vector2 q) { return sdf::segment(q, {38, 86}, {54, 62}, 9.5f); }, kSkin);
    s.part([](Vector2 q) { return sdf::roundedBox(q, {26, 98}, {20, 18}, 13); }, kSkin);
    for (const Vector2 knuckle : {Vector2{40, 84}, Vector2{32, 80}}) {
        s.part([knuckle](Vector2 q) { return sdf::circle(q, knuckle, 7); }, kSkin);
    }
    s.part([](Vector2 q) { return sdf::segment(q, {12, 94}, {34, 98}, 7); }, kSkin);
    s.fill([](Vector2 q) { return sdf::roundedBox(q, {53, 64}, {5, 5}, 4); }, kNail);
    // Pop lines round the poke.
    s.fill(
        [](Vector2 q) {
            return std::min({sdf::segment(q, {64, 76}, {70, 84}, 3), sdf::segment(q, {70, 66}, {80, 70}, 3),
                             sdf::segment(q, {30, 58}, {22, 54}, 3)});
        },
        kInk);
}

void magnet(Sticker& s) {
    s.ground({64, 12}, {34, 5});
    // The slime below, pulled up into a peak toward the magnet.
    s.slime(
        [](Vector2 q) {
            return std::min(mound(q, {64, 12}, {36, 16}, 10), taper(q, {64, 18}, {64, 38}, 12, 4));
        },
        kMint, {48, 20}, 6);
    // The horseshoe: red with silver tips, open downwards.
    const auto shoe = [](Vector2 q) {
        const float bend = q.y >= 88 ? sdf::ring(q, {64, 88}, 26, 11) : 1e9f;
        return std::min({bend, sdf::segment(q, {38, 88}, {38, 62}, 11), sdf::segment(q, {90, 88}, {90, 62}, 11)});
    };
    s.part(shoe, kRed);
    s.part([](Vector2 q) { return sdf::roundedBox(q, {38, 56}, {11, 8}, 3); }, kSilver);
    s.part([](Vector2 q) { return sdf::roundedBox(q, {90, 56}, {11, 8}, 3); }, kSilver);
    s.fill([](Vector2 q) { return arc(q, {64, 88}, 31, 2.2f, 1.9f, 2.6f); }, kShine);
    // The pull between magnet and slime.
    s.fill(
        [](Vector2 q) {
            return std::min(arc(q, {64, 34}, 16, 2.5f, 0.9f, 2.25f), arc(q, {64, 30}, 26, 2.5f, 1.0f, 2.15f));
        },
        kInk);
}

void racket(Sticker& s) {
    s.ground({60, 12}, {40, 5});
    // A racket: an oval red frame strung in white, its wooden handle down to the right.
    s.part([](Vector2 q) { return taper(q, {68, 48}, {92, 14}, 6, 8); }, kWood);
    const auto face = [](Vector2 q) { return ellipse(q, {52, 76}, {30, 38}); };
    s.part(face, kRed);
    s.fill([&face](Vector2 q) { return face(q) + 6.0f; }, kPink);
    s.fill(
        [&face](Vector2 q) {
            const float strings = std::max(std::fabs(std::fmod(q.x + 200.0f, 11.0f) - 5.5f),
                                           std::fabs(std::fmod(q.y + 200.0f, 11.0f) - 5.5f));
            return std::max(face(q) + 6.0f, 5.5f - 1.3f - strings);
        },
        kSilver);
    s.fill([](Vector2 q) { return arc(q, {52, 76}, 27, 2.2f, 1.9f, 2.8f); }, kShine);
    // A slime ball bouncing off it, with motion lines.
    s.slime([](Vector2 q) { return ellipse(q, {102, 104}, {15, 13}); }, kMint, {98, 110}, 5);
    s.fill(
        [](Vector2 q) {
            return std::min(sdf::segment(q, {80, 118}, {72, 122}, 3), sdf::segment(q, {84, 92}, {76, 90}, 3));
        },
        kInk);
}

void guess(Sticker& s) {
    s.ground({64, 12}, {58, 6});
    // Three slimes in a row...
    s.slime([](Vector2 q) { return mound(q, {26, 12}, {22, 24}, 10); }, kPink, {18, 26}, 5);
    s.slime([](Vector2 q) { return mound(q, {102, 12}, {22, 24}, 10); }, kSky, {94, 26}, 5);
    s.slime([](Vector2 q) { return mound(q, {64, 12}, {24, 28}, 10); }, kMint, {56, 28}, 6);
    // ...and a big question mark over them.
    const auto mark = [](Vector2 q) {
        const float hook = arc(q, {64, 94}, 19, 8, -0.5f * kPi, 0.9f * kPi);
        return std::min({hook, sdf::segment(q, {64, 75}, {64, 64}, 8), sdf::circle(q, {64, 48}, 8.5f)});
    };
    s.part(mark, kButter);
    s.fill([](Vector2 q) { return arc(q, {64, 94}, 20, 2.2f, 0.55f * kPi, 0.85f * kPi); }, kShine);
}

void toy(Sticker& s) {
    s.ground({64, 12}, {58, 6});
    // A yellow duck peeking out of the slime.
    s.part([](Vector2 q) { return ellipse(q, {56, 44}, {32, 22}); }, kButter);
    s.part([](Vector2 q) { return sdf::circle(q, {72, 80}, 20); }, kButter);
    s.part([](Vector2 q) { return ellipse(q, {98, 76}, {13, 6.5f}); }, kOrange);
    s.fill([](Vector2 q) { return sdf::circle(q, {76, 86}, 5); }, kInk);
    s.fill([](Vector2 q) { return sdf::circle(q, {77.5f, 88}, 1.8f); }, kShine);
    s.fill([](Vector2 q) { return sdf::circle(q, {62, 90}, 3.5f); }, kShine);
    s.fill([](Vector2 q) { return arc(q, {48, 48}, 14, 3, 1.4f, 2.8f); }, kOrange);
    // The slime's front, wavy on top, over the duck's lower half.
    const auto front = [](Vector2 q) {
        const float top = 34.0f + 3.5f * std::sin(q.x * 0.16f);
        return std::max(sdf::roundedBox(q, {64, 22}, {60, 14}, 12), (q.y - top) * 0.8f);
    };
    s.slime(front, kLilac, {26, 26}, 7);
    s.part([](Vector2 q) { return sdf::circle(q, {108, 38}, 6); }, kLilac);
}

void simulator(Sticker& s) {
    s.ground({56, 14}, {48, 6});
    // A wobbly sheet of slime, its ripples in stripes.
    const auto sheet = [](Vector2 q) {
        const float wave = 4.0f * std::sin(q.x * 0.12f);
        return sdf::roundedBox(Vector2{q.x, q.y - wave}, {54, 50}, {44, 32}, 14) * 0.85f;
    };
    s.part(sheet, kSky);
    for (const float y : {36.0f, 52.0f, 68.0f}) {
        s.fill(
            [&sheet, y](Vector2 q) {
                const float wave = 4.0f * std::sin(q.x * 0.12f);
                return std::max(sheet(q), std::fabs(q.y - wave - y) - 3.2f);
            },
            y == 52.0f ? kLilac : kMint);
    }
    s.fill([](Vector2 q) { return ellipse(q, {30, 72}, {9, 5}); }, kShine);
    // A magic wand with a gold star, and twinkles.
    s.part([](Vector2 q) { return sdf::segment(q, {72, 30}, {100, 86}, 5); }, kPink);
    const std::vector<Vector2> star = sdf::starPoints({104, 98}, 5, 21, 10);
    s.part([&star](Vector2 q) { return sdf::polygon(q, star) - 2.0f; }, kGold);
    s.fill([](Vector2 q) { return sdf::circle(q, {99, 103}, 3); }, kShine);
    s.part([](Vector2 q) { return twinkle(q, {24, 102}, 9); }, kButter);
    s.part([](Vector2 q) { return twinkle(q, {60, 108}, 6); }, kButter);
}

} // namespace

platform::TexturePtr paintActivityPicture(ActivityPicture picture, std::string name) {
    Sticker s;
    switch (picture) {
    case ActivityPicture::Painter:
        painter(s);
        break;
    case ActivityPicture::Simulator:
        simulator(s);
        break;
    case ActivityPicture::Player:
        player(s);
        break;
    case ActivityPicture::Crunch:
        crunch(s);
        break;
    case ActivityPicture::Poke:
        poke(s);
        break;
    case ActivityPicture::Magnet:
        magnet(s);
        break;
    case ActivityPicture::Racket:
        racket(s);
        break;
    case ActivityPicture::Guess:
        guess(s);
        break;
    case ActivityPicture::Toy:
        toy(s);
        break;
    }
    return s.toTexture(std::move(name));
}

} // namespace slime::assets

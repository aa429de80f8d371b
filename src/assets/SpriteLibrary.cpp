/*
 * Draws the game's interface sprites and registers every sprite name with TextureLibrary.
 * registerGameSprites paints nothing itself: it passes each name along with a function that makes
 * the texture. Those functions are the local painters here, paintIcon for the icons, and the
 * activity and workshop painters, which are chosen by position in a name list. Sprites meant to
 * stretch also carry a border that keeps their corners out of the stretched part.
 */
#include "assets/SpriteLibrary.h"

#include "assets/ActivityPictures.h"
#include "assets/SpriteIcons.h"
#include "assets/SpritePainter.h"
#include "assets/WorkshopSlimePictures.h"
#include "platform/render/Texture.h"

#include <functional>
#include <string>
#include <utility>

namespace slime::assets {
namespace {

using platform::Color;
using platform::Vector2;

constexpr Color kWhite = Color::white();

platform::TexturePtr button() {
    // 96 px with 36 px corners and a 6 px lip; a border of 42 keeps both whole when sliced.
    SpritePainter p(96, 96);
    // The grey box spans y from 1 to 93 and the white one over it 5 to 95, so grey stays visible
    // only along the bottom, as the lip.
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {48, 47}, {47, 46}, 36); }, {0.78f, 0.78f, 0.8f, 1});
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {48, 50}, {47, 45}, 36); }, kWhite);
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {48, 80}, {30, 6}, 6); }, {1, 1, 1, 0.35f});
    platform::TexturePtr texture = p.toTexture(std::string(sprites::kButton));
    // Two borders of 42 leave 12 of the 96 pixels in the middle to stretch.
    texture->setBorder({42, 42, 42, 42});
    return texture;
}

platform::TexturePtr panel() {
    SpritePainter p(128, 128);
    // The body stops at least 8 units short of every side, which leaves room for the blurred
    // shadow.
    const auto body = [](Vector2 q) { return sdf::roundedBox(q, {64, 66}, {54, 54}, 40); };
    // Adding 4 to the sample's y draws the shadow 4 units lower than the body.
    p.shadow([&](Vector2 q) { return body(q + Vector2{0, 4}); }, {0, 0, 0, 0.22f}, 9);
    p.fill(body, kWhite);
    platform::TexturePtr texture = p.toTexture(std::string(sprites::kPanel));
    // The rounded corners end 50 units in from the left and right sides, inside the border of 56;
    // the middle 16 pixels stretch.
    texture->setBorder({56, 56, 56, 56});
    return texture;
}

platform::TexturePtr circle() {
    SpritePainter p(128, 128);
    // A radius of 63, not 64, leaves a pixel of margin so the soft edge isn't clipped.
    p.fill([](Vector2 q) { return sdf::circle(q, {64, 64}, 63); }, kWhite);
    return p.toTexture(std::string(sprites::kCircle));
}

platform::TexturePtr gradient() {
    constexpr int kHeight = 128;
    auto texture = std::make_shared<platform::Texture>(std::string(sprites::kGradient), 4, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // Brighter at the top, a gentle ease so the middle stays light.
        const float t = static_cast<float>(y) / (kHeight - 1);
        // Goes from 0.78 at t = 0 through 0.945 at t = 0.5 to 1.0 at t = 1, so most of the
        // brightening happens in the lower half.
        const float v = 0.78f + 0.22f * (1.0f - (1.0f - t) * (1.0f - t));
        for (int x = 0; x < 4; ++x) {
            texture->setPixel(x, y, {v, v, v, 1});
        }
    }
    return texture;
}

platform::TexturePtr star() {
    SpritePainter p(128, 128);
    const std::vector<Vector2> points = sdf::starPoints({64, 60}, 5, 58, 26);
    // Adding 2 pulls the outline in by 2 units.
    p.fill([&](Vector2 q) { return sdf::polygon(q, points) + 2.0f; }, kWhite);
    return p.toTexture(std::string(sprites::kStar));
}

platform::TexturePtr heart() {
    SpritePainter p(128, 128);
    p.fill([](Vector2 q) { return sdf::heart(q, {64, 10}, 106); }, kWhite);
    return p.toTexture(std::string(sprites::kHeart));
}

platform::TexturePtr check() {
    SpritePainter p(128, 128);
    p.fill(
        [](Vector2 q) {
            // The two strokes share the point (52, 36) and the same width, so they join there
            // without a notch.
            return std::min(sdf::segment(q, {24, 66}, {52, 36}, 11), sdf::segment(q, {52, 36}, {106, 94}, 11));
        },
        kWhite);
    return p.toTexture(std::string(sprites::kCheck));
}

platform::TexturePtr badgeNew() {
    SpritePainter p(128, 128);
    const auto rosette = [](Vector2 q) {
        const Vector2 d = q - Vector2{64, 64};
        const float angle = std::atan2(d.y, d.x);
        // The cosine repeats 12 times around, giving 12 scallops with a radius between 51 and 61.
        return d.magnitude() - (56.0f + 5.0f * std::cos(12.0f * angle));
    };
    p.shadow([&](Vector2 q) { return rosette(q + Vector2{0, 3}); }, {0, 0, 0, 0.25f}, 5);
    p.fill(rosette, {1.0f, 0.33f, 0.28f, 1});
    // A radius of 46 stays inside the scallops' lowest point of 51, so a red rim at least 5 units
    // wide remains.
    p.fill([](Vector2 q) { return sdf::circle(q, {64, 64}, 46); }, {1.0f, 0.45f, 0.2f, 1});
    // "NEW" in straight strokes, 30 px tall.
    const float t = 4.0f;
    const auto letters = [t](Vector2 q) {
        float d = 1e9f;
        // Each stroke lowers d to the nearest distance so far. d starts afresh for every sample,
        // so the three letters become one shape and need a single fill.
        const auto line = [&](Vector2 a, Vector2 b) { d = std::min(d, sdf::segment(q, a, b, t)); };
        line({26, 49}, {26, 79}); // N
        line({26, 79}, {42, 49});
        line({42, 49}, {42, 79});
        line({52, 49}, {52, 79}); // E
        line({52, 79}, {66, 79});
        line({52, 64}, {63, 64});
        line({52, 49}, {66, 49});
        line({72, 79}, {78, 49}); // W
        line({78, 49}, {85, 70});
        line({85, 70}, {92, 49});
        line({92, 49}, {98, 79});
        return d;
    };
    p.fill(letters, kWhite);
    return p.toTexture(std::string(sprites::kBadgeNew));
}

} // namespace

void registerGameSprites() {
    // Each icon's name appears twice, as the key and as the texture's own name; keep the two the
    // same when adding a row.
    const std::pair<std::string_view, std::function<platform::TexturePtr()>> makers[] = {
        {sprites::kButton, button},
        {sprites::kPanel, panel},
        {sprites::kCircle, circle},
        {sprites::kGradient, gradient},
        {sprites::kStar, star},
        {sprites::kHeart, heart},
        {sprites::kCheck, check},
        {sprites::kSoundOn, [] { return paintIcon(Icon::SoundOn, std::string(sprites::kSoundOn)); }},
        {sprites::kSoundOff, [] { return paintIcon(Icon::SoundOff, std::string(sprites::kSoundOff)); }},
        {sprites::kVibration, [] { return paintIcon(Icon::Vibration, std::string(sprites::kVibration)); }},
        {sprites::kHome, [] { return paintIcon(Icon::Home, std::string(sprites::kHome)); }},
        {sprites::kBack, [] { return paintIcon(Icon::Back, std::string(sprites::kBack)); }},
        {sprites::kNext, [] { return paintIcon(Icon::Next, std::string(sprites::kNext)); }},
        {sprites::kPlay, [] { return paintIcon(Icon::Play, std::string(sprites::kPlay)); }},
        {sprites::kSettings, [] { return paintIcon(Icon::Settings, std::string(sprites::kSettings)); }},
        {sprites::kClose, [] { return paintIcon(Icon::Close, std::string(sprites::kClose)); }},
        {sprites::kLock, [] { return paintIcon(Icon::Lock, std::string(sprites::kLock)); }},
        {sprites::kBadgeNew, badgeNew},
    };
    for (const auto& [name, make] : makers) {
        platform::TextureLibrary::addLazy(std::string(name), make);
    }
    for (std::size_t n = 0; n < sprites::kActivityPictures.size(); ++n) {
        const std::string name(sprites::kActivityPictures[n]);
        platform::TextureLibrary::addLazy(
            name, [name, n] { return paintActivityPicture(static_cast<ActivityPicture>(n), name); });
    }
    for (std::size_t n = 0; n < sprites::kWorkshopSlimes.size(); ++n) {
        const std::string name(sprites::kWorkshopSlimes[n]);
        platform::TextureLibrary::addLazy(
            name, [name, n] { return paintWorkshopSlime(static_cast<WorkshopSlime>(n), name); });
    }
}

} // namespace slime::assets

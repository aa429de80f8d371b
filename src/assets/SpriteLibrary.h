#pragma once

// The game's sprites and textures, painted in code so the game needs no image files: soft rounded
// buttons and panels, a circle, a gentle gradient, stars, hearts, a check mark, the icons of the menu
// and settings (sound on and off, vibration, home, back, next, play, settings, close, lock) and a "new"
// badge. All but the badge are white on clear, so the UI tints them to any colour; buttons and panels
// carry a border for sliced images, so they keep their round corners at any size.
//
// registerGameSprites() registers every name with TextureLibrary lazily: a sprite is painted the first
// time something draws or finds it. Call it once at start-up, next to the game's sound clips.

#include <array>
#include <string_view>

namespace slime::assets {

/// Names of the painted sprites, as the UI and materials refer to them.
namespace sprites {
/// A white rounded button with a darker lip along its bottom; sliced.
inline constexpr std::string_view kButton = "ui/button";
/// A white rounded panel with a soft drop shadow; sliced.
inline constexpr std::string_view kPanel = "ui/panel";
/// A white disc.
inline constexpr std::string_view kCircle = "ui/circle";
/// White at the top fading to a light grey at the bottom, opaque: backgrounds tinted by their colour.
inline constexpr std::string_view kGradient = "ui/gradient";
/// A five-pointed star with rounded tips.
inline constexpr std::string_view kStar = "ui/star";
/// A heart.
inline constexpr std::string_view kHeart = "ui/heart";
/// A bold check mark.
inline constexpr std::string_view kCheck = "ui/check";
/// A speaker with sound waves.
inline constexpr std::string_view kSoundOn = "icon/sound-on";
/// A speaker with a cross.
inline constexpr std::string_view kSoundOff = "icon/sound-off";
/// A phone shaking.
inline constexpr std::string_view kVibration = "icon/vibration";
/// A house.
inline constexpr std::string_view kHome = "icon/home";
/// An arrow pointing left.
inline constexpr std::string_view kBack = "icon/back";
/// An arrow pointing right.
inline constexpr std::string_view kNext = "icon/next";
/// A rounded play triangle.
inline constexpr std::string_view kPlay = "icon/play";
/// A gear wheel.
inline constexpr std::string_view kSettings = "icon/settings";
/// A bold cross.
inline constexpr std::string_view kClose = "icon/close";
/// A padlock, on what is still locked.
inline constexpr std::string_view kLock = "icon/lock";
/// A red-orange rosette with "NEW" in white; coloured, not for tinting.
inline constexpr std::string_view kBadgeNew = "badge/new";

/// Every painted sprite.
inline constexpr std::array<std::string_view, 18> kAll = {kButton, kPanel,   kCircle,   kGradient,  kStar, kHeart,
                                                          kCheck,  kSoundOn, kSoundOff, kVibration, kHome, kBack,
                                                          kNext,   kPlay,    kSettings, kClose,     kLock, kBadgeNew};
} // namespace sprites

/// Registers every sprite of `sprites::kAll` with TextureLibrary, painted on first use.
void registerGameSprites();

} // namespace slime::assets

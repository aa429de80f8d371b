#pragma once

// The game's sprites and textures, painted in code so the game needs no image files: soft rounded
// buttons and panels, a circle, a gentle gradient, stars, hearts, a check mark, the icons of the menu
// and settings (sound on and off, vibration, home, back, next, play, settings, close, lock), a "new"
// badge, the activity panel's nine coloured pictures and the three workshops' slime pictures. All but the badge and the
// pictures are white on clear, so the UI tints them to any colour; buttons and panels carry a border for sliced images,
// so they keep their round corners at any size.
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

/// The activity panel's pictures (ActivityPictures.h); coloured, not for tinting.
inline constexpr std::string_view kActPainter = "icon/act_painter";
inline constexpr std::string_view kActSimulator = "icon/act_simulator";
inline constexpr std::string_view kActPlayer = "icon/act_player";
inline constexpr std::string_view kActCrunch = "icon/act_crunch";
inline constexpr std::string_view kActPoke = "icon/act_poke";
inline constexpr std::string_view kActMagnet = "icon/act_magnet";
inline constexpr std::string_view kActRacket = "icon/act_racket";
inline constexpr std::string_view kActGuess = "icon/act_guess";
inline constexpr std::string_view kActToy = "icon/act_toy";
/// The activity pictures in the order of ActivityPicture (the scene table's, painter to toy).
inline constexpr std::array<std::string_view, 9> kActivityPictures = {
    kActPainter, kActSimulator, kActPlayer, kActCrunch, kActPoke, kActMagnet, kActRacket, kActGuess, kActToy};

/// The workshops' finished slimes (WorkshopSlimePictures.h) for the splash and the menu's cards;
/// coloured, not for tinting.
inline constexpr std::string_view kSlimeUnicorn = "picture/slime-unicorn";
inline constexpr std::string_view kSlimeRainbow = "picture/slime-rainbow";
inline constexpr std::string_view kSlimeButterfly = "picture/slime-butterfly";
/// The workshop slimes in the order of WorkshopSlime (unicorn, rainbow, butterfly).
inline constexpr std::array<std::string_view, 3> kWorkshopSlimes = {kSlimeUnicorn, kSlimeRainbow, kSlimeButterfly};

/// Every painted sprite.
inline constexpr std::array<std::string_view, 30> kAll = {
    kButton,    kPanel,     kCircle,     kGradient,     kStar,         kHeart,         kCheck,    kSoundOn,
    kSoundOff,  kVibration, kHome,       kBack,         kNext,         kPlay,          kSettings, kClose,
    kLock,      kBadgeNew,  kActPainter, kActSimulator, kActPlayer,    kActCrunch,     kActPoke,  kActMagnet,
    kActRacket, kActGuess,  kActToy,     kSlimeUnicorn, kSlimeRainbow, kSlimeButterfly};
} // namespace sprites

/// Registers every sprite of `sprites::kAll` with TextureLibrary, painted on first use.
void registerGameSprites();

} // namespace slime::assets

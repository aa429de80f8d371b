#pragma once

// The pictures on the activity panel's nine tiles, one per activity, so a child who cannot read yet
// chooses by what the picture shows: a finger pressing a slime (player), a brush with paint (painter),
// beads in a slime (crunch), a hand poking a slime (poke), a horseshoe magnet pulling a slime (magnet), a
// paddle with a slime ball (racket), a question mark over three slimes (guess), a toy duck peeking out
// of a slime (toy) and a wobbly sheet with a star wand (simulator).
//
// Unlike the white icons they are coloured: candy pastels with one bold accent, each part outlined in
// the menu's deep purple like a sticker, with soft white shines. They are drawn on a 128-unit grid like
// the icons and painted at 256 x 256 pixels, so they stay crisp at tile size on a 1080 x 2340 phone.
// SpriteLibrary registers them under sprites::kActivityPictures.

#include "platform/render/Texture.h"

#include <string>

namespace slime::assets {

/// The activities that have a picture, in the order of the scene table (painter 5 ... toy 13).
enum class ActivityPicture { Painter, Simulator, Player, Crunch, Poke, Magnet, Racket, Guess, Toy };

/// Pixels across (and up) of every activity picture.
inline constexpr int kActivityPictureSize = 256;

/// Paints one activity's picture into a new texture of this name, clear around the picture.
platform::TexturePtr paintActivityPicture(ActivityPicture picture, std::string name);

} // namespace slime::assets

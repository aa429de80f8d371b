#pragma once

// The three workshops' finished slimes as pictures, for the splash and the menu's workshop cards: the
// unicorn slime (pink with glitter, a little golden horn, ears and sparkles round it), the rainbow slime
// (sea blue with rainbow bands over its top, a scallop shell and a pearl beside it) and the butterfly
// slime (sunny orange-yellow with a pink butterfly resting on it and garden leaves at its foot). They
// are glossy blobs with a cute face like the simulator's slime pictures (SlimePainting.h), drawn on a
// 128-unit grid and painted at 256 x 256 pixels; coloured, not for tinting. SpriteLibrary registers them
// under sprites::kWorkshopSlimes.

#include "platform/render/Texture.h"

#include <string>

namespace slime::assets {

/// The workshops that have a slime picture, in the order of the menu's selector.
enum class WorkshopSlime { Unicorn, Rainbow, Butterfly };

/// Pixels across (and up) of every workshop slime picture.
inline constexpr int kWorkshopSlimePictureSize = 256;

/// Paints one workshop's slime into a new texture of this name, clear around the picture.
platform::TexturePtr paintWorkshopSlime(WorkshopSlime slime, std::string name);

} // namespace slime::assets

#pragma once

// The game's icons, painted white on clear at 128 x 128 with bold round strokes, so they read at
// button size and take the button's tint. SpriteLibrary registers them under their names.

#include "platform/render/Texture.h"

#include <string>

namespace slime::assets {

/// The icons there are.
enum class Icon { SoundOn, SoundOff, Vibration, Home, Back, Next, Play, Settings, Close, Lock };

/// Paints one icon into a new texture of this name.
platform::TexturePtr paintIcon(Icon icon, std::string name);

} // namespace slime::assets

#pragma once

// The slime simulator's assets by name, one loader per resource folder: sprites from "NSprites/",
// textures from "Textures/", materials from "Materials/", sound clips from "Sounds/" and object
// templates from "Prefabs/". The folder is put in front of the name the caller gives ("food0" loads
// "NSprites/food0"); the assets themselves are made in code and registered at start-up
// (assets/simulator/SimulatorAssets.h) in the runtime's libraries.
//
// A name that loads nothing yields nothing: nullptr, with one error line naming it, so the caller keeps
// what it had (the sheet its previous material, clip or picture). Names come from saved slimes, so a
// name that is not a plain resource name (isResourceName: no separators, no "..") is refused before
// any lookup. Main thread only.

#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <string_view>

namespace platform {
class GameObject;
class Transform;
} // namespace platform

namespace slime {

class ResMgr {
public:
    /// The sprite "NSprites/<name>" (a texture the UI draws by its name()), or nullptr.
    static platform::TexturePtr loadSprite(std::string_view name);
    /// The texture "Textures/<name>", or nullptr.
    static platform::TexturePtr loadTexture(std::string_view name);
    /// The shared material "Materials/<name>", or nullptr.
    static platform::MaterialPtr loadMaterial(std::string_view name);
    /// The clip "Sounds/<name>", or nullptr.
    static platform::AudioClipPtr loadSound(std::string_view name);
    /// A new copy of the template "Prefabs/<name>" under `parent` (nullptr: the active scene), or nullptr.
    static platform::GameObject* loadPrefab(std::string_view name, platform::Transform* parent = nullptr);
};

} // namespace slime

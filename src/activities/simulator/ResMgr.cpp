/*
 * Turns a plain asset name into a folder path and asks the runtime library for that kind of asset.
 * The loaders share pathOf, which checks the name before any path is built, so a refused name ends
 * there with an error line and no library call. No state is kept between calls.
 */
#include "activities/simulator/ResMgr.h"

#include "activities/simulator/SlimeInfo.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"

#include <string>

namespace slime {
namespace {

// The path of a plain name inside its folder; empty, with one line, for anything else.
std::string pathOf(std::string_view folder, std::string_view name) {
    if (!isResourceName(name)) {
        platform::Log::error("ResMgr : \"" + std::string(name) + "\" is not a resource name; nothing is loaded from " +
                             std::string(folder));
        return {};
    }
    return std::string(folder) + std::string(name);
}

} // namespace

platform::TexturePtr ResMgr::loadSprite(std::string_view name) {
    const std::string path = pathOf("NSprites/", name);
    // An empty path can only mean a refused name, because an accepted one starts with its folder:
    // "food0" gives "NSprites/food0", while "../food0" gives an empty path and so nullptr.
    return path.empty() ? nullptr : platform::TextureLibrary::find(path);
}

platform::TexturePtr ResMgr::loadTexture(std::string_view name) {
    const std::string path = pathOf("Textures/", name);
    return path.empty() ? nullptr : platform::TextureLibrary::find(path);
}

platform::MaterialPtr ResMgr::loadMaterial(std::string_view name) {
    const std::string path = pathOf("Materials/", name);
    return path.empty() ? nullptr : platform::MaterialLibrary::find(path);
}

platform::AudioClipPtr ResMgr::loadSound(std::string_view name) {
    const std::string path = pathOf("Sounds/", name);
    return path.empty() ? nullptr : platform::AudioClips::find(path);
}

platform::GameObject* ResMgr::loadPrefab(std::string_view name, platform::Transform* parent) {
    const std::string path = pathOf("Prefabs/", name);
    return path.empty() ? nullptr : platform::PrefabLibrary::instantiate(path, parent);
}

} // namespace slime

/*
 * Helpers the promotion screens call to test for an installed app, to put a downloaded texture on
 * a UI image and to describe a texture in the log. They keep no state of their own.
 */
#include "ads/PromotionPicture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/InstalledApps.h"
#include "platform/ui/Image.h"

namespace slime {

bool isPromotedAppInstalled(std::string_view packageId) {
    const bool installed = platform::isAppInstalled(packageId);
    platform::Log::info("App Is Installed");
    return installed;
}

bool showPromotionPicture(platform::GameObject* object, const platform::TexturePtr& picture, std::string_view what) {
    auto* image = object != nullptr ? object->getComponent<platform::Image>() : nullptr;
    // Both are tested before anything changes, so a failed call leaves the image as it was; when
    // both are missing, the message names only the image.
    if (image == nullptr || picture == nullptr) {
        platform::Log::error(std::string(what) + (image == nullptr ? " has no image" : " has no picture") +
                             "; nothing is shown");
        return false;
    }
    platform::TextureLibrary::add(picture);
    // The image refers to its picture by name, so the texture has to be in the library under that
    // name first.
    image->sprite = picture->name();
    image->preserveAspect = true;
    return true;
}

std::string describePicture(const platform::TexturePtr& picture) {
    if (picture == nullptr) {
        return "null";
    }
    return picture->name() + " (" + std::to_string(picture->width()) + "x" + std::to_string(picture->height()) + ")";
}

} // namespace slime

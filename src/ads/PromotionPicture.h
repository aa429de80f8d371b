#pragma once

// What the cross-promotion screens share: the installed-app test as they ask it, and putting a
// downloaded picture into a UI image. A downloaded picture is a texture that no one has registered
// yet; it goes into the texture library only when it comes on the screen, under the name it was
// downloaded with, so the library holds one picture per name however often the screens cycle
// ("cp/splash", "cp/banner", "cp/interstitial/N" with N the download's place in the run).

#include "platform/render/Texture.h"

#include <string>
#include <string_view>

namespace platform {
class GameObject;
} // namespace platform

namespace slime {

/// Whether the app with this package id is installed (platform::isAppInstalled, which never fails
/// outward); writes "App Is Installed" after asking, whatever the answer.
bool isPromotedAppInstalled(std::string_view packageId);

/// Registers the picture and shows it, its shape kept, in the image on `object`; false (one error line
/// naming `what`) when the object has no image or there is no picture.
bool showPromotionPicture(platform::GameObject* object, const platform::TexturePtr& picture, std::string_view what);

/// The picture as the log shows it: its name and size, or "null".
std::string describePicture(const platform::TexturePtr& picture);

} // namespace slime

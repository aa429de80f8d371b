#pragma once

// Whether another app is installed on the device, asked by package id: the cross-promotion screens skip
// the games the player already has. A phone asks its package manager; the desktop build has no other
// apps, so it answers from the build setting `device.installedApps`, a text of package ids separated by
// commas (blanks around an id are ignored), empty unless the build sets it:
//
//     { "device.installedApps": "com.studio.unicorn_cake, com.studio.mermaid" }
//
//     if (!platform::isAppInstalled(packageId)) { ... promote it ... }
//
// The query never fails outward: an id that is not a package id (platform/device/PackageId.h) answers
// false, and so does a setting of the wrong kind (with the settings' own error line). Entries of the list
// that are not package ids can never match and are ignored. Ids compare exactly, letter case included.
// Main thread only.

#include <string>
#include <string_view>

namespace platform {

/// The package id this app itself is published under: the build setting `app.packageId`, else
/// kDefaultOwnPackageId (a setting that is not a package id writes one error line and the default is used).
std::string ownPackageId();
/// The package id of a build that sets none.
inline constexpr const char* kDefaultOwnPackageId = "com.studio.slimemaker";

/// True when the app with this package id is installed; false for anything that is not a package id.
bool isAppInstalled(std::string_view packageId);

} // namespace platform

/*
 * Answers both queries from build settings: isAppInstalled() walks the comma-separated list entry
 * by entry, and ownPackageId() falls back to the default id when the setting fails isPackageId().
 */
#include "platform/device/InstalledApps.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/device/PackageId.h"

#include <string>

namespace platform {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool isAppInstalled(std::string_view packageId) {
    if (!isPackageId(packageId)) {
        return false;
    }
    const std::string list = BuildSettings::getString("device.installedApps", "");
    // `rest` only views `list`, so `list` must stay alive and unchanged through the loop.
    std::string_view rest = list;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        // With no comma left, the length is npos and substr takes the whole remainder; "a, b"
        // yields "a", then "b" once trimmed.
        if (trimmed(rest.substr(0, comma)) == packageId) {
            return true;
        }
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return false;
}

std::string ownPackageId() {
    std::string id = BuildSettings::getString("app.packageId", kDefaultOwnPackageId);
    if (!isPackageId(id)) {
        Log::error("Build setting app.packageId is not a package id; " + std::string(kDefaultOwnPackageId) +
                   " is used");
        return kDefaultOwnPackageId;
    }
    return id;
}

} // namespace platform

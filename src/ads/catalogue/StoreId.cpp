/*
 * Builds a store address only for ids that the platform's package id check accepts; others give no
 * address.
 */
#include "ads/catalogue/StoreId.h"

#include "platform/device/PackageId.h"

namespace slime::catalogue {

bool isPackageId(std::string_view id) {
    return platform::isPackageId(id);
}

std::optional<std::string> storeAddress(std::string_view id) {
    if (!isPackageId(id)) {
        return std::nullopt;
    }
    return "market://details?id=" + std::string(id);
}

} // namespace slime::catalogue

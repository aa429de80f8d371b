/*
 * Turns a package id into a store address and hands the parental gate a callback that opens it, so
 * an id without an address never reaches the gate.
 */
#include "ads/StorePage.h"

#include "ads/catalogue/StoreId.h"
#include "platform/core/Log.h"
#include "platform/device/Url.h"
#include "shell/ParentalGate.h"

#include <string>

namespace slime {

bool openStorePage(std::string_view packageId) {
    // The null becomes an empty std::function, which the `after` test below skips.
    return openStorePage(packageId, nullptr);
}

bool openStorePage(std::string_view packageId, std::function<void()> afterOpened) {
    std::optional<std::string> address = catalogue::storeAddress(packageId);
    if (!address) {
        // The log escapes control characters; the cut keeps a long catalogue value to one readable line.
        constexpr size_t kShown = 80;
        platform::Log::error("StorePage : \"" + std::string(packageId.substr(0, kShown)) +
                             (packageId.size() > kShown ? "..." : "") +
                             "\" is not a package id; no store page is opened");
        return false;
    }
    // The callback owns its address and `after`, so it can outlive this call. A null from ask
    // becomes false.
    return ParentalGate::ask([page = std::move(*address), after = std::move(afterOpened)] {
               if (platform::openStoreUrl(page) && after) {
                   after();
               }
           }) != nullptr;
}

} // namespace slime

/*
 * Turns a rating request into a log event and an info line, and does nothing else with the id.
 */
#include "platform/device/StoreRating.h"

#include "platform/core/Log.h"

#include <string>

namespace platform {

void StoreRating::request(unsigned int appStoreId) {
    const std::string id = std::to_string(appStoreId);
    Log::event("rating " + id);
    Log::info("StoreRating : the rating page of app " + id +
              " is not opened here: store pages open only behind the game's parental gate");
}

} // namespace platform

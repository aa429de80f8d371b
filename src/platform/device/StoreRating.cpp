#include "platform/device/StoreRating.h"

#include "platform/core/Log.h"

#include <string>

namespace platform {

void StoreRating::request(unsigned int appStoreId) {
    const std::string id = std::to_string(appStoreId);
    Log::event("rating " + id);
    Log::info("StoreRating : the rating page of app " + id +
              " is not opened: store pages open only behind a parental gate, and there is none yet");
}

} // namespace platform

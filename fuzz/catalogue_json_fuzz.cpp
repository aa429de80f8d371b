// The JSON catalogue reader on arbitrary bytes: it must end without a crash, and everything it keeps
// must pass the checks the game relies on (package ids, http or https addresses).

#include "ads/catalogue/CrossPromotionData.h"
#include "ads/catalogue/StoreId.h"
#include "platform/web/WebAddress.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <class Entry>
bool allSafe(const std::vector<Entry>& list) {
    for (const Entry& e : list) {
        const bool addresses = (e.portraitImagePath.empty() || platform::isWebAddress(e.portraitImagePath)) &&
                               (e.landscapeImagePath.empty() || platform::isWebAddress(e.landscapeImagePath));
        if (!slime::catalogue::isPackageId(e.storeID) || !addresses ||
            (e.portraitImagePath.empty() && e.landscapeImagePath.empty())) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = slime::catalogue::readCrossPromotionJson(text);
    if (!allSafe(read.data.interstitialGamesList.interstitialDataList) ||
        !allSafe(read.data.bannerGamesList.bannerDataList)) {
        __builtin_trap();
    }
    return 0;
}

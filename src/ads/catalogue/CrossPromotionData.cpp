/*
 * Parses a catalogue text into a JSON tree and copies the usable parts into plain records. Checks
 * on the whole text come first and end the read with an error. After them, a flaw costs only the
 * member or entry it sits in and adds a line to the problems list, which is passed down through
 * the helpers. Both game lists go through one template, so they keep the same rules.
 */
#include "ads/catalogue/CrossPromotionData.h"

#include "ads/catalogue/StoreId.h"
#include "platform/core/JsonText.h"
#include "platform/web/WebAddress.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace slime::catalogue {
namespace {

using Json = nlohmann::json;

/// The text member `name` of `entry`; empty when it is missing or not text (noted).
std::string textMember(const Json& entry, const char* name, const std::string& where,
                       std::vector<std::string>& problems) {
    const auto it = entry.find(name);
    if (it == entry.end()) {
        // A missing member adds no line here. A caller that needs it reports the gap itself, as
        // readEntries does when an empty storeID fails the id check.
        return {};
    }
    if (!it->is_string()) {
        problems.push_back(where + ": " + name + " is not text");
        return {};
    }
    return it->get<std::string>();
}

// Gives either a web address or empty text, so callers need only test for empty to know that there
// is no usable picture.
std::string checkedAddress(const Json& entry, const char* name, const std::string& where,
                           std::vector<std::string>& problems) {
    std::string address = textMember(entry, name, where, problems);
    if (!address.empty() && !platform::isWebAddress(address)) {
        problems.push_back(where + ": " + name + " is not an http or https address");
        address.clear();
    }
    return address;
}

// `list` is the object that holds the array, and `owner` is its name for messages. Entry can be
// either record type because both have the same three text members.
template <class Entry>
void readEntries(const Json& list, const char* owner, const char* name, std::vector<Entry>& out,
                 std::vector<std::string>& problems) {
    const auto it = list.find(name);
    if (it == list.end()) {
        return;
    }
    if (!it->is_array()) {
        problems.push_back(std::string(owner) + "." + name + " is not a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& item = (*it)[i];
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            problems.push_back(where + " is not an object");
            continue;
        }
        Entry entry;
        entry.storeID = textMember(item, "storeID", where, problems);
        // Tested before the pictures, so an entry with a bad id adds no lines about its addresses.
        // A storeID of 7 adds two lines: it is not text, and the resulting empty id is refused.
        if (!isPackageId(entry.storeID)) {
            problems.push_back(where + ": storeID is not a package id");
            continue;
        }
        entry.portraitImagePath = checkedAddress(item, "portraitImagePath", where, problems);
        entry.landscapeImagePath = checkedAddress(item, "landscapeImagePath", where, problems);
        // One address is enough: an entry with a good portrait and a bad landscape is kept, with
        // the landscape empty and noted.
        if (entry.portraitImagePath.empty() && entry.landscapeImagePath.empty()) {
            problems.push_back(where + ": no picture address");
            continue;
        }
        out.push_back(std::move(entry));
    }
}

/// The object member `name` of `root`, or nullptr when it is missing or not an object (noted).
const Json* objectMember(const Json& root, const char* name, std::vector<std::string>& problems) {
    const auto it = root.find(name);
    if (it == root.end()) {
        return nullptr;
    }
    if (!it->is_object()) {
        problems.push_back(std::string(name) + " is not an object");
        return nullptr;
    }
    // Points into `root`, so it is valid only while the parsed tree lives.
    return &*it;
}

} // namespace

CrossPromotionRead readCrossPromotionJson(std::string_view text) {
    CrossPromotionRead read;
    // Has to come before the parse, so that text nested too deeply never reaches the parser.
    if (std::string refusal = platform::jsonTextRefusal(text, kMaxJsonDepth); !refusal.empty()) {
        read.error = std::move(refusal);
        return read;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which the next test
    // turns into an error.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        read.error = "not JSON";
        return read;
    }
    if (!root.is_object()) {
        read.error = "not a JSON object";
        return read;
    }
    if (const Json* list = objectMember(root, "interstitialGamesList", read.problems)) {
        readEntries(*list, "interstitialGamesList", "interstitialDataList",
                    read.data.interstitialGamesList.interstitialDataList, read.problems);
    }
    if (const Json* list = objectMember(root, "bannerGamesList", read.problems)) {
        if (const auto it = list->find("bannerRefreshTime"); it != list->end()) {
            // The library counts unsigned numbers as integers too, and reading a huge one as int64
            // wraps: 18446744073709551615 becomes -1 and would pass both range tests. The last
            // condition refuses it by looking at the unsigned value. 15.0 is a floating-point
            // number and is refused by the first condition.
            const bool fits =
                it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max() &&
                !(it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max());
            if (fits) {
                read.data.bannerGamesList.bannerRefreshTime = it->get<std::int32_t>();
            } else {
                read.problems.push_back("bannerGamesList.bannerRefreshTime is not a 32-bit whole number");
            }
        }
        readEntries(*list, "bannerGamesList", "bannerDataList", read.data.bannerGamesList.bannerDataList,
                    read.problems);
    }
    read.ok = true;
    return read;
}

} // namespace slime::catalogue

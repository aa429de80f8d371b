/*
 * Loads, repairs, trims and saves the slime list in the preference store. Both load methods count
 * the start and hand their key and save function to loadList, which parses the text, adds default
 * slimes where needed, cuts the list to its limit and calls save only if defaults were brought in.
 * The front of the list is the newest slime: addSlime inserts there and trimToNewest cuts from the
 * back, so a change to one order must be made in both.
 */
#include "activities/simulator/Global.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/prefs/Prefs.h"

#include <algorithm>
#include <climits>
#include <string>

namespace slime {

bool Global::bOpenedDialog = false;
SlimeInfoList Global::m_slimeData;
SlimeInfoList Global::m_slimeData_New;

PLATFORM_STATIC_RESET(Global_data) {
    Global::bOpenedDialog = false;
    Global::m_slimeData = {};
    Global::m_slimeData_New = {};
}

namespace {

constexpr const char* kListKey = "slime_list";
constexpr const char* kNewListKey = "slime_list_N";
constexpr const char* kRateKey = "rateCount";

// Keeps a damaged text under the first free backup key (or the one that holds it already) and names it.
std::string keepAside(const std::string& key, const std::string& text) {
    // Declared outside the loop because it carries the chosen key out. With _corrupt_1 holding
    // another text and _corrupt_2 free, the text goes to _corrupt_2; with all five taken by other
    // texts, slot ends at _corrupt_5, which is overwritten.
    std::string slot;
    for (int k = 1; k <= Global::kCorruptKeys; ++k) {
        slot = key + "_corrupt_" + std::to_string(k);
        if (!platform::Prefs::hasKey(slot)) {
            break;
        }
        if (platform::Prefs::getString(slot) == text) {
            return slot;
        }
    }
    platform::Prefs::setString(slot, text);
    return slot;
}

void trimToNewest(SlimeInfoList& data, const char* why) {
    auto& list = data.m_slimeList;
    if (list.size() <= Global::kMaxSlimes) {
        return;
    }
    platform::Log::info("Global : " + std::to_string(list.size()) + " slimes " + why + "; the newest " +
                        std::to_string(Global::kMaxSlimes) + " are kept");
    list.resize(Global::kMaxSlimes);
}

void loadList(const char* key, void (*save)()) {
    platform::Log::info("LoadData");
    const std::string text = platform::Prefs::getString(key, "{}");
    platform::Log::info("1->" + text);
    SlimeListRead read = readSlimeList(text);
    Global::m_slimeData = std::move(read.list);
    auto& list = Global::m_slimeData.m_slimeList;
    bool write = false;
    if (read.text == SlimeListText::Damaged) {
        // Set aside first, because save() below writes over the text under this key.
        const std::string kept = keepAside(key, text);
        // Fixed before the defaults go in, so each is compared with recovered records only. If one
        // of 2 recovered slimes equals a default, 22 are added and the list has 24.
        const size_t recovered = list.size();
        // The defaults a child never changed come back; what they made stays in front of them.
        for (const SlimeInfo& fallback : Global::defaultSlimes().m_slimeList) {
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(recovered), fallback) ==
                list.begin() + static_cast<std::ptrdiff_t>(recovered)) {
                list.push_back(fallback);
            }
        }
        platform::Log::error(std::string("Global : the saved slime list \"") + key + "\" is damaged; it is kept as \"" +
                             kept + "\", " + std::to_string(recovered) +
                             " slimes were recovered and the default slimes added");
        write = true;
    } else if (read.defaultedMembers > 0) {
        platform::Log::info("Global : " + std::to_string(read.defaultedMembers) +
                            " values of the saved slimes were missing or out of range and read as defaults");
    }
    // Trimming follows the merge, so appended defaults go first: 190 recovered slimes, none of
    // them a default, plus 23 defaults make 213, and the last 13 are dropped.
    trimToNewest(Global::m_slimeData, "were saved");
    if (list.empty()) {
        Global::m_slimeData = Global::defaultSlimes();
        write = true;
    }
    // Defaulted values or a trim alone do not set write; the stored text then stays as it is until
    // a later save.
    if (write) {
        save();
    }
}

} // namespace

unsigned int Global::AppStoreID() {
    const int id = platform::BuildSettings::getInt("simulator.appStoreId", 0);
    // A negative number would turn into a huge unsigned one in the cast below.
    if (id < 0) {
        platform::Log::error("Global : the build setting \"simulator.appStoreId\" is negative; 0 is used");
        return 0;
    }
    return static_cast<unsigned int>(id);
}

SlimeInfoList Global::defaultSlimes() {
    SlimeInfoList defaults;
    for (size_t index = 0; index < m_consitencyType.size(); ++index) {
        // The type indexes three-entry tables, so it must be 0 to 2. Index 3 has type 2: rest
        // length 0.55, damping 0.1, delay 0, picture "food3".
        const auto type = static_cast<size_t>(m_consitencyType[index]);
        SlimeInfo s;
        s.m_nTexture = static_cast<int>(index);
        s.m_fRestDistanceScalar = m_RestDistanceScalar[type];
        s.m_fVelocityDamping = m_VelocityDamping[type];
        s.m_fDelay = m_fDelays[type];
        s.m_strMaterial = "food";
        s.m_strColor = "#FFFFFF00";
        s.m_nEffect = -1;
        s.m_strSound = "slime";
        s.m_strThumb = "food" + std::to_string(index);
        defaults.m_slimeList.push_back(std::move(s));
    }
    return defaults;
}

void Global::loadData() {
    increaseRate();
    loadList(kListKey, &saveData);
}

void Global::loadDataNew() {
    increaseRate();
    loadList(kNewListKey, &saveDataNew);
}

void Global::saveData() {
    platform::Prefs::setString(kListKey, toJson(m_slimeData));
    platform::Prefs::save();
    platform::Log::info("SaveData");
}

void Global::saveDataNew() {
    platform::Prefs::setString(kNewListKey, toJson(m_slimeData_New));
    platform::Prefs::save();
}

void Global::increaseRate() {
    // A stored count at the largest int stays there instead of overflowing.
    const int count = platform::Prefs::getInt(kRateKey, 0);
    platform::Prefs::setInt(kRateKey, count == INT_MAX ? count : count + 1);
    platform::Prefs::save();
}

bool Global::canRate() {
    // True at counts 4, 9, 14 and so on.
    return platform::Prefs::getInt(kRateKey, 0) % 5 == 4;
}

void Global::addSlime(const SlimeInfo& info) {
    auto& list = m_slimeData.m_slimeList;
    list.insert(list.begin(), info);
    trimToNewest(m_slimeData, "were made");
    saveData();
}

} // namespace slime

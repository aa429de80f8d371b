#pragma once

// The slime simulator's static data: the saved slime list every screen reads, the 23 default slimes,
// the consistency tables and the rating counter. The intro loads the list once per showing
// (loadData); the creation screen puts a new slime at the front (addSlime), which is written at once.
//
// Where the list lives: "slime_list" in the preference store holds the JSON text of m_slimeData
// (SlimeInfo.h). A first start (no list, "{}" or an empty one) builds the defaults and writes them. A
// created slime is written to "slime_list" before addSlime returns (the store commits every write),
// so it is there after a restart, even one after the process was killed. "slime_list_N" keeps the
// second list, m_slimeData_New, which nothing fills.
//
// A damaged text (truncated, not a list, entries that are not records) is never written over: it is
// kept under "slime_list_corrupt_K" (the first free K of 1..kCorruptKeys, the last one reused when all
// are taken; the same text is kept once), one error line says so, and the list becomes every record
// that still parses, newest first, followed by the defaults it lacks; that list is then written back.
// Members out of kind or range read as their defaults (SlimeInfo.h). The list keeps at most kMaxSlimes
// slimes, the newest (the front); older ones are dropped, with one line, when it is loaded or grows.
//
// Everything is process-wide and goes back to its start value with StaticReset::resetAll(). Main thread.

#include "activities/simulator/SlimeInfo.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace slime {

class Global {
public:
    /// The app's store identifier for the rating request: the build setting "simulator.appStoreId", 0 if unset.
    static unsigned int AppStoreID();
    /// Seconds the intro stays up.
    static constexpr float SPLASH_TIME = 2.0f;
    /// Tints of the decoration pieces, used in turn.
    static constexpr std::array<std::string_view, 3> COLOR_EFFECT = {"#1E92E55A", "#898A5E5A", "#8910575A"};
    /// Consistency type of each default slime.
    static constexpr std::array<int, 23> m_consitencyType = {1, 1, 1, 2, 0, 2, 2, 1, 1, 0, 1, 0,
                                                             2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2};
    /// Sheet rest length factor by consistency type.
    static constexpr std::array<float, 3> m_RestDistanceScalar = {0.95f, 0.95f, 0.55f};
    /// Sheet velocity damping by consistency type.
    static constexpr std::array<float, 3> m_VelocityDamping = {0.8f, 0.05f, 0.1f};
    /// Spring delay after a release by consistency type.
    static constexpr std::array<float, 3> m_fDelays = {10.0f, 10.0f, 0.0f};

    /// The most slimes the list keeps.
    static constexpr std::size_t kMaxSlimes = 200;
    /// How many damaged texts are kept aside at most.
    static constexpr int kCorruptKeys = 5;

    /// Not read.
    static bool bOpenedDialog;
    /// The loaded list, front first; every screen reads it.
    static SlimeInfoList m_slimeData;
    /// The second list; never filled.
    static SlimeInfoList m_slimeData_New;

    /// Counts a start (increaseRate), then reads "slime_list" into m_slimeData as described above.
    static void loadData();
    /// Writes m_slimeData to "slime_list" and flushes the store.
    static void saveData();
    /// The same as loadData with "slime_list_N" (filling m_slimeData, saving with saveDataNew).
    static void loadDataNew();
    /// Writes m_slimeData_New to "slime_list_N" and flushes the store.
    static void saveDataNew();
    /// "rateCount" + 1 (held at the largest int), flushed.
    static void increaseRate();
    /// True when "rateCount" modulo 5 is 4.
    static bool canRate();

    /// Puts `info` at the front of m_slimeData, drops the oldest beyond kMaxSlimes and writes the list
    /// (saveData); it is committed when this returns.
    static void addSlime(const SlimeInfo& info);
    /// The 23 default slimes, index 0 to 22.
    static SlimeInfoList defaultSlimes();
};

} // namespace slime

#pragma once

// The slime simulator's saved slimes: one plain record per slime (SlimeInfo) and the list of them
// (SlimeInfoList), with the JSON text they are stored as in the preference store under "slime_list".
//
// The text is one object, {"m_slimeList":[record, ...]}, each record an object with the members below in
// declaration order, compact, as lists written by the first versions of the game look; so those lists
// load and what this version writes reads back in them. Floats are written in the shortest notation
// that reads back to the same float, whole ones without a fraction ("m_fDelay":10).
//
// Reading never trusts the text: readSlimeList() takes what a record holds only where it is of the
// member's kind and in its range (SlimeInfo's limits below) and puts the member's default in its place
// otherwise; a text that is not a whole list (truncated, damaged, another shape) gives every record
// that still parses on its own and says so in its result, so the caller can keep the text aside.
// Nothing here touches the store or the log; Global does (Global.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace slime {

/// One saved slime, members in the order the stored text lists them.
struct SlimeInfo {
    /// Picture number; 0..kMaxTexture (created slimes have 0). Stored, not shown.
    int m_nTexture = 0;
    /// Spring rest length factor of the sheet; kMinRestDistanceScalar..kMaxRestDistanceScalar.
    float m_fRestDistanceScalar = 0.95f;
    /// Share of each sheet point's velocity kept per frame; 0..1.
    float m_fVelocityDamping = 0.05f;
    /// Seconds the springs still act after a release; 0..kMaxDelay.
    float m_fDelay = 10.0f;
    /// Material name under "Materials/"; a resource name (isResourceName).
    std::string m_strMaterial = "food";
    /// "#RRGGBBAA" (any form Color::parse reads); "#FFFFFF00" stands for no colour.
    std::string m_strColor = "#FFFFFF00";
    /// Decoration index 0..kEffectCount-1, or -1 for none.
    int m_nEffect = -1;
    /// Touch sound clip name under "Sounds/"; a resource name.
    std::string m_strSound = "slime";
    /// Thumbnail sprite name under "NSprites/"; a resource name.
    std::string m_strThumb = "food0";

    /// Member-wise equality.
    friend bool operator==(const SlimeInfo&, const SlimeInfo&) = default;

    static constexpr int kMaxTexture = 22;
    static constexpr int kEffectCount = 5;
    static constexpr float kMinRestDistanceScalar = 0.1f;
    static constexpr float kMaxRestDistanceScalar = 2.0f;
    static constexpr float kMaxDelay = 600.0f;
};

/// The saved list; the front is the newest slime.
struct SlimeInfoList {
    std::vector<SlimeInfo> m_slimeList;
    /// Element-wise equality.
    friend bool operator==(const SlimeInfoList&, const SlimeInfoList&) = default;
};

/// What a stored text turned out to be.
enum class SlimeListText {
    /// Empty, "{}" or an object without "m_slimeList": no list was ever stored.
    Absent,
    /// A whole list; its records may still have had members put back to defaults.
    Whole,
    /// Not a whole list: only the records that parse on their own were taken.
    Damaged,
};

/// A list read from text and how the reading went.
struct SlimeListRead {
    SlimeInfoList list;
    SlimeListText text = SlimeListText::Absent;
    /// Members that were missing, of another kind or out of range, and became their defaults.
    std::size_t defaultedMembers = 0;
};

/// The stored JSON text of the list, exactly as described above.
std::string toJson(const SlimeInfoList& list);
/// Reads a stored text (see the top of this file); never throws, whatever the text.
SlimeListRead readSlimeList(std::string_view text);

/// True for a name an asset folder can be asked for: 1..64 of letters, digits, '_', '-', '.' and space,
/// not starting with '.' and without "..", so a name from stored data stays inside its folder.
bool isResourceName(std::string_view name);

} // namespace slime

#pragma once

// The rows of a workshop controller's tap dispatcher, as data: for each item tag where the item comes and
// what its selection starts, for each piece tag how the piece is thrown and what it counts toward. Each
// workshop has its own tables (the unicorn's in shell/detail/testRows.cpp, the rainbow's and the
// butterfly's next to their controllers); WorkshopController walks whichever its variant names.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string_view>
#include <vector>

namespace slime {
class WorkshopController;
}

namespace slime::workshop_rows {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

using ObjectField = Ref<GameObject> WorkshopController::*;
using ListField = std::vector<Ref<GameObject>> WorkshopController::*;

/// Where lids, closures and finished items fly off to (some 26 units from the table).
inline constexpr Vector3 kFarAway{-26.01f, 1.7f, 2.78f};

/// An item of either half coming forward when it is tapped (local position, world rotation, scale; 1 s).
struct Approach {
    Vector3 position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
};

constexpr Vector3 uniform(float s) {
    return {s, s, s};
}

/// How a first-half closure comes off: the bottles' caps are unscrewed (down by `drop`, turned upright,
/// then flown away from 3 s on); the face-wash caps fly away in one tween after 2 s.
enum class ClosureKind { None, Unscrew, FlyOff };

struct PourRow {
    std::string_view tag;
    ObjectField item;
    Approach approach;
    ObjectField closure;
    ClosureKind kind;
    float drop;
    Vector3 far;
    float farSeconds;
    std::string_view waiting;
};

/// One tween of a lid, cap or inner stick: its local position, only its local z, or its local rotation.
struct PartStep {
    enum class Kind { Move, MoveZ, TurnLocal };
    Kind kind = Kind::Move;
    Vector3 to;
    float seconds = 0;
    float delay = 0;
};

/// A box of the second half: it comes forward, its lid comes off (by default a local-position tween after
/// 2 s, with a local rotation for a lid that stays; `lidSteps`, when given, are the lid's tweens instead),
/// the needle comes in for the cube boxes, and the box's routine switches its pieces' colliders on. A lid
/// that does not turn is hidden 5 s after the tap.
struct BoxRow {
    std::string_view tag;
    ObjectField item;
    Approach approach;
    ObjectField lid;
    Vector3 lidTo;
    float lidSeconds;
    std::optional<Vector3> lidLocalRotation;
    bool needle;
    std::string_view piecesRoutine;
    bool tutorialHand;
    std::vector<PartStep> lidSteps{};
};

/// A lipstick: it comes forward, its cap and inner stick (when the workshop has them) move, and the
/// knife plays its state and is ready to cut 3 s later.
struct LipstickRow {
    std::string_view tag;
    ObjectField item;
    Approach approach;
    std::string_view knifeState;
    ObjectField cap = nullptr;
    PartStep capStep{};
    ObjectField inner = nullptr;
    PartStep innerStep{};
};

/// A piece inside an opened box: how it answers the tap, how it is thrown, what it counts toward.
enum class Feedback { Pop, Crush };
/// The end count: a number, the whole list, the list but ten (the unicorn square box's last cubes fall
/// out), or the list but `count`.
enum class EndAt { Count, ListLength, ListLengthLessTen, ListLengthLess };

struct PieceRow {
    std::string_view tag;
    Feedback feedback;
    Vector3 impulse;
    int WorkshopController::*counter;
    EndAt endAt;
    int count;
    ListField pieces;
};

/// The count at which a piece row's box ends, for a list of `listLength` pieces.
constexpr int endCount(const PieceRow& row, int listLength) {
    switch (row.endAt) {
    case EndAt::Count:
        return row.count;
    case EndAt::ListLength:
        return listLength;
    case EndAt::ListLengthLessTen:
        return listLength - 10;
    case EndAt::ListLengthLess:
        return listLength - row.count;
    }
    return row.count;
}

} // namespace slime::workshop_rows

#pragma once

// The rows of the workshop controller's tap dispatcher, as data: for each item tag where the item comes
// and what its selection starts, for each piece tag how the piece is thrown and what it counts toward.
// Only test.cpp includes this.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "shell/test.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace slime::test_rows {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

/// Where lids, closures and finished items fly off to (some 26 units from the table).
inline constexpr Vector3 kFarAway{-26.01f, 1.7f, 2.78f};

// An item of either half coming forward when it is tapped.
struct Approach {
    Vector3 position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
};

constexpr Vector3 uniform(float s) {
    return {s, s, s};
}

// How a first-half closure comes off: the bottles' caps are unscrewed (down by `drop`, turned upright,
// then flown away from 3 s on); the face-wash caps fly away in one tween after 2 s.
enum class ClosureKind { None, Unscrew, FlyOff };

struct PourRow {
    std::string_view tag;
    Ref<GameObject> test::*item;
    Approach approach;
    Ref<GameObject> test::*closure;
    ClosureKind kind;
    float drop;
    Vector3 far;
    float farSeconds;
    std::string_view waiting;
};

/// The rows, in the order the dispatcher tries them.
const std::array<PourRow, 8>& pourRows();

// A box of the second half: it comes forward, its lid comes off (a local-position tween after 2 s, for
// makeup kit 1 also a local rotation, and that lid stays), the needle comes in for the cube boxes, and
// the box's routine switches its pieces' colliders on.
struct BoxRow {
    std::string_view tag;
    Ref<GameObject> test::*item;
    Approach approach;
    Ref<GameObject> test::*lid;
    Vector3 lidTo;
    float lidSeconds;
    std::optional<Vector3> lidLocalRotation;
    bool needle;
    std::string_view piecesRoutine;
    bool tutorialHand;
};

/// The rows, in the order the dispatcher tries them.
const std::array<BoxRow, 9>& boxRows();

constexpr Approach kLipstickApproach{{0.688f, 1.7f, -4.73f}, Vector3{11.034f, 267.167f, 359.457f}, uniform(0.5f)};

// A piece inside an opened box: how it answers the tap, how it is thrown, what it counts toward.
enum class Feedback { Pop, Crush };
// The end count: a number, the whole list, or the list but ten (the square box's last cubes fall out).
enum class EndAt { Count, ListLength, ListLengthLessTen };

struct PieceRow {
    std::string_view tag;
    Feedback feedback;
    Vector3 impulse;
    int test::*counter;
    EndAt endAt;
    int count;
    std::vector<Ref<GameObject>> test::*pieces;
};

/// The rows, in the order the dispatcher tries them.
const std::array<PieceRow, 9>& pieceRows();

// A drag tool of the first half: how long after its item's tap it is ready, what shows while it is in
// use, and where it flies at its item's end.
struct ToolRow {
    Ref<GameObject> test::*tool;
    std::string_view toolField;
    float readySeconds;
    /// The paint or spray shown while the tool is in use (the face washes' contents, hidden at the end).
    Ref<GameObject> test::*shown;
    std::string_view shownField;
    bool shownWhenReady;
    /// The face washes' strand maker, switched off at the end; null for the others.
    Ref<GameObject> test::*strandMaker;
    std::string_view strandField;
    Vector3 far;
    /// The spray bottle: its own box collider goes off and its drag sound stops at the end.
    bool spray;
};

/// The tools by item, in the order of ToolIndex.
enum class ToolIndex { Polish, GoldenPolish, PinkPolish, Mascara, Spray, FaceWash1, FaceWash2, FaceWash3 };
const ToolRow& toolRow(ToolIndex index);

} // namespace slime::test_rows

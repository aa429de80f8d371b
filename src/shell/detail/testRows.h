#pragma once

// The rows of the unicorn workshop's tap dispatcher (the row types are in workshop/WorkshopRows.h).
// Only test.cpp includes this.

#include "workshop/WorkshopRows.h"

#include <array>

namespace slime::test_rows {

using namespace workshop_rows;

/// The rows, in the order the dispatcher tries them.
const std::array<PourRow, 8>& pourRows();
/// The two lipsticks.
const std::array<LipstickRow, 2>& lipstickRows();
/// The rows, in the order the dispatcher tries them.
const std::array<BoxRow, 9>& boxRows();
/// The rows, in the order the dispatcher tries them.
const std::array<PieceRow, 9>& pieceRows();

} // namespace slime::test_rows

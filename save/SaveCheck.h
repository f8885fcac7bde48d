// Checks of a saved game before it may replace the running one: the slot's header fields and the
// board read from its lines.
#pragma once

#include "game/GameTypes.h"
#include "save/SaveLines.h"

namespace vortago {

using SavedBoard = TCell[kBoardColumns][kBoardRows];  // [x][y - 1], like Mas

// Level 1..20, a board that fits the grid (Cols + 1 <= 12, Rows <= 8) and a car on it: heading
// 0..15, column 0..Cols + 1, row 1..Rows + 1 (a row below the board is put back on the start),
// step 0..40, directions 0..3.
bool SavedHeaderFits(const TSave& s);

// Columns 1..Cols + 1 of rows 1..Rows: tile kinds 0..10 on the board, the right road column as
// the game lays it, object kinds 0..6 with offsets inside the tile, exactly one empty place.
bool SavedBoardFits(const TSave& s, const SavedBoard& board);

}  // namespace vortago

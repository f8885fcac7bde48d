// The lines of the save file, unscrambled: the 52-byte header line of a slot (and the two older,
// shorter layouts it may be read from) and the board line of one row of a saved game.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameTypes.h"

namespace vortago {

// Widths and offsets of the stored fields.
constexpr int kHeaderLength = 52;
constexpr int kNameWidth = 8;
constexpr int kScoreMin = -99999;  // six characters with the sign
constexpr int kScoreMax = 999999;
constexpr int kFuelMax = 99999;    // five digits
constexpr int kByteOffset = 40;    // one-byte fields of a header line are stored as v + 40
constexpr int kByteFieldMax = 40;  // no level, size or car value of the game is larger
constexpr int kCellOffset = 64;    // cell bytes of a board line are stored as v + 64
constexpr int kCellByteMax = 79;   // kinds, object kinds and offsets inside the 80-pixel tile
constexpr int kBoardColumns = 13;  // columns 0..12 of the grid
constexpr int kBoardRows = 8;

// The amount the scrambler adds at line position p for key k: ShiftAmount(k + p).
int ShiftAmount(int n);

// A name as stored: bytes the name entry cannot give (below 32, and 255) become '?', and the
// result is cut to eight characters.
std::string StoredName(const std::string& name);

// The header line of slot `line` (1..10) in the layout that is written; values wider than their
// fields are limited to them first.
std::string FormatHeaderLine(const TSave& slot, int line);

// Fills `slot` from an unscrambled header line, choosing the layout by its length. False when a
// number field is not a number or the check byte is not the digit for line - 1.
bool ParseHeaderLine(const std::string& text, int line, TSave& slot);

// The board line of slot `slot` for one row: its letter, then `count` cells.
std::string FormatBoardLine(int slot, const TCell* cells, int count);

// Reads `count` cells from an unscrambled board line (after its letter). False when the line is
// too short for them.
bool ParseBoardLine(const std::string& text, int count, TCell* cells);

// The letter that starts a board line of `slot`.
inline char BoardLetter(int slot) { return char(kCellOffset + slot); }

}  // namespace vortago

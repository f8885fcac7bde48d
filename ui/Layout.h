// Where the fixed texts go: each text's area as offsets from the window's middle, shared by the
// drawing code and by the test that every text fits its area in its font.
#pragma once

namespace vortago {

// A text starts at Left and must end (its shadow included) before Right.
struct TextArea {
  int Left, Right;
};

// The status line: level, score and fuel side by side on the display face, which runs from
// C - 130 to the right end cap at C + 130.
constexpr TextArea kStatusLevelArea{-126, -45};
constexpr TextArea kStatusScoreArea{-45, 47};
constexpr TextArea kStatusFuelArea{47, 130};

}  // namespace vortago

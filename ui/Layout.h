// Where the fixed texts go: each text's area as offsets from the window's middle, shared by the
// drawing code and by the test that every text fits its area in its font.
#pragma once

#include "game/GameTypes.h"
#include "ui/PanelAreas.h"

namespace vortago {

// A text starts at Left and must end (its shadow included) before Right.
struct TextArea {
  int Left, Right;
};

// The width of a panel's area, as a text's place.
constexpr TextArea AcrossOf(const PanelArea& a) { return {a.Left, a.Right}; }

// The status line: level, score and fuel side by side on the display face, which runs from
// C - 130 to the right end cap at C + 130.
constexpr TextArea kStatusLevelArea{-126, -45};
constexpr TextArea kStatusScoreArea{-45, 47};
constexpr TextArea kStatusFuelArea{47, 130};
// "Теперь к финишу ..." in the grey flag area.
constexpr TextArea kStatusToFinishArea{-110, 112};

// The settings panel: the music and sound lines end where their click areas end, before the
// volume sliders; the rotation line's click area reaches past its text.
constexpr TextArea kSettingsSoundLines = AcrossOf(kSettingsMusicArea);
constexpr TextArea kSettingsRotateLine = AcrossOf(kSettingsRotateArea);

// The congratulation panel is 20 fill tiles wide, so that its longest lines pass between the two
// spinning cars; its two decorative rows run across the whole panel.
constexpr int kCongratsCarLeft = -275, kCongratsCarRight = 215;  // 60-pixel car pictures
constexpr TextArea kCongratsLines{kCongratsCarLeft + 60, kCongratsCarRight};
constexpr int kCongratsDecorPieces = 14, kCongratsDecorStep = 42;

// The frame of the panel or banner a mode shows (centred; columns x rows of 30 px) and the panel
// drawn inside it, or the mode's message window (panel 0); null for a mode without one.
struct ModeFrame {
  TRejim mode;
  int top, columns, rows, panel;
};
const ModeFrame* FrameOf(TRejim mode);

// The inside of a centred frame of that many fill tiles.
constexpr TextArea FrameInside(int columns) { return {-15 * columns, 15 * columns}; }

}  // namespace vortago

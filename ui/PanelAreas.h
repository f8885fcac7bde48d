// The active areas of every panel and banner, one table per panel: the panels draw their arrows,
// lines, sliders and rows in them, and the mouse handlers and the hand cursor test the same ones.
#pragma once

namespace vortago {

// An area of a panel: x as offsets from the window's middle C, y in window pixels. A point on the
// border is outside.
struct PanelArea {
  int Left, Top, Right, Bottom;
  bool Contains(int c, int x, int y) const {
    return c + Left < x && x < c + Right && Top < y && y < Bottom;
  }
  int Width() const { return Right - Left; }
};

// The help panel: the two scroll arrows (each triangle fills its area's width; the up arrow
// points at its top edge from its bottom one, the down arrow from one pixel inside its top to
// one inside its bottom), and the text, which closes the panel.
constexpr PanelArea kHelpUpArrow{-10, 49, 10, 59};
constexpr PanelArea kHelpDownArrow{-10, 455, 10, 467};
// The text area is fixed in the window, whatever its width: test it with C = 0.
constexpr PanelArea kHelpTextArea{90, 59, 710, 455};
constexpr int kHelpVisibleLines = 22;  // lines shown at once; the arrow scrolls while more follow
constexpr int kHelpKeyLines = 18;      // the keys scroll on while more than 18 lines follow
constexpr int kHelpLineHeight = 18;
constexpr int kHelpWordsLeft = -291;  // the words' x offsets start here, on a line this wide:
constexpr int kHelpWordsWidth = 580;
constexpr int kHelpLinesTop = 43;  // line n of the view is drawn at 43 + 18 n

// The about panel: a click anywhere on it starts the first level; its "[  Ok  ]" shows the hand.
constexpr PanelArea kAboutArea{-230, 150, 230, 390};
constexpr PanelArea kAboutOkArea{-25, 370, 25, 390};  // the text is centred on the area's top

// The settings panel, tested in this order: the music and sound lines (the text begins at the
// line's left edge, on its top), the two volume sliders (160 pixels of travel from their left
// edge; the music slider takes y 265 too, before the sound slider), the rotation line, and the
// rest of the panel, which closes it.
constexpr PanelArea kSettingsMusicArea{-175, 245, -5, 260};
constexpr PanelArea kSettingsSoundArea{kSettingsMusicArea.Left, 270, kSettingsMusicArea.Right, 285};
constexpr int kSettingsSoundTextTop = 265;  // the sound line's text stands above its area
constexpr PanelArea kSettingsMusicSliderArea{15, 245, 175, 266};
constexpr PanelArea kSettingsSoundSliderArea{15, 265, 175, 285};
constexpr int kSliderHeight = 16;
constexpr PanelArea kSettingsRotateArea{-90, 320, 95, 335};
constexpr PanelArea kSettingsPanelArea{-245, 200, 245, 400};

// The best results close on a click; with a new name typed, a click stores it.
constexpr PanelArea kRecordsArea{-245, 120, 245, 435};
constexpr PanelArea kRecordEntryArea{-185, 150, 185, 400};

// The congratulation after the last level: a click on its upper part hands over the score.
constexpr int kCongratsClickTop = 200, kCongratsClickBottom = 300;

// The message windows (pause, game over, level passed, screen too small).
constexpr PanelArea kBannerArea{-95, 250, 95, 320};

// The ten rows of the save and load panels: row k (1..10) is the slot list's band k, 25 pixels
// high; the save panel fills each row's box (20 pixels high) and both write the row's texts two
// pixels below its top, the number at the list's left edge + 2, the name at + 30.
constexpr PanelArea kSlotListArea{-80, 190, 80, 435};
constexpr int kSlotRowHeight = 25, kSlotBoxHeight = 20, kSlotTextDown = 2;
constexpr int kSlotNumberX = kSlotListArea.Left + 2, kSlotNameX = kSlotListArea.Left + 30;
constexpr int SlotRowTop(int row) { return kSlotListArea.Top + kSlotRowHeight * (row - 1); }
constexpr int SlotRowAt(int y) { return (y - kSlotListArea.Top) / kSlotRowHeight + 1; }

}  // namespace vortago

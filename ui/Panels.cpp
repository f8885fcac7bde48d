// The panels and message windows drawn over the board, and their hand areas.
#include <initializer_list>
#include <string>

#include "app/Unit1.h"
#include "ui/Layout.h"
#include "ui/Texts.h"

namespace vortago {

namespace {

// Draws the numbered panels and the message windows onto Surface, and answers whether a point lies
// in a hand area. DrawInWin finds the drawer for a number in kPanels, sets the font and a clear
// brush, and runs it; the drawers start from that state and change only what they need.
// DrawMessageWindow and InHandArea go by Rejim instead. The x positions are offsets from WinW / 2,
// and many come from the PanelArea constants, so that drawing and hand area move together.
constexpr int kDotsWidth = 225;   // the dots of a best-result row lead up to here
constexpr int kMaxRowText = 256;  // a guard for a canvas that measures nothing

// Only the value 1 counts as on; any other value gives the empty box.
std::string Tick(const UiTexts& t, int32_t option) { return option == 1 ? t.Ticked : t.Unticked; }

// The panels DrawInWin knows, by number.
struct PanelDrawer {
  int n;
  void (*draw)(TForm1&);
};

// Lambdas without captures turn into plain function pointers, which lets the table be constexpr.
// The two records panels share one drawer and differ only in its flag.
constexpr PanelDrawer kPanels[] = {
    {pnSettings, [](TForm1& f) { f.DrawSettingsPanel(); }},
    {pnHelp, [](TForm1& f) { f.DrawHelpPanel(); }},
    {pnStatus, [](TForm1& f) { f.DrawStatus(); }},
    {pnSave, [](TForm1& f) { f.DrawSavePanel(); }},
    {pnLoad, [](TForm1& f) { f.DrawLoadPanel(); }},
    {pnRecords, [](TForm1& f) { f.DrawRecordsPanel(false); }},
    {pnRecordEntry, [](TForm1& f) { f.DrawRecordsPanel(true); }},
    {pnCongrats, [](TForm1& f) { f.DrawCongratsPanel(); }},
    {pnAbout, [](TForm1& f) { f.DrawAboutPanel(); }},
};

const PanelDrawer* PanelOf(int n) {
  for (const PanelDrawer& p : kPanels)
    if (p.n == n) return &p;
  return nullptr;
}

}  // namespace

// Both early returns come before the canvas is touched, so an unknown number leaves font and brush
// as they were. The drawers for the clickable panels use Surface without testing it and count on
// the test here.
void TForm1::DrawInWin(int n) {
  if (!Surface) return;
  const PanelDrawer* panel = PanelOf(n);
  if (!panel) return;
  TCanvas& canvas = Surface->GetCanvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Bold = true;
  canvas.Font.Size = FontSize + 1;
  canvas.Font.Color = clSilver;
  panel->draw(*this);
  // The size DrawMessageWindow works in too; it is set outright because a drawer may have changed
  // it, as DrawHelpPanel does.
  canvas.Font.Size = FontSize - 1;
}

// Measures with the font in force at the call, so size and weight must be set first. The two
// halves are rounded down separately: a 101 pixel text in an 800 pixel window starts at 400 - 50 =
// 350.
void TForm1::CentredText(int Y, TColor color, const std::string& text1251) {
  const int w = Surface->GetCanvas().TextWidth(text1251);
  ShadowText(WinW / 2 - w / 2, Y, color, text1251);
}

void TForm1::DrawHelpPanel() {
  TCanvas& canvas = Surface->GetCanvas();
  const int c = WinW / 2;
  // DrawInWin has switched bold on and does so again before the next panel, so it is not restored
  // here.
  canvas.Font.Bold = false;
  canvas.Font.Size = FontSize + 2;
  // the last record is the end marker
  for (size_t i = 0; i + 1 < HelpList.size(); ++i) {
    const THelp& word = HelpList[i];
    if (word.Line > HelpTop && word.Line <= HelpTop + kHelpVisibleLines)
      ShadowText(c + kHelpWordsLeft + word.X,
                 kHelpLinesTop + kHelpLineHeight * (word.Line - HelpTop), clSilver, word.Word);
  }
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = TileColorA;
  const PanelArea& up = kHelpUpArrow;
  const PanelArea& down = kHelpDownArrow;
  if (HelpTop > 0)
    canvas.Polygon({{c + up.Left, up.Bottom}, {c + up.Right, up.Bottom}, {c, up.Top}});
  if (HelpTop + kHelpVisibleLines < HelpLines)
    canvas.Polygon(
        {{c + down.Left, down.Top + 1}, {c + down.Right, down.Top + 1}, {c, down.Bottom - 1}});
  canvas.Brush.Style = TBrushStyle::bsClear;
}

void TForm1::DrawSavePanel() {
  TCanvas& canvas = Surface->GetCanvas();
  const int c = WinW / 2;
  CentredText(140, clSilver, Texts().SaveTitle);
  // the rows are boxes; their texts are drawn on the box colour
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = TileColorB;
  for (int row = 1; row <= 10; ++row) {
    // Row 3 gets its box from y 240 to 260 and its text at 242; the box of row 10 ends at 435, the
    // bottom of kSlotListArea.
    const int top = SlotRowTop(row);
    const int y = top + kSlotTextDown;
    canvas.FillRect({c + kSlotListArea.Left, top, c + kSlotListArea.Right, top + kSlotBoxHeight});
    // Set again for every row, because the selected one leaves TileColorA behind.
    canvas.Font.Color = clSilver;
    canvas.TextOut(c + kSlotNumberX, y, std::to_string(row) + ".");
    if (row == SelSlot) {
      canvas.Font.Color = TileColorA;
      // The selected row shows the name being typed, with a cursor mark, in place of the stored
      // SlotName.
      canvas.TextOut(c + kSlotNameX, y, SlotNameEdit + "_");
    } else {
      canvas.TextOut(c + kSlotNameX, y, SaveSlots[row].SlotName);
    }
  }
}

void TForm1::DrawLoadPanel() {
  const int c = WinW / 2;
  CentredText(140, clSilver, Texts().LoadTitle);
  for (int row = 1; row <= 10; ++row) {
    // There are no boxes here as in the save panel, so colour alone marks the selected row.
    const TColor color = row == SelSlot ? TileColorA : clSilver;
    const int y = SlotRowTop(row) + kSlotTextDown;
    ShadowText(c + kSlotNumberX, y, color, std::to_string(row) + ".");
    ShadowText(c + kSlotNameX, y, color, SaveSlots[row].SlotName);
  }
}

std::string TForm1::DottedName(const std::string& name1251) {
  TCanvas& canvas = Surface->GetCanvas();
  std::string text = name1251 + " ";
  // A text is as wide as its letters together: each dot adds the width of one.
  const int dot = canvas.TextWidth(".");
  int width = canvas.TextWidth(text);
  // At least one dot is added, even to a name that is already too wide. With dots of 4 pixels and
  // a name of 100 with its space, the loop stops after 32 dots at 228, the first width above 225.
  // If a dot measures 0, only the length limit ends it.
  do {
    text += '.';
    width += dot;
  } while (width <= kDotsWidth && text.size() < kMaxRowText);
  return text;
}

void TForm1::DrawRecordsPanel(bool entry) {
  TCanvas& canvas = Surface->GetCanvas();
  const int c = WinW / 2;
  CentredText(140, clSilver, Texts().RecordsTitle);
  for (int i = 0; i < 10; ++i) {
    // SaveSlots and NewRecordRow count from 1, while i counts from 0.
    const TSave& row = SaveSlots[i + 1];
    const int y = 172 + 25 * i;
    ShadowText(c - 188, y, clSilver, std::to_string(i + 1) + ".");
    if (entry && i + 1 == NewRecordRow) {
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = TileColorB;
      canvas.FillRect({c - 165, 170 + 25 * i, c + 70, 190 + 25 * i});
      canvas.Font.Color = TileColorA;
      canvas.TextOut(c - 160, y, PlayerName + "_");
      // The score and the rows below need the clear brush again, or their texts would get a ground
      // of TileColorB.
      canvas.Brush.Style = TBrushStyle::bsClear;
    } else {
      ShadowText(c - 160, y, clSilver, DottedName(row.BestName));
    }
    const std::string score = std::to_string(row.BestScore);
    // Starting left by its own width makes each score end at c + 120, so the digits line up: one
    // 30 pixels wide starts at c + 90.
    ShadowText(c + 120 - canvas.TextWidth(score), y, TileColorA, score);
    if (row.BestLevel > 0) ShadowText(c + 155, y, clSilver, "Lev." + std::to_string(row.BestLevel));
  }
}

void TForm1::DrawSettingsPanel() {
  const UiTexts& t = Texts();
  const int c = WinW / 2;
  // Gray marks a missing device; the line and its slider are still drawn with the current
  // settings.
  const TColor music = Plat.Audio().MidiOutDevices() > 0 ? clSilver : clGray;
  const TColor sound = Plat.Audio().WaveOutDevices() > 0 && !MixerFailed ? clSilver : clGray;
  CentredText(220, clSilver, t.SettingsSound);
  const PanelArea& musicLine = kSettingsMusicArea;
  const PanelArea& rotateLine = kSettingsRotateArea;
  ShadowText(c + musicLine.Left, musicLine.Top, music, Tick(t, MusicOn) + t.MusicLine);
  ShadowText(c + kSettingsSoundArea.Left, kSettingsSoundTextTop, sound,
             Tick(t, SoundOn) + t.SoundLine);
  CentredText(295, clSilver, t.SettingsGame);
  ShadowText(c + rotateLine.Left, rotateLine.Top, clSilver, Tick(t, Game.RotateOn) + t.RotateLine);
  CentredText(340, clGray, t.RotateHint1);
  CentredText(356, clGray, t.RotateHint2);
  // each slider's travel is its area's width; the sound slider is drawn on its area's top
  const PanelArea& midi = kSettingsMusicSliderArea;
  const PanelArea& wave = kSettingsSoundSliderArea;
  DrawVolume(c + midi.Left, midi.Top, midi.Width(), kSliderHeight, MidiVolume, music);
  DrawVolume(c + wave.Left, wave.Top, wave.Width(), kSliderHeight, WaveVolume, sound);
}

void TForm1::DrawCongratsPanel() {
  const int c = WinW / 2;
  // The remainder keeps the picture index below kHeadings when Heading runs past it. The right car
  // takes the index counted from the other end: at k = 0 the left car shows the first picture and
  // the right one the last.
  const int k = Game.Car[1].Heading % kHeadings;
  // Half the row's full width left of the middle, so the decoration stays centred if its step or
  // number of pieces changes.
  const int decorLeft = c - kCongratsDecorStep * kCongratsDecorPieces / 2;
  for (int j = 0; j < kCongratsDecorPieces; ++j) {
    DrawSprite(SprFinaleDecor, decorLeft + kCongratsDecorStep * j, 220);
    DrawSprite(SprFinaleDecor, decorLeft + kCongratsDecorStep * j, 365);
  }
  DrawSprite(SprCar1 + k, c + kCongratsCarLeft, 254);
  DrawSprite(SprCar1 + kHeadings - 1 - k, c + kCongratsCarRight, 254);
  // One colour for each line of Congrats; the array, the loop bound below and the texts must keep
  // the same length.
  static constexpr TColor kColors[7] = {clRed,    clWhite,  clWhite, clSilver,
                                        clSilver, clSilver, clSilver};
  for (int i = 0; i < 7; ++i) CentredText(240 + 16 * i, kColors[i], Texts().Congrats[i]);
}

void TForm1::DrawAboutPanel() {
  const UiTexts& t = Texts();
  TCanvas& canvas = Surface->GetCanvas();
  const int c = WinW / 2;
  // The pictures start at y 158 and go first, or they would cover the title at 160.
  DrawSprite(SprAboutPart1, c - 300, 158);
  DrawSprite(SprAboutPart2, c - 100, 158);
  DrawSprite(SprAboutPart3, c + 100, 158);
  CentredText(160, clWhite, t.AboutTitle);
  CentredText(175, clSilver, t.AboutCredit);
  CentredText(190, clSilver, t.AboutYear);
  canvas.Font.Color = clGray;
  // Each entry pairs a y with a text; the loop sets the texts to end at c + 295, whatever their
  // width.
  const std::pair<int, const std::string*> publisher[3] = {
      {353, &t.Publisher}, {367, &t.PublisherWeb}, {380, &t.PublisherMail}};
  for (const auto& [y, text] : publisher)
    canvas.TextOut(c + 295 - canvas.TextWidth(*text), y, *text);
  CentredText(kAboutOkArea.Top, clSilver, t.AboutOk);
}

// This does not pass through DrawInWin, so it tests Surface and sets brush and font itself.
void TForm1::DrawMessageWindow() {
  if (!Surface) return;
  const UiTexts& t = Texts();
  TCanvas& canvas = Surface->GetCanvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Bold = true;  // what every mode switch leaves behind
  canvas.Font.Size = FontSize - 1;
  // The difference is halved as a whole, unlike in CentredText: a 101 pixel text in an 800 pixel
  // window starts at 349, not 350.
  auto line = [&](int y, const std::string& text) {
    ShadowText((WinW - canvas.TextWidth(text)) / 2, y, clSilver, text);
  };
  switch (Rejim) {
    case rjPause:
      line(280, t.Pause);
      break;
    case rjGameOver:
      line(280, t.GameOver);
      break;
    case rjLevelDone:
      // Game.Level has already moved on when this window shows: at Level 5 it reports 4 as passed.
      line(280, FillIn(t.LevelPassed, {std::to_string(Game.Level - 1)}));
      break;
    case rjScreenTooSmall:
      line(280, t.TooSmall1);
      line(296, t.TooSmall2);
      break;
    default:
      break;
  }
}

bool TForm1::InHandArea(int x, int y) const {
  const int c = WinW / 2;
  switch (Rejim) {
    case rjHelp:
      // An arrow counts only while DrawHelpPanel draws it; at either end of the text its place
      // gives no hand.
      return (HelpTop + kHelpVisibleLines < HelpLines && kHelpDownArrow.Contains(c, x, y)) ||
             (HelpTop > 0 && kHelpUpArrow.Contains(c, x, y));
    case rjAbout:
      return kAboutOkArea.Contains(c, x, y);
    case rjSettings:
      // The order does not matter, since any hit gives the same answer. kSettingsPanelArea is left
      // out, so the rest of the panel shows no hand.
      for (const PanelArea& a : {kSettingsMusicArea, kSettingsSoundArea, kSettingsMusicSliderArea,
                                 kSettingsSoundSliderArea, kSettingsRotateArea})
        if (a.Contains(c, x, y)) return true;
      return false;
    default:
      return false;
  }
}

}  // namespace vortago

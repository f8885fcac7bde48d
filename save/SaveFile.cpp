// The save file: ten slots and the best results in scrambled lines. Saving replaces kelvo.sav in
// one step through kelvo.new; loading checks a saved game completely before it replaces the
// running one.
#include <algorithm>
#include <cstring>

#include "app/Unit1.h"
#include "save/SaveCheck.h"
#include "save/SaveLines.h"
#include "save/TextFile.h"

namespace vortago {

namespace {

Translator Translation(const TForm1& f) {
  return [&f](const std::string& text) { return f.Plat.Translate(text); };
}

constexpr int kSlots = 10;

void FillSlotFromGame(TForm1& f, int slot) {
  TSave& s = f.SaveSlots[slot];
  s.SlotName = f.SlotNameEdit;
  const TGameState& g = f.State();
  s.SavedLevel = uint8_t(g.Level);
  s.SavedCols = uint8_t(g.Cols);
  s.SavedRows = uint8_t(g.Rows);
  s.SavedScore = g.Score;
  s.SavedFuel = RoundHalfEven(g.Fuel);
  s.SavedPlayer = f.PlayerName;
  s.SavedCar = g.Car[1];
}

// The board line of row `row` of the running game.
std::string GameBoardLine(const TForm1& f, int slot, int row) {
  TCell cells[kBoardColumns - 1];
  const int count = std::clamp(f.Game.Cols + 1, 0, kBoardColumns - 1);
  for (int c = 0; c < count; ++c) cells[c] = f.Game.Mas[c + 1][row - 1];
  return FormatBoardLine(slot, cells, count);
}

// kelvo.sav as it stands; Missing when there is none yet.
FileStatus ReadSaveFile(const TForm1& f, std::string& text, FileFailure& failure) {
  return f.Plat.ReadFile(f.SavePath("kelvo.sav"), kMaxSaveFileBytes, text, failure);
}

// Reads the ten header lines into `slots`; false when any of them fails its checks.
bool ReadHeaders(LineReader& in, TSave (&slots)[kSlots + 1]) {
  bool valid = true;
  std::string line;
  bool cut = false;
  for (int i = 1; i <= kSlots; ++i) {
    if (!in.Next(line, cut)) line.clear();
    if (!ParseHeaderLine(TForm1::ReShifr(i, line), i, slots[i])) valid = false;
  }
  return valid;
}

// The new file: the ten header lines, the old file's board lines still scrambled except those of
// `slot` (when above 0), then the running game's rows for `slot`.
std::string SaveFileText(const TForm1& f, int slot, const std::string& old) {
  std::string out;
  auto add = [&out](const std::string& line) { out += line + "\r\n"; };
  for (int i = 1; i <= kSlots; ++i) add(TForm1::Shifr(i, FormatHeaderLine(f.SaveSlots[i], i)));
  LineReader in(old);
  std::string line;
  bool cut = false;
  for (int i = 0; i < kSlots && in.Next(line, cut);) ++i;
  while (in.Next(line, cut)) {
    if (cut) continue;  // longer than any line the game writes: junk, dropped
    if (slot > 0 && !line.empty() &&
        TForm1::ReShifr(slot, line.substr(0, 1))[0] == BoardLetter(slot))
      continue;
    add(line);
  }
  const int rows = slot > 0 ? std::clamp(f.Game.Rows, 0, kBoardRows) : 0;
  for (int r = 1; r <= rows; ++r) add(TForm1::Shifr(slot, GameBoardLine(f, slot, r)));
  return out;
}

// Copies of damaged files are numbered on: kelvo.sav.bad, kelvo.sav.bad2, ...
constexpr int kMaxDamagedCopies = 99;

// A kelvo.sav whose header lines fail their checks reads as the empty store, and the save would
// then write every slot as empty: the other slots' games are still in the old file, so it is
// kept beside the new one first, under a name not yet taken, and the player is told where.
bool KeepDamagedFile(const TForm1& f, const std::string& old, std::string& error) {
  TSave slots[kSlots + 1];
  LineReader in(old);
  if (old.empty() || ReadHeaders(in, slots)) return true;
  FileFailure failure;
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    const std::string path = f.SavePath("kelvo.sav.bad") + (n > 1 ? std::to_string(n) : "");
    if (f.Plat.CreateNewFile(path, old, failure)) {
      f.Plat.MessageBox(
          FillIn(f.Plat.Translate("Файл сохранённых игр kelvo.sav повреждён. Его копия сохранена "
                                  "как %1"),
                 {path}),
          "Vortago");
      return true;
    }
    if (failure.reason != std::errc::file_exists) break;
  }
  error = FailureText(failure, Translation(f));  // no copy: the damaged file is not replaced
  return false;
}

// Only a kelvo.sav that does not exist yet may be started afresh: one that cannot be read stops
// the save, since the games stored in it would be lost.
bool WriteSaveFile(const TForm1& f, int slot, std::string& error) {
  std::string old;
  FileFailure failure;
  if (ReadSaveFile(f, old, failure) == FileStatus::Failed) {
    error = FailureText(failure, Translation(f));
    return false;
  }
  if (!KeepDamagedFile(f, old, error)) return false;
  if (!f.Plat.ReplaceFile(f.SavePath("kelvo.sav"), f.SavePath("kelvo.new"),
                          SaveFileText(f, slot, old), failure)) {
    error = FailureText(failure, Translation(f));
    return false;
  }
  return true;
}

// Reads the board lines of `slot` into `board`. False when the slot's header does not describe
// a game this board can hold, when lines are missing or short, or when the board fails its check.
bool ReadSavedBoard(LineReader& in, int slot, const TSave& s, SavedBoard& board) {
  if (!SavedHeaderFits(s)) return false;
  std::string line;
  bool cut = false;
  int found = 0;
  while (found < s.SavedRows && in.Next(line, cut)) {
    if (cut || line.empty()) continue;
    const std::string text = TForm1::ReShifr(slot, line);
    if (text[0] != BoardLetter(slot)) continue;
    ++found;
    TCell cells[kBoardColumns - 1];
    if (!ParseBoardLine(text, s.SavedCols + 1, cells)) return false;
    for (int c = 0; c <= s.SavedCols; ++c) board[c + 1][found - 1] = cells[c];
  }
  return found == s.SavedRows && SavedBoardFits(s, board);
}

void ResetSlots(TForm1& f) {
  for (int i = 1; i <= kSlots; ++i) {
    TSave& s = f.SaveSlots[i];
    s.SlotName.clear();
    s.BestName = "???";
    s.BestScore = 0;
    s.BestLevel = 0;
    s.SavedLevel = 0;
  }
}

// Flags still on the board, and the empty place (the last one found, row after row).
void RecountBoard(TGame& f) {
  f.FlagsLeft[1] = f.FlagsLeft[2] = 0;
  for (int y = 1; y <= f.Rows; ++y) {
    for (int x = 1; x <= f.Cols + 1; ++x) {
      const TCell* c = f.MasAt(x, y);
      if (c == nullptr) continue;
      if (c->ObjX[2] > 0 && c->ObjKind[2] == okFlag1) ++f.FlagsLeft[1];
      if (c->ObjX[2] > 0 && c->ObjKind[2] == okFlag2) ++f.FlagsLeft[2];
      if (c->Kind == tkEmpty) {
        f.HoleX = f.HoleNewX = x;
        f.HoleY = f.HoleNewY = y;
      }
    }
  }
}

// The window sizing cuts a board that the screen cannot show; a saved board cut that way would
// lose its right road column and maybe its empty place, so such a game is not restored here.
bool BoardFitsScreen(TForm1& f, const TSave& s) {
  return TForm1::WindowWidthFor(s.SavedCols) <= f.Plat.ScreenWidth() + 20 &&
         TForm1::WindowHeightFor(s.SavedRows) <= f.Plat.ScreenHeight() + 20;
}

void RestoreGame(TForm1& f, const TSave& s, const SavedBoard& board) {
  f.Game.RestoreSaved(s, board);
  f.PlayerName = s.SavedPlayer;
  f.SetNewSize();  // the board fits the screen: nothing is cut
  f.DrawFon();
  f.CreateWinRGN();
  f.SetREJIM(rjPlay);
}

}  // namespace

void TGame::RestoreSaved(const TSave& s, const TCell (&board)[13][8]) {
  Level = s.SavedLevel;
  Cols = s.SavedCols;
  Rows = s.SavedRows;
  Score = s.SavedScore;
  Fuel = float(s.SavedFuel);
  Car[1] = s.SavedCar;
  Car[1].StopTime = Car[1].SpinTime = Car[1].PopupTime = 0;
  Car[2].StopTime = Car[2].SpinTime = Car[2].PopupTime = 0;
  Car[2].Heading = kOffBoard;  // the second car is out of play
  Car2Delay = 0;
  std::memcpy(Mas, board, sizeof(Mas));
  Mas[0][0].Kind = tkCurveRB;  // the left road column is laid again
  for (int r = 2; r <= Rows; ++r) Mas[0][r - 1].Kind = tkStraightTB;
  TCar& car = Car[1];
  if (car.Y > Rows || (car.Y == Rows && car.Step < 12)) {
    car.Y = uint8_t(Rows);  // back on the start, where StartCAR puts it
    car.Step = 12;
  }
  RecountBoard(*this);
}

void TForm1::SaveGame(int slot) {
  if (slot < 0 || slot > kSlots) return;
  TSave before;
  if (slot > 0) {
    before = SaveSlots[slot];
    FillSlotFromGame(*this, slot);
  }
  std::string error;
  if (!WriteSaveFile(*this, slot, error)) {
    if (slot > 0) SaveSlots[slot] = before;  // memory keeps matching the file
    const char* what =
        slot > 0 ? "Не удалось сохранить игру: %1" : "Не удалось сохранить лучшие результаты: %1";
    Plat.MessageBox(FillIn(Translate(what), {error}), "Vortago");
    return;
  }
  if (slot > 0) SetREJIM(rjPlay);
}

bool TForm1::LoadGame(int slot) {
  bool valid = false;
  bool restore = false;
  SavedBoard board;
  std::memcpy(board, Game.Mas, sizeof(board));
  std::string text;
  FileFailure failure;
  if (ReadSaveFile(*this, text, failure) == FileStatus::Ok) {  // a read error: the empty store
    LineReader in(text);
    valid = ReadHeaders(in, SaveSlots);
    if (valid && slot >= 1 && slot <= kSlots && SaveSlots[slot].SavedLevel > 0) {
      restore = ReadSavedBoard(in, slot, SaveSlots[slot], board);
      if (!restore) SaveSlots[slot].SavedLevel = 0;  // incomplete: shown as empty
    }
  }
  if (!valid) ResetSlots(*this);
  if (!valid || !restore) return valid;
  if (!BoardFitsScreen(*this, SaveSlots[slot])) {
    Plat.MessageBox(FillIn(Translate("Эта игра не помещается на экране: ей нужно %1 x %2 точек."),
                           {std::to_string(WindowWidthFor(SaveSlots[slot].SavedCols)),
                            std::to_string(WindowHeightFor(SaveSlots[slot].SavedRows))}),
                    "Vortago");
    return valid;
  }
  RestoreGame(*this, SaveSlots[slot], board);
  return valid;
}

}  // namespace vortago

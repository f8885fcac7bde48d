// The save file: slots and their board lines in the file, the three header layouts, the empty
// store, restoring a game, limits on written fields, and damaged files that must change nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "save/SaveLines.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;
using vortago::test::TempDir;

using vortago::test::ReadAll;
using vortago::test::WriteAll;

namespace {

// The lines of a file without their CR LF; every line must end with CR LF.
std::vector<std::string> FileLines(const std::string& path) {
  const std::string data = ReadAll(path);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t p; (p = data.find("\r\n", start)) != std::string::npos; start = p + 2)
    lines.push_back(data.substr(start, p - start));
  EXPECT_EQ(start, data.size()) << "every line ends with CR LF";
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The slot a board line belongs to (its letter under its own key), 0 for none.
int SlotOfBoardLine(const std::string& line) {
  for (int s = 1; s <= 10; ++s)
    if (TForm1::ReShifr(s, line)[0] == BoardLetter(s)) return s;
  return 0;
}

struct SaveFile : ::testing::Test {
  GameFixture g;
  TForm1& f = g.Create();
  std::string sav = g.dir.str() + "kelvo.sav";

  // Starts `level` and saves it in `slot` under `name`.
  void SaveLevel(int level, int slot, const std::string& name) {
    f.NewGame(level);
    f.SlotNameEdit = name;
    f.SaveGame(slot);
  }
  // Rewrites line `index` of the file through `edit`, which sees it unscrambled with `key`.
  void EditLine(size_t index, int key, const std::function<void(std::string&)>& edit) {
    std::vector<std::string> lines = FileLines(sav);
    ASSERT_LT(index, lines.size());
    std::string plain = TForm1::ReShifr(key, lines[index]);
    edit(plain);
    lines[index] = TForm1::Shifr(key, plain);
    WriteAll(sav, JoinLines(lines));
  }
};

TEST_F(SaveFile, SlotsKeepTheirBoardLinesInSavingOrder) {
  SaveLevel(1, 3, "THREE");
  SaveLevel(9, 5, "FIVE");
  std::vector<std::string> lines = FileLines(sav);
  ASSERT_EQ(lines.size(), 10u + 6 + 8);
  for (int i = 1; i <= 10; ++i) {
    const std::string header = TForm1::ReShifr(i, lines[i - 1]);
    ASSERT_EQ(header.size(), 52u);
    EXPECT_EQ(header[51], '0' + i - 1);
  }
  for (size_t i = 10; i < lines.size(); ++i) {
    EXPECT_EQ(SlotOfBoardLine(lines[i]), i < 16 ? 3 : 5) << "line " << i;
    EXPECT_EQ(lines[i].size(), i < 16 ? 1u + 10 * 9 : 1u + 10 * 12);
  }

  SaveLevel(2, 3, "AGAIN");
  lines = FileLines(sav);
  ASSERT_EQ(lines.size(), 10u + 8 + 6);
  for (size_t i = 10; i < lines.size(); ++i) EXPECT_EQ(SlotOfBoardLine(lines[i]), i < 18 ? 5 : 3);
  EXPECT_FALSE(std::filesystem::exists(g.dir.path / "kelvo.new"));
}

TEST_F(SaveFile, SavedGameLoadsBackAsItWas) {
  f.NewGame(13);
  f.Game.Score = 4321;
  f.Game.Fuel = 612.5f;  // an exact half goes to the even neighbour
  f.PlayerName = "PILOT";
  f.SlotNameEdit = "  MY GAME ";
  f.Game.Car[1].Step = 20;
  f.Game.Car[1].Y = 3;
  std::swap(f.Game.Mas[1][0], f.Game.Mas[2][0]);  // the empty place moves one cell to the right
  f.Game.HoleX = f.Game.HoleNewX = 2;
  f.SaveGame(4);
  EXPECT_EQ(f.Rejim, rjPlay);
  const TGameState saved = f.State();

  f.NewGame(2);
  f.Game.Car[2].Heading = 3;
  f.Game.Car[2].StopTime = 9;
  f.Game.Car2Delay = 7;
  f.SetREJIM(rjLoad);
  ASSERT_TRUE(f.LoadGame(4));
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.SaveSlots[4].SlotName, "MY GAME");
  EXPECT_EQ(f.Game.Level, 13);
  EXPECT_EQ(f.Game.Score, 4321);
  EXPECT_EQ(f.Game.Fuel, 612.0f);
  EXPECT_EQ(f.PlayerName, "PILOT");
  EXPECT_EQ(std::memcmp(&f.Game.Car[1], &saved.Car[1], 6), 0);
  EXPECT_EQ(f.Game.Car[2].Heading, 16);  // the second car is not on the board
  EXPECT_EQ(f.Game.Car[2].StopTime, 0);
  EXPECT_EQ(f.Game.Car2Delay, 0);
  EXPECT_EQ(f.Game.HoleX, saved.HoleX);
  EXPECT_EQ(f.Game.HoleY, saved.HoleY);
  EXPECT_EQ(f.Game.HoleX, 2);
  for (int x = 1; x <= f.Game.Cols + 1; ++x)
    for (int y = 1; y <= f.Game.Rows; ++y)
      EXPECT_EQ(std::memcmp(&f.Game.Mas[x][y - 1], &saved.Mas[x][y - 1], sizeof(TCell)), 0)
          << x << "," << y;
  int flags1 = 0, flags2 = 0;
  for (int x = 1; x <= f.Game.Cols + 1; ++x)
    for (int y = 1; y <= f.Game.Rows; ++y) {
      const TCell& c = f.Game.Mas[x][y - 1];
      flags1 += c.ObjX[2] > 0 && c.ObjKind[2] == okFlag1;
      flags2 += c.ObjX[2] > 0 && c.ObjKind[2] == okFlag2;
    }
  EXPECT_EQ(f.Game.FlagsLeft[1], flags1);
  EXPECT_EQ(f.Game.FlagsLeft[2], flags2);
  EXPECT_GT(flags2, 0);
}

TEST_F(SaveFile, CarOnTheStartRowBeforeStepTwelveGoesBackToTwelve) {
  struct Case {
    int yBelowRows, step, wantYBelowRows, wantStep;
  };
  const Case cases[] = {{0, 5, 0, 12},  {0, 11, 0, 12}, {0, 12, 0, 12},
                        {0, 30, 0, 30}, {1, 30, 0, 12}, {-1, 5, -1, 5}};
  for (const Case& c : cases) {
    f.NewGame(1);
    f.Game.Car[1].Y = uint8_t(f.Game.Rows + c.yBelowRows);
    f.Game.Car[1].Step = uint8_t(c.step);
    f.SlotNameEdit = "CAR";
    f.SaveGame(1);
    f.NewGame(1);
    ASSERT_TRUE(f.LoadGame(1));
    EXPECT_EQ(f.Game.Car[1].Y, f.Game.Rows + c.wantYBelowRows) << c.yBelowRows << " " << c.step;
    EXPECT_EQ(f.Game.Car[1].Step, c.wantStep) << c.yBelowRows << " " << c.step;
  }
}

// A game saved anywhere along the start road, while Save is enabled, loads back in place: up
// the left road and through the turn in its top corner until the car leaves it.
TEST_F(SaveFile, GameSavedAlongTheStartRoadLoadsBack) {
  f.NewGame(1);
  int saves = 0;
  TCar last{};
  for (int tick = 0; tick < 800 && f.Game.Car[1].X == 0; ++tick) {
    g.Ticks(1);
    const TCar car = f.Game.Car[1];
    const bool moved = std::memcmp(&car, &last, 6) != 0;
    last = car;
    if (!moved || car.X != 0 || f.MenuState[2] < 0 || (car.Step != 20 && car.Step != 39)) continue;
    f.SlotNameEdit = "ROAD";
    f.SaveGame(1);
    f.NewGame(2);
    ASSERT_TRUE(f.LoadGame(1)) << int(car.Y) << " " << int(car.Step);
    ASSERT_EQ(f.Game.Level, 1) << int(car.Y) << " " << int(car.Step);
    EXPECT_EQ(std::memcmp(&f.Game.Car[1], &car, 6), 0) << int(car.Y) << " " << int(car.Step);
    EXPECT_GE(f.MenuState[2], 0);  // still on the start road: Save stays enabled
    ++saves;
  }
  EXPECT_EQ(saves, 2 * f.Game.Rows);  // the middle and the end of every cell of the left road
  EXPECT_EQ(f.Game.Car[1].X, 1);      // the loaded game drove on into the board
}

// Header lines in the layouts the reader accepts, made here field by field.
std::string OldHeaderLine(const TSave& s, int line, int bestWidth, int savedWidth) {
  auto pad = [](std::string v, size_t w) { return v + std::string(w - v.size(), ' '); };
  std::string out;
  out += char(40 + s.BestLevel);
  out += pad(std::to_string(s.BestScore), size_t(bestWidth));
  out += pad(s.BestName, 8);
  out += char(40 + s.SavedLevel);
  out += char(40 + s.SavedCols);
  out += char(40 + s.SavedRows);
  out += pad(s.SlotName, 8);
  out += pad(std::to_string(s.SavedScore), size_t(savedWidth));
  out += pad(std::to_string(s.SavedFuel), 5);
  out += pad(s.SavedPlayer, 8);
  const TCar& c = s.SavedCar;
  for (uint8_t b : {c.Step, c.Heading, c.X, c.Y, c.InDir, c.OutDir}) out += char(40 + b);
  out += char('0' + line - 1);
  return out;
}

TEST_F(SaveFile, ReadsAllThreeHeaderLayouts) {
  struct Layout {
    int bestWidth, savedWidth;
    size_t length;
  };
  for (const Layout& l : {Layout{6, 6, 52}, Layout{5, 6, 51}, Layout{5, 5, 50}}) {
    std::string file;
    for (int i = 1; i <= 10; ++i) {
      TSave s;
      s.BestLevel = uint8_t(i);
      s.BestScore = l.bestWidth == 6 ? 100000 + i : 10000 + i;
      s.BestName = "BEST" + std::to_string(i);
      s.SavedLevel = uint8_t(i == 2 ? 7 : 0);
      s.SavedCols = 10;
      s.SavedRows = 7;
      s.SlotName = "SLOT" + std::to_string(i);
      s.SavedScore = l.savedWidth == 6 ? -12345 : 2345;
      s.SavedFuel = 99000 + i;
      s.SavedPlayer = "PL" + std::to_string(i);
      s.SavedCar = TCar{12, 0, 0, 7, 0, 0, 0, 0, 0};
      const std::string line = OldHeaderLine(s, i, l.bestWidth, l.savedWidth);
      ASSERT_EQ(line.size(), l.length);
      file += TForm1::Shifr(i, line) + "\r\n";
    }
    WriteAll(sav, file);
    ASSERT_TRUE(f.LoadGame(0)) << l.length;
    for (int i = 1; i <= 10; ++i) {
      const TSave& s = f.SaveSlots[i];
      EXPECT_EQ(s.BestLevel, i);
      EXPECT_EQ(s.BestScore, l.bestWidth == 6 ? 100000 + i : 10000 + i);
      EXPECT_EQ(s.BestName, "BEST" + std::to_string(i));
      EXPECT_EQ(s.SavedLevel, i == 2 ? 7 : 0);
      EXPECT_EQ(s.SavedCols, 10);
      EXPECT_EQ(s.SavedRows, 7);
      EXPECT_EQ(s.SlotName, "SLOT" + std::to_string(i));
      EXPECT_EQ(s.SavedScore, l.savedWidth == 6 ? -12345 : 2345);
      EXPECT_EQ(s.SavedFuel, 99000 + i);
      EXPECT_EQ(s.SavedPlayer, "PL" + std::to_string(i));
      EXPECT_EQ(s.SavedCar.Step, 12);
      EXPECT_EQ(s.SavedCar.Y, 7);
    }
  }
}

TEST_F(SaveFile, EmptyBestRowIsWrittenAndReadBack) {
  f.SaveGame(0);
  ASSERT_TRUE(f.LoadGame(0));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(f.SaveSlots[i].BestName, "???");
    EXPECT_EQ(f.SaveSlots[i].BestScore, 0);
    EXPECT_EQ(f.SaveSlots[i].BestLevel, 0);
    EXPECT_EQ(f.SaveSlots[i].SavedLevel, 0);
  }
}

TEST_F(SaveFile, MissingOrBadHeaderGivesTheEmptyStore) {
  f.SaveSlots[7].BestName = "ACE";
  f.SaveSlots[7].BestScore = 900;
  SaveLevel(1, 2, "KEEP");
  const std::function<void(std::string&)> damages[] = {
      [](std::string& l) { l[51] = '9'; },                 // wrong check byte
      [](std::string& l) { l[3] = 'x'; },                  // best score not a number
      [](std::string& l) { l.replace(26, 6, "      "); },  // saved score empty
      [](std::string& l) { l.replace(32, 5, "1-2  "); },   // fuel not a number
      [](std::string& l) { l.resize(30); },                // cut short
  };
  for (const auto& damage : damages) {
    f.SaveGame(0);
    EditLine(6, 7, damage);
    const std::string before = ReadAll(sav);
    EXPECT_FALSE(f.LoadGame(0));
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(f.SaveSlots[i].BestName, "???");
      EXPECT_EQ(f.SaveSlots[i].BestScore, 0);
      EXPECT_EQ(f.SaveSlots[i].SlotName, "");
      EXPECT_EQ(f.SaveSlots[i].SavedLevel, 0);
    }
    EXPECT_EQ(ReadAll(sav), before);  // the damaged file stays until the next save
    f.SaveSlots[7].BestName = "ACE";
    f.SaveSlots[7].BestScore = 900;
    f.SaveSlots[2].SavedLevel = 1;
  }
  std::filesystem::remove(sav);
  EXPECT_FALSE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[7].BestName, "???");
}

TEST_F(SaveFile, SlotWithMissingRowsShowsEmptyAndChangesNothing) {
  SaveLevel(1, 6, "SHORT");
  SaveLevel(2, 8, "OTHER");
  std::vector<std::string> lines = FileLines(sav);
  lines.erase(lines.begin() + 12);  // one of slot 6's six rows
  WriteAll(sav, JoinLines(lines));
  f.SetREJIM(rjLoad);
  const TGameState before = f.State();
  EXPECT_TRUE(f.LoadGame(6));
  EXPECT_EQ(f.SaveSlots[6].SavedLevel, 0);
  EXPECT_EQ(f.SaveSlots[8].SavedLevel, 2);
  EXPECT_TRUE(f.State() == before && f.Rejim == rjLoad);
}

TEST_F(SaveFile, SlotWithoutGameOnlyRefreshesTheRecords) {
  SaveLevel(1, 1, "ONE");
  f.NewGame(3);
  f.SetREJIM(rjLoad);
  f.SaveSlots[5].SlotName = "STALE";
  const TGameState before = f.State();
  EXPECT_TRUE(f.LoadGame(5));
  EXPECT_EQ(f.SaveSlots[5].SlotName, "");
  EXPECT_EQ(f.SaveSlots[1].SlotName, "ONE");
  EXPECT_TRUE(f.State() == before && f.Rejim == rjLoad);
}

TEST_F(SaveFile, FieldsWiderThanTheirWidthsAreLimited) {
  struct Case {
    int32_t score;
    float fuel;
    std::string name;
    int32_t wantScore, wantFuel;
    std::string wantName;
  };
  const Case cases[] = {
      {12345678, 123456.7f, "ABCDEFGHIJK", 999999, 99999, "ABCDEFGH"},
      {-1234567, -5.0f, "  X  ", -99999, 0, "X"},
      {999999, 99999.4f, std::string("A\x01\xff", 3), 999999, 99999, "A??"},
  };
  for (const Case& c : cases) {
    f.NewGame(1);
    f.Game.Score = c.score;
    f.Game.Fuel = c.fuel;
    f.PlayerName = c.name;
    f.SlotNameEdit = c.name;
    f.SaveSlots[1].BestScore = c.score;
    f.SaveSlots[1].BestName = c.name;
    f.SaveGame(9);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(TForm1::ReShifr(i, FileLines(sav)[i - 1]).size(), 52u);
    ASSERT_TRUE(f.LoadGame(0));
    EXPECT_EQ(f.SaveSlots[9].SavedScore, c.wantScore);
    EXPECT_EQ(f.SaveSlots[9].SavedFuel, c.wantFuel);
    EXPECT_EQ(f.SaveSlots[9].SlotName, c.wantName);
    EXPECT_EQ(f.SaveSlots[9].SavedPlayer, c.wantName);
    EXPECT_EQ(f.SaveSlots[1].BestScore, c.wantScore);
  }
}

// A save that cannot read the old file, or cannot write the new one, leaves kelvo.sav as it was,
// tells the player why, and keeps the game in the save panel.
TEST_F(SaveFile, FailedSaveKeepsTheOldFileAndTellsThePlayer) {
  SaveLevel(1, 1, "OLD");
  const std::string old = ReadAll(sav);
  const TSave oldSlot = f.SaveSlots[2];
  struct Case {
    FileStep step;
    const char* file;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {FileStep::Open, "kelvo.sav", EACCES, "kelvo.sav: нет доступа"},
      {FileStep::Read, "kelvo.sav", EIO, "kelvo.sav: ошибка чтения или записи на диске"},
      {FileStep::Create, "kelvo.new", EROFS, "kelvo.new: диск открыт только для чтения"},
      {FileStep::Write, "kelvo.new", ENOSPC, "kelvo.new: нет места на диске"},
      {FileStep::Sync, "kelvo.new", EIO, "kelvo.new: ошибка чтения или записи на диске"},
      {FileStep::Rename, "kelvo.sav", EBUSY, "kelvo.sav: системная ошибка 16"},
  };
  for (const Case& c : cases) {
    g.plat.fileFaults = {{c.step, c.file, c.error}};
    for (int slot : {2, 0}) {
      f.NewGame(2);
      f.SetREJIM(rjSave);
      f.SlotNameEdit = "NEW";
      const size_t messages = g.plat.messages.size();
      f.SaveGame(slot);
      EXPECT_EQ(ReadAll(sav), old) << c.reason;
      EXPECT_EQ(f.Rejim, rjSave) << c.reason;
      EXPECT_EQ(f.SaveSlots[2].SlotName, oldSlot.SlotName) << c.reason;
      EXPECT_FALSE(std::filesystem::exists(g.dir.path / "kelvo.new")) << c.reason;
      ASSERT_EQ(g.plat.messages.size(), messages + 1) << c.reason;
      const std::string what = slot > 0 ? "игру" : "лучшие результаты";
      EXPECT_EQ(g.plat.messages.back().text, "Не удалось сохранить " + what + ": " + c.reason);
    }
  }
  g.plat.fileFaults.clear();

  // A real one: kelvo.sav is a folder, which can neither be read nor replaced.
  std::filesystem::remove(sav);
  std::filesystem::create_directories(g.dir.path / "kelvo.sav" / "inside");
  const size_t messages = g.plat.messages.size();
  f.SaveGame(2);
  EXPECT_EQ(f.Rejim, rjSave);
  EXPECT_EQ(g.plat.messages.size(), messages + 1);
  EXPECT_TRUE(std::filesystem::is_directory(sav));
  EXPECT_FALSE(std::filesystem::exists(g.dir.path / "kelvo.new"));
}

// Only a missing kelvo.sav is started afresh; an unreadable one read at start-up gives the empty
// store in memory but is never replaced by a save.
TEST_F(SaveFile, UnreadableFileIsNeverReplaced) {
  for (int slot = 1; slot <= 10; ++slot) SaveLevel(1, slot, "S" + std::to_string(slot));
  const std::string full = ReadAll(sav);
  g.plat.fileFaults = {{FileStep::Open, "kelvo.sav", EACCES}};
  EXPECT_FALSE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[4].SlotName, "");
  SaveLevel(3, 1, "ONLY");
  EXPECT_EQ(ReadAll(sav), full);
  g.plat.fileFaults.clear();
  ASSERT_TRUE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[10].SlotName, "S10");

  if (::geteuid() != 0) {  // the same with a real permission (root may read anything)
    ::chmod(sav.c_str(), 0);
    EXPECT_FALSE(f.LoadGame(0));
    SaveLevel(3, 1, "ONLY");
    ::chmod(sav.c_str(), 0644);
    EXPECT_EQ(ReadAll(sav), full);
  }
  std::filesystem::remove(sav);  // no file at all: the save starts one
  SaveLevel(3, 1, "FIRST");
  ASSERT_TRUE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[1].SlotName, "FIRST");
}

// One damaged header line reads as the empty store; the save that follows keeps the damaged file
// beside the new one, under a name no earlier copy has, and says where once.
TEST_F(SaveFile, DamagedHeaderFileIsKeptBeforeItIsReplaced) {
  for (int slot = 1; slot <= 3; ++slot) SaveLevel(slot, slot, "S" + std::to_string(slot));
  EditLine(4, 5, [](std::string& l) { l.back() = 'x'; });  // line 5's check byte
  const std::string damaged = ReadAll(sav);
  ASSERT_FALSE(f.LoadGame(0));
  const std::string bad = g.dir.str() + "kelvo.sav.bad";
  const size_t messages = g.plat.messages.size();
  SaveLevel(4, 4, "NEW");
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(ReadAll(bad), damaged);
  ASSERT_EQ(g.plat.messages.size(), messages + 1);
  EXPECT_EQ(g.plat.messages.back().text,
            "Файл сохранённых игр kelvo.sav повреждён. Его копия сохранена как " + bad);
  ASSERT_TRUE(f.LoadGame(4));
  SaveLevel(5, 5, "NEXT");  // the new file is sound: no second copy, no message
  EXPECT_EQ(g.plat.messages.size(), messages + 1);
  EXPECT_FALSE(std::filesystem::exists(bad + "2"));

  EditLine(0, 1, [](std::string& l) { l[1] = 'Z'; });  // a best score that is no number
  const std::string again = ReadAll(sav);
  f.SaveGame(0);
  EXPECT_EQ(ReadAll(bad), damaged);  // the earlier copy stays as it was
  EXPECT_EQ(ReadAll(bad + "2"), again);
  EXPECT_EQ(g.plat.messages.size(), messages + 2);

  // No copy can be made: the damaged file is not replaced.
  EditLine(0, 1, [](std::string& l) { l[1] = 'Z'; });
  const std::string third = ReadAll(sav);
  g.plat.fileFaults = {{FileStep::Create, "kelvo.sav.bad3", ENOSPC}};
  f.SaveGame(0);
  EXPECT_EQ(ReadAll(sav), third);
  EXPECT_FALSE(std::filesystem::exists(bad + "3"));
  EXPECT_EQ(g.plat.messages.back().text,
            "Не удалось сохранить лучшие результаты: kelvo.sav.bad3: нет места на диске");
}

// Damaged files: each must load without a crash and leave the running game as it was.
TEST_F(SaveFile, DamagedFilesNeverChangeTheRunningGame) {
  SaveLevel(9, 3, "GOOD");  // 11 x 8, rows on lines 10..17
  const std::string good = ReadAll(sav);
  const size_t firstRow = 10;
  auto cell = [](int column, int byte) { return size_t(1 + 10 * (column - 1) + byte); };
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"cut in a header", [&] { WriteAll(sav, good.substr(0, 300)); }},
      {"cut in a board line", [&] { WriteAll(sav, good.substr(0, good.size() - 40)); }},
      {"huge columns", [&] { EditLine(2, 3, [](std::string& l) { l[16] = char(40 + 200); }); }},
      {"twelve columns", [&] { EditLine(2, 3, [](std::string& l) { l[16] = char(40 + 12); }); }},
      {"nine rows", [&] { EditLine(2, 3, [](std::string& l) { l[17] = char(40 + 9); }); }},
      {"level 21", [&] { EditLine(2, 3, [](std::string& l) { l[15] = char(40 + 21); }); }},
      {"tile kind 11",
       [&] { EditLine(firstRow + 2, 3, [&](std::string& l) { l[cell(4, 0)] = char(64 + 11); }); }},
      {"object kind 7",
       [&] { EditLine(firstRow + 1, 3, [&](std::string& l) { l[cell(2, 3)] = char(64 + 7); }); }},
      {"object outside the tile",
       [&] { EditLine(firstRow + 1, 3, [&](std::string& l) { l[cell(2, 9)] = char(64 + 80); }); }},
      {"two empty places",
       [&] { EditLine(firstRow + 4, 3, [&](std::string& l) { l[cell(5, 0)] = char(64); }); }},
      {"no empty place",
       [&] { EditLine(firstRow, 3, [&](std::string& l) { l[cell(1, 0)] = char(64 + 1); }); }},
      {"right road broken",
       [&] { EditLine(firstRow + 3, 3, [&](std::string& l) { l[cell(12, 0)] = char(64 + 1); }); }},
      {"board line too short",
       [&] { EditLine(firstRow + 5, 3, [](std::string& l) { l.resize(50); }); }},
      {"car right of the board",
       [&] { EditLine(2, 3, [](std::string& l) { l[47] = char(40 + 13); }); }},
      {"car below the board",
       [&] { EditLine(2, 3, [](std::string& l) { l[48] = char(40 + 10); }); }},
      {"car heading 16", [&] { EditLine(2, 3, [](std::string& l) { l[46] = char(40 + 16); }); }},
      {"car step 41", [&] { EditLine(2, 3, [](std::string& l) { l[45] = char(40 + 41); }); }},
      {"car direction 4", [&] { EditLine(2, 3, [](std::string& l) { l[50] = char(40 + 4); }); }},
      {"rows hidden behind a text end",
       [&] {
         std::string d = good;
         d.insert(good.find("\r\n", 10 * 54 + 1) + 2, "\x1a");  // after the first row
         WriteAll(sav, d);
       }},
  };
  f.NewGame(4);
  f.Game.Score = 77;
  f.SetREJIM(rjLoad);
  for (const Case& c : cases) {
    WriteAll(sav, good);
    c.damage();
    const TGameState before = f.State();
    f.LoadGame(3);
    EXPECT_TRUE(f.State() == before && f.Rejim == rjLoad) << c.what;
    EXPECT_EQ(f.SaveSlots[3].SavedLevel, 0) << c.what;
  }
  WriteAll(sav, good);
  EXPECT_TRUE(f.LoadGame(3));
  EXPECT_EQ(f.Game.Level, 9);
}

TEST_F(SaveFile, GameTooBigForTheScreenIsKeptButNotLoaded) {
  SaveLevel(9, 2, "BIG");  // 11 x 8 needs 1040 x 768
  GameFixture small(800, 600);
  TForm1& s = small.Create();
  std::filesystem::copy_file(sav, small.dir.path / "kelvo.sav");
  s.NewGame(1);
  s.SetREJIM(rjLoad);
  const TGameState before = s.State();
  const size_t messages = small.plat.messages.size();
  EXPECT_TRUE(s.LoadGame(2));
  EXPECT_TRUE(s.State() == before && s.Rejim == rjLoad);
  EXPECT_EQ(s.SaveSlots[2].SavedLevel, 9);  // still there for a bigger screen
  EXPECT_EQ(small.plat.messages.size(), messages + 1);
}

TEST_F(SaveFile, SavingDropsJunkLinesTooLongForTheGame) {
  SaveLevel(1, 1, "ONE");
  const std::vector<std::string> saved = FileLines(sav);
  std::vector<std::string> junk(saved.begin(), saved.begin() + 10);
  junk.push_back(std::string(1 << 20, 'Z'));  // before the rows: cut while reading, then skipped
  junk.insert(junk.end(), saved.begin() + 10, saved.end());
  junk.push_back("short junk");
  WriteAll(sav, JoinLines(junk));
  f.NewGame(3);
  ASSERT_TRUE(f.LoadGame(1));
  EXPECT_EQ(f.Game.Level, 1);
  SaveLevel(2, 2, "TWO");
  const std::vector<std::string> lines = FileLines(sav);
  ASSERT_EQ(lines.size(), 10u + 6 + 1 + 6);
  EXPECT_EQ(lines[16], "short junk");
}

}  // namespace

TEST_F(SaveFile, SaveFolderApartFromTheDataFiles) {
  TempDir saves;
  f.SaveDir = saves.str();
  SaveLevel(3, 2, "AWAY");
  EXPECT_TRUE(std::filesystem::exists(saves.path / "kelvo.sav"));
  EXPECT_FALSE(std::filesystem::exists(sav));
  EXPECT_FALSE(std::filesystem::exists(saves.path / "kelvo.new"));

  GameFixture next;  // the next run, with the same save folder
  next.form->SaveDir = saves.str();
  next.Create();
  EXPECT_EQ(next.form->SaveSlots[2].SlotName, "AWAY");
}

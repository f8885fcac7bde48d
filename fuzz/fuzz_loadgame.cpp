// Fuzzes loading the save file: whatever kelvo.sav holds, loading never crashes, either leaves
// the running game as it was or restores a game that keeps the board's rules, and what it read
// is written back in a form that reads back the same.
//
// The first input byte chooses the form of the rest: even = the file's raw bytes; odd = plain
// lines that the harness scrambles as the game would (header line i with key i, a board line
// with the key of its slot letter), so the fuzzer reaches the board checks.
// With VORTAGO_FUZZ_SEEDS=<dir> set, start-up also writes a few real save files there as seeds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/FileUtil.h"

using namespace vortago;

using vortago::test::ReadAll;
using vortago::test::WriteAll;

namespace {

std::string g_dir;
HeadlessPlatform* g_plat = nullptr;
TForm1* g_form = nullptr;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// Plain lines scrambled the way the game writes them.
std::string ScrambleLines(const std::string& plain) {
  std::string out;
  std::istringstream in(plain);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    int key = n;
    if (n > 10) key = (line.empty() || line[0] < 'A' || line[0] > 'J') ? 1 : line[0] - 'A' + 1;
    out += TForm1::Shifr(key, line) + "\r\n";
  }
  return out;
}

std::string Unscramble(const std::string& raw) {
  std::string out;
  std::istringstream in(raw);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int key = n;
    if (n > 10) {
      key = 1;
      for (int s = 1; s <= 10; ++s)
        if (!line.empty() && TForm1::ReShifr(s, line)[0] == 'A' + s - 1) key = s;
    }
    out += TForm1::ReShifr(key, line) + "\n";
  }
  return out;
}

void WriteSeeds(const char* dir) {
  std::filesystem::create_directories(dir);
  const int levels[] = {1, 9, 13, 20};
  for (int i = 0; i < 4; ++i) {
    g_form->NewGame(levels[i]);
    g_form->SlotNameEdit = "SEED" + std::to_string(i);
    g_form->SaveGame(i + 1);
    const std::string raw = ReadAll(g_form->DataPath("kelvo.sav"));
    WriteAll(std::string(dir) + "/raw" + std::to_string(i), std::string(1, '\0') + raw);
    WriteAll(std::string(dir) + "/plain" + std::to_string(i), "\x01" + Unscramble(raw));
  }
}

// The rules every game on the board keeps.
void CheckRestoredGame(const TForm1& f) {
  Check(f.Game.Level >= 1 && f.Game.Level <= 20, "level");
  Check(f.Game.Cols >= 1 && f.Game.Cols + 1 <= 12 && f.Game.Rows >= 1 && f.Game.Rows <= 8,
        "board size");
  int holes = 0;
  for (int y = 1; y <= f.Game.Rows; ++y)
    for (int x = 1; x <= f.Game.Cols; ++x) holes += f.Game.Mas[x][y - 1].Kind == 0;
  Check(holes == 1, "exactly one empty place");
  Check(f.Game.Mas[f.Game.HoleX][f.Game.HoleY - 1].Kind == 0,
        "the empty place is where the game thinks");
  for (int y = 1; y <= f.Game.Rows; ++y)
    for (int x = 0; x <= f.Game.Cols + 1; ++x) Check(f.Game.Mas[x][y - 1].Kind <= 10, "tile kind");
  const TCar& c = f.Game.Car[1];
  Check(c.Heading < 16 && c.X <= f.Game.Cols + 1 && c.Y >= 1 && c.Y <= f.Game.Rows,
        "car on the board");
  Check(c.Step <= 40 && c.InDir < 4 && c.OutDir < 4, "car fields");
  Check(f.Game.Car[2].Heading == 16, "second car off the board");
  Check(f.Rejim == rjPlay, "playing");
}

bool SameRecords(const TSave* a, const TSave* b) {
  for (int i = 1; i <= 10; ++i) {
    const TSave &x = a[i], &y = b[i];
    if (x.SlotName != y.SlotName || x.SavedLevel != y.SavedLevel || x.SavedCols != y.SavedCols ||
        x.SavedRows != y.SavedRows || x.SavedScore != y.SavedScore || x.SavedFuel != y.SavedFuel ||
        x.SavedPlayer != y.SavedPlayer || x.BestName != y.BestName || x.BestScore != y.BestScore ||
        x.BestLevel != y.BestLevel || std::memcmp(&x.SavedCar, &y.SavedCar, 6) != 0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string tmpl = std::string(base) + "/vortago-fuzz-XXXXXX";
  g_dir = std::string(mkdtemp(tmpl.data())) + "/";
  g_plat = new HeadlessPlatform(1024, 768);
  g_form = new TForm1(*g_plat, g_dir + "vortago", g_dir);
  // No FormCreate: without a drawing surface the board drawing and the window shape are skipped,
  // which keeps each input fast; the game state and the save file are all there is to check.
  g_form->LoadGame(0);
  if (const char* seeds = getenv("VORTAGO_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TForm1& f = *g_form;
  // The headless platform records every call; keep the records from growing across inputs.
  g_plat->calls.clear();
  g_plat->messages.clear();
  g_plat->audio.played.clear();
  g_plat->audio.musicOpened.clear();
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = (data[0] & 1) ? ScrambleLines(body) : body;
  const std::string sav = f.DataPath("kelvo.sav");
  f.NewGame(1 + data[0] % 7);
  for (int slot = 0; slot <= 10; ++slot) {
    WriteAll(sav, file);
    f.SetREJIM(rjLoad);
    const TGameState before = f.State();
    f.LoadGame(slot);
    for (int i = 1; i <= 10; ++i)
      Check(f.SaveSlots[i].SlotName.size() <= 8 && f.SaveSlots[i].BestName.size() <= 8, "names");
    if (!(f.State() == before && f.Rejim == rjLoad)) CheckRestoredGame(f);
  }
  // What was read is written back and reads back the same after one round.
  WriteAll(sav, file);
  if (f.LoadGame(0)) {
    f.SaveGame(0);
    Check(f.LoadGame(0), "a rewritten file reads back");
    TSave first[11];
    for (int i = 1; i <= 10; ++i) first[i] = f.SaveSlots[i];
    f.SaveGame(0);
    Check(f.LoadGame(0), "a rewritten file reads back twice");
    Check(SameRecords(first, f.SaveSlots), "records survive a rewrite");
  }
  return 0;
}

// The headless driver: the game on the headless platform, driven by script commands.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vortago::sim {

struct Options {
  std::string dataDir;  // empty: the current directory
  int screenW = 1024;
  int screenH = 768;
  uint64_t seed = 12345;
  std::string script = "-";  // "-": standard input
  std::string replay;        // a recorded game to replay instead of a script
  // The automatic player's table instead of a script: levels first..last, seeds from `seed`.
  int autoFirst = 0, autoLast = 0;  // 0: no table
  int autoSeeds = 100;
  int autoSpeed = 2;
  int autoMaxTicks = 200000;
  bool autoLosses = false;  // also a line for every lost game: its seed, reason and cars
  long soakTicks = 0;       // the soak instead of a script: this many ticks from `seed`
  int soakFrom = 0;         // the soak's first chosen level (0: the seed picks it)
  std::string language;     // "en": the English catalogue; empty: the game's own Russian
};

// Runs the soak and prints its figures; 0 when no rule broke.
int RunSoak(const Options& o);

// Plays the automatic player's table and prints it; the exit code of the program.
int RunAutoplayTable(const Options& o);

// The running game and what the driver itself counts.
struct Sim {
  explicit Sim(const Options& o);
  HeadlessPlatform plat;
  std::unique_ptr<TForm1> form;
  std::ostream* out = nullptr;
  int captionPresses = 0;  // presses on the rim that moved the window instead of reaching the game
  bool dragging = false;   // a rim press is held: its release goes to the drag too
};

// One script line split into words; `#` starts a comment. Empty for a blank line.
std::vector<std::string> SplitLine(const std::string& line);

// Runs one command. False with a message in `error` when the command is unknown or malformed.
bool RunCommand(Sim& sim, const std::vector<std::string>& words, std::string& error);

// The help text of the commands (one line each).
std::string CommandHelp();

// A key name (left, esc, a, 5, numpad3, f1, ...) or a code of two or more digits; -1 when unknown.
int KeyCode(const std::string& name);

// The state of the game as one line of JSON.
std::string StateJson(Sim& sim);
std::string ModeJson(const TForm1& form);
std::string RegionJson(const Sim& sim);  // {"region":[[x,y],...]}
const char* ModeName(TRejim r);

// Writes the top-left width x height part of the surface through its palette as a PNG file.
// With a window shape, everything outside the window's shape mask (platform/ShapeMask.h) is
// black.
bool WritePng(const TDrawSurface& surface, int width, int height, const std::string& path,
              const std::vector<PlatformPoint>* shape, std::string& error);

}  // namespace vortago::sim

// vortago-sim: runs the game headless from a script, prints its state as JSON and writes PNGs.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Language.h"
#include "app/Recording.h"
#include "tools/play/Replay.h"
#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

// Parses the command line and runs one kind of job: a replay, the automatic player's table, the
// soak or, when none of these is asked for, a script. A script run builds a Sim, calls FormCreate
// on its form and then feeds it commands line by line until the input ends or one fails. Bad
// options, an unreadable file and a failed command exit with 2, an exception during a script run
// with 3.
void Usage(std::ostream& o) {
  o << "usage: vortago-sim [--data DIR] [--screen WxH] [--seed N] [--lang en|ru] [SCRIPT|-]\n"
       "       vortago-sim [--data DIR] --replay FILE\n"
       "       vortago-sim --autoplay LEVEL[-LEVEL] [--seeds N] [--seed FIRST] [--speed S]\n"
       "                   [--max-ticks T] [--losses]\n"
       "       vortago-sim [--data DIR] [--seed N] --soak TICKS [--from LEVEL]\n"
       "With --replay, plays a game recorded with vortago --record FILE (its seed, screen and\n"
       "start come from the file) and says whether it reached the same state tick for tick.\n"
       "With --autoplay, the automatic player plays each level with N seeds (100) at speed S (2)\n"
       "and prints the levels won and why the others were lost (--losses: each lost game too).\n"
       "With --soak, the automatic player and random input play TICKS ticks over all levels,\n"
       "the game's rules checked after every tick and event (in a temporary copy of DIR);\n"
       "the games it starts on a chosen level take the levels in turn from --from LEVEL.\n"
       "Runs the game on the headless platform (start-up as the program does it), then the\n"
       "script's commands, one per line ('#' starts a comment):\n"
    << CommandHelp()
    << "The menu follows the pointer on every tick, and a press on a button lights it first,\n"
       "so a click acts at once.\n"
    << "Coordinates are window pixels. The data folder (default: the current directory) holds\n"
       "kelvo.pal, kelvo.spr and kelvo.sav; its *.mid files are the music.\n";
}

// sscanf has to fill both numbers, and each must lie within 1..16384: "1024x768" passes, "800x0"
// does not. The outputs may be changed even when the answer is false.
bool ParseScreen(const std::string& s, int& w, int& h) {
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// The extra %c catches text after the number: "100" fills one field and passes, "100k" fills two
// and is refused. Zero and negative numbers are refused as well.
bool ParseCount(const std::string& s, int& v) {
  char tail = 0;
  return std::sscanf(s.c_str(), "%d%c", &v, &tail) == 1 && v > 0;
}

// A single level is a range of one: "7" fills one field and gives 7..7. "3-5" fills two, "3-5x"
// fills three and is refused, and "5-3" fails because first exceeds last.
bool ParseLevels(const std::string& s, int& first, int& last) {
  char tail = 0;
  const int n = std::sscanf(s.c_str(), "%d-%d%c", &first, &last, &tail);
  if (n == 1) last = first;
  return (n == 1 || n == 2) && first >= 1 && first <= last && last <= 20;
}

// Options from the command line; false (after printing why) when they do not parse.
bool ParseOptions(int argc, char** argv, Options& o, bool& help) {
  help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last fails its own test and falls through to the
    // unknown-option message.
    const bool hasValue = i + 1 < argc;
    if (a == "-h" || a == "--help") {
      // Parsing goes on after a help request, so a bad option later on still ends in an error and
      // exit code 2.
      help = true;
    } else if (a == "--data" && hasValue) {
      o.dataDir = argv[++i];
    } else if (a == "--screen" && hasValue) {
      if (!ParseScreen(argv[++i], o.screenW, o.screenH)) {
        std::cerr << "vortago-sim: --screen needs WIDTHxHEIGHT\n";
        return false;
      }
    } else if (a == "--seed" && hasValue) {
      // stoull throws both for text that is no number and for one too large; either is reported
      // here.
      try {
        o.seed = std::stoull(argv[++i]);
      } catch (const std::exception&) {
        std::cerr << "vortago-sim: --seed needs a number\n";
        return false;
      }
    } else if (a == "--lang" && hasValue) {
      o.language = argv[++i];
      if (!KnownLanguage(o.language)) {
        std::cerr << "vortago-sim: --lang needs en or ru\n";
        return false;
      }
    } else if (a == "--replay" && hasValue) {
      o.replay = argv[++i];
    } else if (a == "--soak" && hasValue) {
      int ticks = 0;
      if (!ParseCount(argv[++i], ticks)) {
        std::cerr << "vortago-sim: --soak needs a number of ticks\n";
        return false;
      }
      o.soakTicks = ticks;
    } else if (a == "--from" && hasValue) {
      if (!ParseCount(argv[++i], o.soakFrom) || o.soakFrom > 20) {
        std::cerr << "vortago-sim: --from needs a level within 1..20\n";
        return false;
      }
    } else if (a == "--autoplay" && hasValue) {
      if (!ParseLevels(argv[++i], o.autoFirst, o.autoLast)) {
        std::cerr << "vortago-sim: --autoplay needs LEVEL or FIRST-LAST within 1..20\n";
        return false;
      }
    } else if (a == "--losses") {
      o.autoLosses = true;
    } else if ((a == "--seeds" || a == "--speed" || a == "--max-ticks") && hasValue) {
      // The three options share one branch: v refers to the field of the option given, so
      // ParseCount writes straight into it. Only the speed has an upper limit, 5.
      int& v = a == "--seeds" ? o.autoSeeds : a == "--speed" ? o.autoSpeed : o.autoMaxTicks;
      if (!ParseCount(argv[++i], v) || (a == "--speed" && v > 5)) {
        std::cerr << "vortago-sim: " << a << " needs a positive number\n";
        return false;
      }
    } else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "vortago-sim: unknown option " << a << "\n";
      return false;
    } else {
      // A lone "-" is too short for the option test above and lands here, naming standard input.
      // Of several script names the last one counts.
      o.script = a;
    }
  }
  return true;
}

// The data folder as the game wants it: empty for the current directory, else ending with '/'.
std::string DataDirOf(const std::string& dir) {
  // Callers append file names directly, so "data" becomes "data/". Both "" and "." give an empty
  // prefix.
  if (dir.empty() || dir == ".") return "";
  return dir.back() == '/' ? dir : dir + "/";
}

// Expects a folder in the form DataDirOf returns, since the name is joined without a separator. It
// only warns; the run continues.
void WarnMissingData(const std::string& dataDir) {
  for (const char* name : {"kelvo.pal", "kelvo.spr"})
    if (!std::filesystem::exists(dataDir + name))
      std::cerr << "vortago-sim: warning: " << dataDir + name << " not found; pictures missing\n";
}

// Replays a recorded game; 0 when it is the same game to the end, 1 when not, 2 when the file
// cannot be read.
int RunReplay(const Options& o) {
  // Binary mode keeps the recording's bytes from being changed by newline translation.
  std::ifstream in(o.replay, std::ios::binary);
  Recording r;
  std::string error;
  if (!in || !ReadRecording(in, r, error)) {
    std::cerr << "vortago-sim: " << o.replay << ": " << (in ? error : "cannot be read") << "\n";
    return 2;
  }
  const ReplayResult result = play::ReplayHeadless(r, DataDirOf(o.dataDir));
  std::cout << result.Summary() << "\n";
  // Both conditions are needed: a replay that matched but did not finish also returns 1.
  return result.matched && result.finished ? 0 : 1;
}

int RunScript(Sim& sim, std::istream& in) {
  std::string line, error;
  // Blank and comment lines are counted too, so the number in an error message is the line's place
  // in the script.
  for (int number = 1; std::getline(in, line); ++number) {
    const auto words = SplitLine(line);
    if (words.empty()) continue;
    if (!RunCommand(sim, words, error)) {
      std::cerr << "vortago-sim: line " << number << ": " << error << "\n";
      return 2;
    }
  }
  sim.out->flush();
  return 0;
}

}  // namespace

// The seed and the language are set on the platform before the form is constructed with it, so the
// form's constructor already finds them there. FormCreate is left to the caller.
Sim::Sim(const Options& o) : plat(o.screenW, o.screenH) {
  plat.seed = o.seed;
  if (!plat.catalogue.Choose(o.language, {VORTAGO_SIM_LOCALE_DIR}))
    std::cerr << "vortago-sim: warning: no " << o.language << " catalogue in "
              << VORTAGO_SIM_LOCALE_DIR << "; the texts stay Russian\n";
  const std::string dataDir = DataDirOf(o.dataDir);
  std::error_code ec;
  // Makes the program's path absolute: with the data folder "data/" under /home it becomes
  // /home/data/vortago. The path is normalised as text, so no such file has to exist. The form
  // still gets dataDir as DataDirOf returned it.
  auto folder = std::filesystem::absolute(dataDir.empty() ? "." : dataDir, ec).lexically_normal();
  std::string programPath = (folder / "vortago").string();
  form = std::make_unique<TForm1>(plat, programPath, dataDir);
  out = &std::cout;
}

}  // namespace vortago::sim

int main(int argc, char** argv) {
  using namespace vortago::sim;
  Options opts;
  bool help = false;
  if (!ParseOptions(argc, argv, opts, help)) {
    Usage(std::cerr);
    return 2;
  }
  if (help) {
    Usage(std::cout);
    return 0;
  }
  if (!opts.replay.empty()) return RunReplay(opts);
  if (opts.autoFirst > 0) return RunAutoplayTable(opts);
  if (opts.soakTicks > 0) return RunSoak(opts);
  // Opened before the game is built, so an unreadable script ends the program without starting
  // one.
  std::ifstream file;
  if (opts.script != "-") {
    file.open(opts.script);
    if (!file) {
      std::cerr << "vortago-sim: cannot read " << opts.script << "\n";
      return 2;
    }
  }
  try {
    Sim sim(opts);
    WarnMissingData(DataDirOf(opts.dataDir));
    // Has to come after the constructor, which creates the form, and before the first command, so
    // that the script meets a started game.
    sim.form->FormCreate();
    return RunScript(sim, opts.script == "-" ? std::cin : file);
  } catch (const std::exception& e) {
    std::cerr << "vortago-sim: " << e.what() << "\n";
    return 3;
  }
}

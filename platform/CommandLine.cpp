// The option table and its parser: every option is one row, so adding one touches nothing else.
#include "platform/CommandLine.h"

#include <algorithm>
#include <array>

#ifndef VORTAGO_VERSION
// Used only when the build does not define the version itself.
#define VORTAGO_VERSION "1.7"
#endif

namespace vortago {

namespace {

// Only notes the wish; parsing goes on, so a wrong word after --help still makes the whole command
// line fail.
bool SetHelp(LaunchOptions& o, const std::string&, std::string&) {
  o.help = true;
  return true;
}

bool SetVersion(LaunchOptions& o, const std::string&, std::string&) {
  o.version = true;
  return true;
}

bool SetDataDir(LaunchOptions& o, const std::string& dir, std::string& error) {
  if (dir.empty()) {
    error = "--data needs a folder";
    return false;
  }
  o.dataDir = dir;
  return true;
}

// --record and --replay take a file; one game cannot be both recorded and replayed.
bool SetRecordFile(LaunchOptions& o, const std::string& file, std::string& error) {
  // Each of the two setters looks at the other's field, so the pair is refused in either order.
  // Repeating the same option is allowed, and the last file wins.
  if (file.empty() || !o.replayFile.empty()) {
    error = file.empty() ? "--record needs a file" : "--record and --replay exclude each other";
    return false;
  }
  o.recordFile = file;
  return true;
}

bool SetReplayFile(LaunchOptions& o, const std::string& file, std::string& error) {
  if (file.empty() || !o.recordFile.empty()) {
    error = file.empty() ? "--replay needs a file" : "--record and --replay exclude each other";
    return false;
  }
  o.replayFile = file;
  return true;
}

bool SetLanguage(LaunchOptions& o, const std::string& language, std::string& error) {
  // The empty string is refused too, so a language set from the command line is always one of
  // these two.
  if (language != "en" && language != "ru") {
    error = "--lang needs en or ru";
    return false;
  }
  o.language = language;
  return true;
}

bool SetScale(LaunchOptions& o, const std::string& n, std::string& error) {
  // Exactly one digit is accepted, which rules out an empty argument, signs and longer numbers
  // such as 10, and makes the subtraction below enough to convert it.
  if (n.size() != 1 || n[0] < '0' || n[0] > '8') {
    error = "--scale needs a whole number from 0 to 8";
    return false;
  }
  o.scale = n[0] - '0';
  return true;
}

bool SetFullscreen(LaunchOptions& o, const std::string&, std::string&) {
  // Shares its field with SetWindowed, so when both options are given the later one decides.
  o.fullscreen = 1;
  return true;
}

bool SetWindowed(LaunchOptions& o, const std::string&, std::string&) {
  o.fullscreen = 0;
  return true;
}

// The order of the rows is the order of the help text. A zero shortName means no short form, and a
// null argument means the option takes none; ParseCommandLine and OptionColumn both go by these.
constexpr std::array kOptions{
    OptionRow{"--data", 0, "DIR", "read kelvo.pal and kelvo.spr from DIR first", SetDataDir},
    OptionRow{"--record", 0, "FILE", "write every input of the game into FILE, to replay it",
              SetRecordFile},
    OptionRow{"--replay", 0, "FILE", "play the game recorded in FILE back in the window",
              SetReplayFile},
    OptionRow{"--scale", 0, "N", "show the window N times larger (1-8; 0: the largest that fits)",
              SetScale},
    OptionRow{"--fullscreen", 0, nullptr, "start fullscreen (F11 or Alt+Enter toggles)",
              SetFullscreen},
    OptionRow{"--windowed", 0, nullptr, "start in a window", SetWindowed},
    OptionRow{"--help", 'h', nullptr, "show this help and exit", SetHelp},
    OptionRow{"--lang", 0, "en|ru", "play in English or Russian from now on", SetLanguage},
    OptionRow{"--version", 0, nullptr, "show the version and exit", SetVersion},
};

// The row for "--name" or "-x"; null when there is none.
const OptionRow* FindOption(const std::string& word) {
  const auto it = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptionRow& o) {
    const bool shortMatch =
        o.shortName != 0 && word.size() == 2 && word[0] == '-' && word[1] == o.shortName;
    // Long names must match in full; abbreviations are not recognised.
    return word == o.name || shortMatch;
  });
  return it == kOptions.end() ? nullptr : &*it;
}

// "  -h, --help" or "      --data DIR", the left column of the usage.
std::string OptionColumn(const OptionRow& o) {
  // Both forms are six characters wide, so the long names line up whether or not there is a short
  // one.
  std::string s = o.shortName ? std::string("  -") + o.shortName + ", " : std::string(6, ' ');
  s += o.name;
  if (o.argument) s += std::string(" ") + o.argument;
  return s;
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

// Applies the options from left to right and stops at the first error, so on false the options
// before it have already been stored in options.
bool ParseCommandLine(const std::vector<std::string>& args, LaunchOptions& options,
                      std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Only words starting with -- are split, and at the first equals sign: --data=a=b gives the
    // folder a=b. Without one, eq is npos and name is the whole word.
    const size_t eq = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, eq);
    // A lone - is too short to be an option and is reported as an unexpected argument.
    const OptionRow* row = name.size() > 1 && name[0] == '-' ? FindOption(name) : nullptr;
    if (!row) {
      error = name.size() > 1 && name[0] == '-' ? "unknown option " + name
                                                : "unexpected argument " + word;
      return false;
    }
    std::string argument;
    if (row->argument && eq != std::string::npos) {
      // May be empty, as in --data=; the option's own setter decides whether that is an error.
      argument = word.substr(eq + 1);
    } else if (row->argument) {
      if (i + 1 >= args.size()) {
        error = std::string(row->name) + " needs " + row->argument;
        return false;
      }
      // The next word is taken whatever it looks like, so --data --help names a folder called
      // --help. Advancing i keeps it from being parsed again as an option.
      argument = args[++i];
    } else if (eq != std::string::npos) {
      error = std::string(row->name) + " takes no argument";
      return false;
    }
    if (!row->apply(options, argument, error)) return false;
  }
  return true;
}

std::string UsageText(const std::string& programName) {
  std::string text = "Usage: " + programName + " [OPTION]...\n" +
                     "Vortago: slide the road tiles and keep the car on the road.\n\n";
  // A first pass finds the widest left column, and the second pads each one to two spaces beyond
  // it. The widest, --record FILE with its indent, has 19 characters, so the 16 of --data DIR get
  // 5 spaces.
  size_t width = 0;
  for (const OptionRow& o : kOptions) width = std::max(width, OptionColumn(o).size());
  for (const OptionRow& o : kOptions) {
    const std::string column = OptionColumn(o);
    text += column + std::string(width + 2 - column.size(), ' ') + o.helpText + "\n";
  }
  text +=
      "\nThe data files are looked for in the --data folder, $VORTAGO_DATA_DIR, the current\n"
      "folder, the program's folder and the installed data folder, in this order.\n"
      "Saves: $XDG_DATA_HOME/vortago/kelvo.sav (~/.local/share/vortago/)\n"
      "Settings: $XDG_CONFIG_HOME/vortago/registry.ini (~/.config/vortago/), where Scale and\n"
      "Fullscreen keep the window's scale and mode between runs\n"
      "Music: *.mid files in the program's folder, the installed data folder and\n"
      "$XDG_DATA_HOME/vortago/music/\n"
      "Language: Russian, the game's own, whatever the desktop's language. --lang en switches\n"
      "to English and is kept in the settings (--lang ru switches back); VORTAGO_LANG=en plays\n"
      "one run in English.\n";
  return text;
}

std::string VersionText() { return std::string("vortago ") + VORTAGO_VERSION; }

}  // namespace vortago

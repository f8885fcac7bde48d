// The program's command line: one table of options, parsed into LaunchOptions, and the --help text.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vortago {

// What the command line asked for. Each option of the table stores into its own field here.
struct LaunchOptions {
  bool help = false;       // --help: print the usage and exit
  bool version = false;    // --version: print the version and exit
  std::string dataDir;     // --data DIR: the folder of kelvo.pal and kelvo.spr, searched first
  std::string recordFile;  // --record FILE: write the game played into FILE
  std::string replayFile;  // --replay FILE: play the game recorded in FILE back
  std::string language;    // --lang en|ru: the language of the game's texts, kept for later runs
  int scale = -1;          // --scale N: 1..8, 0 the largest that fits; -1 not given
  int fullscreen = -1;     // --fullscreen 1, --windowed 0; -1 not given
};

// One option of the table. `apply` stores the option into the options; for an option with an
// argument it gets that argument, and answers false with a message when the argument is bad.
struct OptionRow {
  const char* name;      // "--data"
  char shortName;        // 'h' for -h, or 0
  const char* argument;  // "DIR" for an option with an argument, or nullptr
  const char* helpText;  // one line for --help
  bool (*apply)(LaunchOptions& options, const std::string& argument, std::string& error);
};

// Every option, in the order --help lists them. To add an option, add a row to this table and a
// field to LaunchOptions.
std::span<const OptionRow> OptionTable();

// Reads the arguments after the program name: "--name", "--name VALUE", "--name=VALUE", "-h".
// False with a message for an unknown option, a missing or bad argument, or a stray word.
bool ParseCommandLine(const std::vector<std::string>& args, LaunchOptions& options,
                      std::string& error);

// The usage: a synopsis, one line per option of the table and a few lines about files.
std::string UsageText(const std::string& programName);

// "vortago 1.7"
std::string VersionText();

}  // namespace vortago

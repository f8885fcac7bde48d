// The command line: options in their three spellings, the errors that end in the usage, and the
// usage listing every option of the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

using namespace vortago;

namespace {

// Gathers the result and both output parameters of ParseCommandLine, so that a test can check them
// in one expression.
struct Parsed {
  bool ok;
  LaunchOptions options;
  std::string error;
};

// Every call starts from fresh LaunchOptions, so defaults such as -1 and the empty string are seen
// as the parser leaves them.
Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  p.ok = ParseCommandLine(args, p.options, p.error);
  return p;
}

TEST(CommandLine, NothingAskedRunsTheGame) {
  const Parsed p = Parse({});
  ASSERT_TRUE(p.ok);
  EXPECT_FALSE(p.options.help);
  EXPECT_FALSE(p.options.version);
  EXPECT_EQ(p.options.dataDir, "");
}

TEST(CommandLine, OptionsInEverySpelling) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"-h"}).options.help);
  EXPECT_TRUE(Parse({"--version"}).options.version);
  EXPECT_EQ(Parse({"--data", "/srv/game"}).options.dataDir, "/srv/game");
  EXPECT_EQ(Parse({"--data=/srv/game"}).options.dataDir, "/srv/game");
  EXPECT_EQ(Parse({"--data", "a", "--data", "b"}).options.dataDir, "b");  // the last one counts
  EXPECT_EQ(Parse({"--lang", "en"}).options.language, "en");
  EXPECT_EQ(Parse({"--lang=ru"}).options.language, "ru");
  EXPECT_EQ(Parse({}).options.language, "");        // nothing chosen: the kept choice, or Russian
  const Parsed both = Parse({"--data", "--help"});  // the word after --data is its folder
  ASSERT_TRUE(both.ok);
  EXPECT_EQ(both.options.dataDir, "--help");
  EXPECT_FALSE(both.options.help);
  EXPECT_EQ(Parse({"--record", "game.rec"}).options.recordFile, "game.rec");
  EXPECT_EQ(Parse({"--replay=game.rec"}).options.replayFile, "game.rec");
}

TEST(CommandLine, ScaleAndWindowMode) {
  EXPECT_EQ(Parse({}).options.scale, -1);  // not given: the settings file decides
  EXPECT_EQ(Parse({"--scale", "3"}).options.scale, 3);
  EXPECT_EQ(Parse({"--scale=0"}).options.scale, 0);
  EXPECT_EQ(Parse({"--scale", "8"}).options.scale, 8);
  EXPECT_EQ(Parse({}).options.fullscreen, -1);
  EXPECT_EQ(Parse({"--fullscreen"}).options.fullscreen, 1);
  EXPECT_EQ(Parse({"--fullscreen", "--windowed"}).options.fullscreen, 0);  // the last one counts
  // The word after --scale is taken as its value even when it begins with a dash, so "-1" fails as
  // a number and not as an unknown option. "9" is just past the limit, and "33" would pass if only
  // its first digit were read.
  for (const char* bad : {"9", "-1", "x", "", "33"}) {
    const Parsed p = Parse({"--scale", bad});
    EXPECT_FALSE(p.ok) << bad;
    EXPECT_EQ(p.error, "--scale needs a whole number from 0 to 8") << bad;
  }
}

// The reason is compared word for word, so changing a message means changing this table.
TEST(CommandLine, MistakesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // A missing value is reported with the option's placeholder, as in "--data needs DIR", but an
  // empty one with a description, "--data needs a folder". Short options cannot be joined, so -hv
  // is unknown as a whole. Asking for the version does not stop the check of later words, and
  // --record with --replay gives the same message in either order.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--bogus=1"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"--"}, "unknown option --"},
      {{"-hv"}, "unknown option -hv"},
      {{"level5"}, "unexpected argument level5"},
      {{"-"}, "unexpected argument -"},
      {{"--data"}, "--data needs DIR"},
      {{"--data="}, "--data needs a folder"},
      {{"--data", ""}, "--data needs a folder"},
      {{"--help=yes"}, "--help takes no argument"},
      {{"--lang", "de"}, "--lang needs en or ru"},
      {{"--lang"}, "--lang needs en|ru"},
      {{"--version", "--nope"}, "unknown option --nope"},
      {{"--record"}, "--record needs FILE"},
      {{"--record="}, "--record needs a file"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay exclude each other"},
      {{"--replay", "b", "--record", "a"}, "--record and --replay exclude each other"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    // The first word labels a failure, so every case needs at least one argument.
    EXPECT_FALSE(p.ok) << c.args[0];
    EXPECT_EQ(p.error, c.error) << c.args[0];
  }
}

// The test walks the parser's own table, so an option added there without a place in the usage
// fails here.
TEST(CommandLine, UsageListsEveryOptionOfTheTable) {
  const std::string usage = UsageText("vortago");
  // rfind with position 0 can match only at the very start, so this checks how the text begins.
  EXPECT_EQ(usage.rfind("Usage: vortago [OPTION]...\n", 0), 0u);
  for (const OptionRow& o : OptionTable()) {
    EXPECT_NE(usage.find(o.name), std::string::npos) << o.name;
    EXPECT_NE(usage.find(o.helpText), std::string::npos) << o.name;
  }
  EXPECT_NE(usage.find("  -h, --help"), std::string::npos);
  EXPECT_NE(usage.find("--data DIR"), std::string::npos);
  // This has to be changed together with the program's version number.
  EXPECT_EQ(VersionText(), "vortago 1.7");
}

}  // namespace

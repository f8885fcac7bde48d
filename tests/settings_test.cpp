// The three options in the settings store: defaults, the stored digits, the prefix kept as read.
#include <gtest/gtest.h>

#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

const char* const kPath = "keyboard set\\presets\\Key flags";
const std::string kPrefix = "0123456789012345678901234567890123456";  // 37 characters

struct Settings : ::testing::Test {
  GameFixture g;
  TForm1& f = *g.form;
  std::string* Stored() {
    auto it = g.plat.settings.find(kPath);
    return it == g.plat.settings.end() ? nullptr : &it->second;
  }
};

TEST_F(Settings, FirstRunTurnsEverythingOnAndWritesAFullValue) {
  f.MusicOn = f.SoundOn = f.RotateOn = 5;
  f.ReadSettings();
  EXPECT_EQ(f.MusicOn, 1);
  EXPECT_EQ(f.SoundOn, 1);
  EXPECT_EQ(f.RotateOn, 1);
  f.WriteSettings();
  ASSERT_NE(Stored(), nullptr);
  EXPECT_EQ(Stored()->size(), 41u);
  EXPECT_EQ(Stored()->substr(37), "111}");
}

TEST_F(Settings, StoredDigitsGiveTheOptions) {
  struct Case {
    std::string tail;
    int music, sound, rotate;
  };
  const Case cases[] = {
      {"101}", 1, 0, 1}, {"010}", 0, 1, 0}, {"10", 1, 0, 0},  // a missing digit reads as 0
      {"1", 1, 1, 1},                                         // 38 characters: the defaults
      {"", 1, 1, 1},
  };
  for (const Case& c : cases) {
    g.plat.settings[kPath] = kPrefix + c.tail;
    f.ReadSettings();
    EXPECT_EQ(f.MusicOn, c.music) << c.tail;
    EXPECT_EQ(f.SoundOn, c.sound) << c.tail;
    EXPECT_EQ(f.RotateOn, c.rotate) << c.tail;
    EXPECT_EQ(f.SettingsPrefix, kPrefix);
  }
}

TEST_F(Settings, OtherDigitsAreKeptUnlessToggled) {
  g.plat.settings[kPath] = kPrefix + "7a1}";
  f.ReadSettings();
  EXPECT_EQ(f.MusicOn, 7);
  EXPECT_NE(f.SoundOn, 1);  // off
  f.WriteSettings();
  EXPECT_EQ(*Stored(), kPrefix + "7a1}");
  f.MusicOn = 0;  // the settings panel turned it off
  f.WriteSettings();
  EXPECT_EQ(*Stored(), kPrefix + "0a1}");
}

TEST_F(Settings, ShortPrefixIsReplacedByTheDefault) {
  g.plat.settings[kPath] = "abc";
  f.ReadSettings();
  EXPECT_EQ(f.SettingsPrefix, "abc");
  f.RotateOn = 0;
  f.WriteSettings();
  ASSERT_EQ(Stored()->size(), 41u);
  EXPECT_NE(Stored()->substr(0, 3), "abc");
  EXPECT_EQ(Stored()->substr(37), "110}");
  // What was written reads back the same.
  f.ReadSettings();
  EXPECT_EQ(f.RotateOn, 0);
  EXPECT_EQ(f.MusicOn, 1);
}

TEST_F(Settings, NothingIsWrittenBeforeTheyWereRead) {
  f.WriteSettings();
  EXPECT_EQ(Stored(), nullptr);
}

}  // namespace

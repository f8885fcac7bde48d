// The settings store: the three options (defaults, the stored digits, the prefix kept as read)
// and the two volume sliders beside them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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
  f.MusicOn = f.SoundOn = f.Game.RotateOn = 5;
  f.ReadSettings();
  EXPECT_EQ(f.MusicOn, 1);
  EXPECT_EQ(f.SoundOn, 1);
  EXPECT_EQ(f.Game.RotateOn, 1);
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
    EXPECT_EQ(f.Game.RotateOn, c.rotate) << c.tail;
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
  f.Game.RotateOn = 0;
  f.WriteSettings();
  ASSERT_EQ(Stored()->size(), 41u);
  EXPECT_NE(Stored()->substr(0, 3), "abc");
  EXPECT_EQ(Stored()->substr(37), "110}");
  // What was written reads back the same.
  f.ReadSettings();
  EXPECT_EQ(f.Game.RotateOn, 0);
  EXPECT_EQ(f.MusicOn, 1);
}

TEST_F(Settings, NothingIsWrittenBeforeTheyWereRead) {
  f.WriteSettings();
  EXPECT_EQ(Stored(), nullptr);
}

const char* const kWavePath = "keyboard set\\presets\\Wave volume";
const char* const kMidiPath = "keyboard set\\presets\\MIDI volume";

// Here the system volumes start at full every run: the sliders come back from the settings file.
TEST(SettingsVolumes, BothSlidersSurviveARestart) {
  std::map<std::string, std::string> stored;
  {
    GameFixture g;
    TForm1& f = g.Create();
    EXPECT_EQ(f.WaveVolume, 160);  // nothing stored yet: the system's full volume
    f.WaveVolume = 37;
    f.SetVolume(0);
    f.MidiVolume = 0;
    f.SetVolume(1);
    f.FormDestroy();
    stored = g.plat.settings;
  }
  EXPECT_EQ(stored[kWavePath], "37");
  EXPECT_EQ(stored[kMidiPath], "0");
  EXPECT_EQ(stored[kPath].size(), 41u);  // the options' value is unchanged
  GameFixture again;
  again.plat.settings = stored;
  TForm1& f = again.Create();
  EXPECT_EQ(f.WaveVolume, 37);
  EXPECT_EQ(f.MidiVolume, 0);
  EXPECT_EQ(again.plat.audio.waveVolume, 15154u + 15154u * 65536u);  // the system follows
  EXPECT_EQ(again.plat.audio.midiVolume, 0u);
}

// Closing the game stores the options and both sliders in one write of the store, once.
TEST(SettingsVolumes, ClosingWritesTheStoreOnce) {
  GameFixture g;
  TForm1& f = g.Create();
  f.WaveVolume = 37;
  f.SetVolume(0);
  g.plat.calls.clear();
  f.OnClose();
  f.OnClose();  // a second close finds the window gone
  std::vector<std::string> writes;
  for (const std::string& call : g.plat.calls)
    if (call.starts_with("WriteSettings")) writes.push_back(call);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0], "WriteSettings Key flags=" + g.plat.settings[kPath] +
                           " Wave volume=37 MIDI volume=160");
}

// What start-up does with them: the settings, then the system volumes read into the sliders.
TEST(SettingsVolumes, EveryPositionReadsBackAsItWas) {
  GameFixture g;
  TForm1& f = *g.form;
  for (int pos = 0; pos <= 160; ++pos) {
    g.plat.audio.waveVolume = g.plat.audio.midiVolume = 0xFFFFFFFFu;  // a new run: full again
    g.plat.settings[kWavePath] = g.plat.settings[kMidiPath] = std::to_string(pos);
    f.ReadSettings();
    f.GetSystemVolume(0);
    f.GetSystemVolume(1);
    EXPECT_EQ(f.WaveVolume, pos);
    EXPECT_EQ(f.MidiVolume, pos);
  }
}

TEST(SettingsVolumes, AnythingButAPositionIsIgnored) {
  for (const char* junk : {"", "abc", "-1", "161", "80 ", " 80", "8O", "99999999999"}) {
    GameFixture g;
    g.plat.audio.waveVolume = 0x7FFF7FFFu;  // the system's own: half
    g.plat.settings[kWavePath] = junk;
    TForm1& f = g.Create();
    EXPECT_EQ(f.WaveVolume, 80) << junk;
  }
}

}  // namespace

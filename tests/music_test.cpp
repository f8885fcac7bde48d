// Background music: a random *.mid of the program's folder, the next piece when one ends, and
// music switched off silently when nothing can be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;
using vortago::test::TempDir;
using Mode = AudioSystem::MusicMode;

namespace {

void Touch(const std::filesystem::path& p) { std::ofstream(p) << "MThd"; }

// A main window, not created, whose program folder is a temporary one.
struct MusicFixture : ::testing::Test {
  TempDir dir;
  HeadlessPlatform plat;
  TForm1 form{plat, dir.str() + "vortago"};
  HeadlessAudio& audio = plat.audio;
  void SetUp() override { form.ProgramDir = dir.str(); }
  void Poll() {  // what the frame tick does on each full step
    if (form.MusicOn == 1 && form.MusicStopped() && !form.FileListBox.empty()) form.PlayNewMidi();
  }
};

TEST_F(MusicFixture, OneFilePlaysOverAndOver) {
  Touch(dir.path / "tune.mid");
  form.PlayNewMidi();
  for (int round = 0; round < 3; ++round) {
    Poll();  // still playing: nothing new
    audio.FinishMusic();
    Poll();
  }
  EXPECT_EQ(audio.musicOpened, std::vector<std::string>(4, dir.str() + "tune.mid"));
  EXPECT_EQ(audio.musicPlays, 4);
  EXPECT_EQ(form.MusicOn, 1);
}

TEST_F(MusicFixture, ExtensionMatchesInAnyCase) {
  for (const char* name : {"a.MID", "b.Mid", "c.mid", "d.midi", "e.txt"}) Touch(dir.path / name);
  form.PlayNewMidi();
  EXPECT_EQ(form.FileListBox.size(), 3u);
  ASSERT_EQ(audio.musicOpened.size(), 1u);
  EXPECT_EQ(audio.musicOpened[0].rfind(dir.str(), 0), 0u);
}

TEST_F(MusicFixture, EmptyFolderSwitchesMusicOffOnlyWhenAsked) {
  for (int i = 0; i < 5; ++i) Poll();  // the list is empty: the tick never tries
  EXPECT_EQ(form.MusicOn, 1);
  form.MusicSwitched();  // the player switches music on
  EXPECT_EQ(form.MusicOn, 0);
  EXPECT_TRUE(audio.musicOpened.empty());
  EXPECT_TRUE(plat.messages.empty());
}

TEST_F(MusicFixture, NoMidiDeviceSwitchesMusicOff) {
  Touch(dir.path / "tune.mid");
  audio.midiDevices = 0;
  form.PlayNewMidi();
  EXPECT_EQ(form.MusicOn, 0);
  EXPECT_TRUE(audio.musicOpened.empty());
}

TEST_F(MusicFixture, UnplayableFileSwitchesMusicOffSilently) {
  struct Case {
    bool openFails;
    int playError;
  };
  for (Case c : {Case{true, 0}, Case{false, 1}}) {
    Touch(dir.path / "broken.mid");
    audio.musicOpenFails = c.openFails;
    audio.musicPlayError = c.playError;
    form.MusicOn = 1;
    form.PlayNewMidi();
    EXPECT_EQ(form.MusicOn, 0);
    EXPECT_TRUE(plat.messages.empty());
    Poll();  // switched off: no retry
    EXPECT_EQ(audio.musicPlays, c.openFails ? 0 : 1);
  }
}

TEST_F(MusicFixture, SwitchingOffStopsAPlayingPieceAndOnStartsANewOne) {
  Touch(dir.path / "tune.mid");
  form.PlayNewMidi();
  form.MusicOn = 0;
  form.MusicSwitched();
  EXPECT_EQ(audio.musicStops, 1);
  form.MusicSwitched();  // off again, nothing playing: no second stop
  EXPECT_EQ(audio.musicStops, 1);
  Poll();
  EXPECT_EQ(audio.musicOpened.size(), 1u);
  form.MusicOn = 1;
  form.MusicSwitched();
  EXPECT_EQ(audio.musicOpened.size(), 2u);
  EXPECT_EQ(audio.musicMode, Mode::Playing);
}

TEST_F(MusicFixture, StopAtExitOnlyWhenPlayingOrPaused) {
  const std::pair<Mode, int> cases[] = {{Mode::Playing, 1},
                                        {Mode::Paused, 1},
                                        {Mode::Stopped, 0},
                                        {Mode::NotReady, 0},
                                        {Mode::Open, 0}};
  for (auto [mode, stops] : cases) {
    audio.musicStops = 0;
    audio.musicMode = mode;
    form.StopMusic();
    EXPECT_EQ(audio.musicStops, stops) << int(mode);
  }
}

TEST(MusicInGame, TheTickStartsTheNextPieceWhenOneEnds) {
  GameFixture g;
  Touch(g.dir.path / "tune.mid");
  g.Create();
  ASSERT_EQ(g.plat.audio.musicOpened.size(), 1u);  // the first piece, at start-up
  g.Ticks(10);
  EXPECT_EQ(g.plat.audio.musicOpened.size(), 1u);
  g.plat.audio.FinishMusic();
  g.Ticks(10);
  EXPECT_EQ(g.plat.audio.musicOpened, std::vector<std::string>(2, g.dir.str() + "tune.mid"));
  EXPECT_EQ(g.plat.audio.musicMode, Mode::Playing);
}

// The build writes its own pieces next to the program: the game started from there finds them all.
TEST(MusicInGame, TheBuildsPiecesNextToTheProgramAreTheMusicList) {
  GameFixture g;
  TForm1 form{g.plat, std::string(VORTAGO_PROGRAM_DIR) + "vortago", g.dir.str()};
  form.FormCreate();
  std::vector<std::string> found = form.FileListBox;
  std::sort(found.begin(), found.end());
  std::vector<std::string> pieces{"evening-detour.mid", "flag-chase.mid", "fuel-stop-shuffle.mid",
                                  "sunny-highway.mid"};
  for (std::string& p : pieces) p = VORTAGO_PROGRAM_DIR + p;
  EXPECT_EQ(found, pieces);
  ASSERT_EQ(g.plat.audio.musicOpened.size(), 1u);
  EXPECT_EQ(g.plat.audio.musicOpened[0].rfind(VORTAGO_PROGRAM_DIR, 0), 0u);
  EXPECT_EQ(form.MusicOn, 1);
  form.FormDestroy();
}

}  // namespace

TEST_F(MusicFixture, PiecesOfEveryMusicFolder) {
  TempDir installed, own;
  Touch(dir.path / "a.mid");
  Touch(installed.path / "b.mid");
  Touch(own.path / "c.MID");
  form.MusicDirs = {dir.str(), installed.str(), own.str()};
  form.PlayNewMidi();
  const std::vector<std::string> expected = {dir.str() + "a.mid", installed.str() + "b.mid",
                                             own.str() + "c.MID"};
  EXPECT_EQ(form.FileListBox, expected);
  ASSERT_EQ(audio.musicOpened.size(), 1u);
  EXPECT_NE(std::find(expected.begin(), expected.end(), audio.musicOpened[0]), expected.end());
}

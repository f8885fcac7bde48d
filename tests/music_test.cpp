// Background music: a random *.mid of the program's folder, the next piece when one ends, files
// that do not play passed over, and music switched off silently when none plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;
using vortago::test::TempDir;
using vortago::test::TinyMidi;
using vortago::test::WriteMidi;
using Mode = AudioSystem::MusicMode;

namespace {

// A main window, not created, whose program folder is a temporary one.
struct MusicFixture : ::testing::Test {
  TempDir dir;
  HeadlessPlatform plat;
  TForm1 form{plat, dir.str() + "vortago"};
  HeadlessAudio& audio = plat.audio;
  void SetUp() override { form.ProgramDir = dir.str(); }
};

// The game with its music folder, created, the first piece already started.
struct MusicInGame : ::testing::Test {
  GameFixture g;
  HeadlessAudio& audio = g.plat.audio;
  std::string Path(const char* name) { return g.dir.str() + name; }
  // Lets the piece play for a few seconds, then ends it and gives the tick a full step.
  void PlayToTheEnd() {
    g.Ticks(60);
    audio.FinishMusic();
    g.Ticks(g.form->Game.Speed);
  }
};

TEST_F(MusicInGame, OneFilePlaysOverAndOver) {
  WriteMidi(g.dir.path / "tune.mid");
  g.Create();
  for (int round = 0; round < 3; ++round) PlayToTheEnd();
  EXPECT_EQ(audio.musicOpened, std::vector<std::string>(4, Path("tune.mid")));
  EXPECT_EQ(audio.musicPlays, 4);
  EXPECT_EQ(audio.musicMode, Mode::Playing);
  EXPECT_EQ(g.form->MusicOn, 1);
}

TEST_F(MusicFixture, ExtensionMatchesInAnyCase) {
  for (const char* name : {"a.MID", "b.Mid", "c.mid", "d.midi", "e.txt"})
    WriteMidi(dir.path / name);
  form.PlayNewMidi();
  EXPECT_EQ(form.FileListBox.size(), 3u);
  ASSERT_EQ(audio.musicOpened.size(), 1u);
  EXPECT_EQ(audio.musicOpened[0].rfind(dir.str(), 0), 0u);
}

TEST_F(MusicInGame, EmptyFolderSwitchesMusicOffOnlyWhenAsked) {
  TForm1& f = g.Create();
  g.Ticks(40);  // the list is empty: the tick never tries
  EXPECT_EQ(f.MusicOn, 1);
  f.MusicSwitched();  // the player switches music on
  EXPECT_EQ(f.MusicOn, 0);
  EXPECT_TRUE(audio.musicOpened.empty());
  EXPECT_TRUE(g.plat.messages.empty());
}

TEST_F(MusicFixture, NoMidiDeviceSwitchesMusicOff) {
  WriteMidi(dir.path / "tune.mid");
  audio.midiDevices = 0;
  form.PlayNewMidi();
  EXPECT_EQ(form.MusicOn, 0);
  EXPECT_TRUE(audio.musicOpened.empty());
}

// The folder's only file does not play: the music is off after the first full step (the stored
// setting had turned it on again at start-up), silently, and nothing is tried again.
TEST(MusicUnplayable, OnlyFileThatDoesNotPlaySwitchesMusicOffForGood) {
  const std::string tiny = TinyMidi();
  std::string silent = tiny;
  silent[28] = 0;  // the note's velocity: a note on that does not sound
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;  // looks like music: the player is asked to open it
    bool openFails = false;
    int playError = 0;
    bool endsAtOnce = false;
  };
  const Case cases[] = {
      {"random bytes", "\x8f\x13qz\x01\xff\xfe" + std::string(200, '\x7f'), false},
      {"empty", "", false},
      {"no notes", silent, false},
      {"cut short before its note", tiny.substr(0, 28), false},
      {"the player cannot open it", tiny, true, true},
      {"the player cannot play it", tiny, true, false, 1},
      {"it ends at once", tiny, true, false, 0, true},
  };
  for (const Case& c : cases) {
    GameFixture g;
    WriteMidi(g.dir.path / "broken.mid", c.bytes);
    g.plat.audio.musicOpenFails = c.openFails;
    g.plat.audio.musicPlayError = c.playError;
    TForm1& f = g.Create();
    if (c.endsAtOnce) g.plat.audio.FailMusicAtOnce();
    g.Ticks(200);
    EXPECT_EQ(f.MusicOn, 0) << c.what;
    EXPECT_EQ(g.plat.audio.musicOpened.size(), c.opens ? 1u : 0u) << c.what;
    EXPECT_TRUE(g.plat.messages.empty()) << c.what;
  }
}

// Bad files beside a good one: the good one plays every time, each bad one is tried at most once.
TEST_F(MusicInGame, AGoodFileBesideBadOnesStillPlays) {
  WriteMidi(g.dir.path / "bad.mid", "not music at all");
  WriteMidi(g.dir.path / "empty.mid", "");
  WriteMidi(g.dir.path / "once.mid");  // looks fine, but the player gives up on it at once
  WriteMidi(g.dir.path / "good.mid");
  TForm1& f = g.Create();
  for (int round = 0; round < 12; ++round) {
    if (audio.musicOpened.back() == Path("once.mid")) audio.FailMusicAtOnce();
    PlayToTheEnd();
    EXPECT_EQ(f.MusicOn, 1);
  }
  int good = 0, once = 0;
  for (const std::string& p : audio.musicOpened) {
    good += p == Path("good.mid");
    once += p == Path("once.mid");
  }
  EXPECT_EQ(good + once, int(audio.musicOpened.size()));
  EXPECT_LE(once, 1);
  EXPECT_GE(good, 12);
}

// Only the player's word makes a piece a failure: one that ended while the game stood still (a
// message box held the loop) is a good piece that simply played out.
TEST_F(MusicInGame, APieceThatEndedBeforeTheNextTickStillCounts) {
  WriteMidi(g.dir.path / "tune.mid");
  TForm1& f = g.Create();
  audio.FinishMusic();
  g.Ticks(2 * f.Game.Speed);
  EXPECT_EQ(audio.musicOpened, std::vector<std::string>(2, Path("tune.mid")));
  EXPECT_EQ(f.MusicOn, 1);
}

// Switching the music on again tries every file anew: the player may have mended them.
TEST_F(MusicInGame, SwitchingOnAgainGivesEveryFileANewChance) {
  WriteMidi(g.dir.path / "tune.mid", "MThd");
  TForm1& f = g.Create();
  g.Ticks(10);
  ASSERT_EQ(f.MusicOn, 0);
  WriteMidi(g.dir.path / "tune.mid");
  f.MusicOn = 1;
  f.MusicSwitched();
  EXPECT_EQ(audio.musicOpened, std::vector<std::string>{Path("tune.mid")});
  EXPECT_EQ(f.MusicOn, 1);
}

TEST_F(MusicFixture, SwitchingOffStopsAPlayingPieceAndOnStartsANewOne) {
  WriteMidi(dir.path / "tune.mid");
  form.PlayNewMidi();
  form.MusicOn = 0;
  form.MusicSwitched();
  EXPECT_EQ(audio.musicStops, 1);
  form.MusicSwitched();  // off again, nothing playing: no second stop
  EXPECT_EQ(audio.musicStops, 1);
  form.PollMusic();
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

// The build writes its own pieces next to the program: the game started from there finds them all.
TEST(OwnMusic, TheBuildsPiecesNextToTheProgramAreTheMusicList) {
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

TEST_F(MusicFixture, PiecesOfEveryMusicFolder) {
  TempDir installed, own;
  WriteMidi(dir.path / "a.mid");
  WriteMidi(installed.path / "b.mid");
  WriteMidi(own.path / "c.MID");
  form.MusicDirs = {dir.str(), installed.str(), own.str()};
  form.PlayNewMidi();
  const std::vector<std::string> expected = {dir.str() + "a.mid", installed.str() + "b.mid",
                                             own.str() + "c.MID"};
  EXPECT_EQ(form.FileListBox, expected);
  ASSERT_EQ(audio.musicOpened.size(), 1u);
  EXPECT_NE(std::find(expected.begin(), expected.end(), audio.musicOpened[0]), expected.end());
}

}  // namespace

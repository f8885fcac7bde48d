// Recorded games: events as text, a game recorded through the recorder and replayed headless to
// the same state tick for tick, and a replay that goes another way saying where.
#include "app/Recording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameRecorder.h"
#include "app/InputDelivery.h"
#include "app/ReplayPlatform.h"
#include "tests/TestSupport.h"
#include "tools/play/Replay.h"

using namespace vortago;
using vortago::test::CopyDataFiles;
using vortago::test::TempDir;

namespace {

// One or more events of every kind, with every button and odd numbers.
const InputEvent kEveryKind[] = {
    InputEvent::KeyDown(VK_LEFT),
    InputEvent::KeyDown('A', ssCtrl | ssShift),
    InputEvent::Mouse(InputEvent::MouseDown, MouseButton::Left, 0, 120, 300),
    InputEvent::Mouse(InputEvent::MouseUp, MouseButton::Right, ssAlt, -5, 7),
    InputEvent::Mouse(InputEvent::MouseDown, MouseButton::Middle, 0, 0, 0),
    {InputEvent::DblClick},
    InputEvent::PointerAt(412, 560),
    InputEvent::PointerAt(-3, 9999),
    InputEvent::PointerAt(0, 0, false),
    {InputEvent::SoundDone, 8},
    {InputEvent::MusicEnd},
    {InputEvent::Deactivate},
    {InputEvent::Wheel, -3},
};

TEST(InputEventText, EveryKindReadsBackAsWritten) {
  for (const InputEvent& e : kEveryKind) {
    InputEvent back;
    ASSERT_TRUE(ParseEvent(FormatEvent(e), back)) << FormatEvent(e);
    EXPECT_EQ(back, e) << FormatEvent(e);
  }
  InputEvent e;
  for (const char* bad :
       {"", "key", "key 37", "down top 0 1 2", "pointer 5", "sound x", "key 37 0 extra", "jump 1"})
    EXPECT_FALSE(ParseEvent(bad, e)) << bad;
}

// A window and a system that turn each call they get back into the event it stands for.
struct Listener : PlatformEvents, InputPlayback {
  std::vector<std::pair<std::string, InputEvent>> heard;  // who heard it, and what
  void Window(const InputEvent& e) { heard.push_back({"window", e}); }
  void OnKeyDown(int vk, unsigned shift) override { Window(InputEvent::KeyDown(vk, shift)); }
  void OnMouseDown(MouseButton b, unsigned shift, int x, int y) override {
    Window(InputEvent::Mouse(InputEvent::MouseDown, b, shift, x, y));
  }
  void OnMouseUp(MouseButton b, unsigned shift, int x, int y) override {
    Window(InputEvent::Mouse(InputEvent::MouseUp, b, shift, x, y));
  }
  void OnDblClick() override { Window({InputEvent::DblClick}); }
  void OnMouseWheel(int notches) override { Window({InputEvent::Wheel, notches}); }
  void OnSoundDone(int channel) override { Window({InputEvent::SoundDone, channel}); }
  void OnDeactivate() override { Window({InputEvent::Deactivate}); }
  void OnTimer() override { heard.push_back({"timer", {}}); }
  void OnPaint() override { heard.push_back({"paint", {}}); }
  bool IsCaption(int, int) override { return false; }
  void OnClose() override { heard.push_back({"close", {}}); }
  void SetPointer(const InputEvent& p) override { heard.push_back({"system", p}); }
  void EndMusic() override { heard.push_back({"system", {InputEvent::MusicEnd}}); }
};

TEST(InputDelivery, EveryKindReachesItsOneHandlerWhole) {
  for (const InputEvent& e : kEveryKind) {
    Listener l;
    DeliverInput(e, l, l);
    const bool system = e.kind == InputEvent::Pointer || e.kind == InputEvent::MusicEnd;
    ASSERT_EQ(l.heard.size(), 1u) << FormatEvent(e);
    EXPECT_EQ(l.heard[0].first, system ? "system" : "window") << FormatEvent(e);
    EXPECT_EQ(l.heard[0].second, e) << FormatEvent(e);
  }
}

// A game played through the recorder on the headless platform, with a save file to start from.
struct RecordedGame {
  TempDir dir;
  std::string file = dir.str() + "game.rec";
  HeadlessPlatform plat;
  ReplayPlatform pinned{plat, 4242};
  RecordingWriter writer;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<GameRecorder> rec;

  RecordedGame() {
    CopyDataFiles(dir.path);
    WriteSaveFile();
    form = std::make_unique<TForm1>(pinned, dir.str() + "vortago", dir.str());
    EXPECT_TRUE(writer.Open(file, RecordingHead(pinned, 4242, *form)));
    form->FormCreate();
    rec = std::make_unique<GameRecorder>(*form, pinned, writer);
  }
  // A game of level 3 in slot 1, from another run.
  void WriteSaveFile() {
    HeadlessPlatform p;
    TForm1 f(p, dir.str() + "vortago", dir.str());
    f.FormCreate();
    f.NewGame(3);
    f.SlotNameEdit = "THREE";
    f.SaveGame(1);
  }
  void Ticks(int n) { plat.RunTicks(*rec, n); }
  void Key(int k) { rec->OnKeyDown(k, 0); }
  void Point(int x, int y) { plat.MoveMouseInWindow(x, y); }
  // The pointer rests on menu item i until a game step lights it, then clicks it.
  void Menu(int i) {
    const TMenuRect r = form->MenuRect[i];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    Point(x, y);
    Ticks(5);
    Click(x, y);
  }
  void Click(int x, int y, MouseButton b = MouseButton::Left) {
    Point(x, y);
    rec->OnMouseDown(b, 0, x, y);
    rec->OnMouseUp(b, 0, x, y);
  }
  Recording Read() {
    std::ifstream in(file, std::ios::binary);
    Recording r;
    std::string error;
    EXPECT_TRUE(ReadRecording(in, r, error)) << error;
    return r;
  }
};

// Level 1 from the about panel with a few slides and a turn, a pause, the saved level 3 loaded
// from the start's save file, a game lost and the menu's close button.
void PlayAndClose(RecordedGame& g) {
  TForm1& f = *g.form;
  g.Key(VK_ESCAPE);
  g.Ticks(30);
  g.Key(VK_LEFT);
  g.Ticks(10);
  g.Key(VK_UP);
  g.Ticks(150);
  g.Click(80 * 3 + 40, 80 * 2 - 20, MouseButton::Right);  // turns the tile at (3, 2)
  g.Menu(5);                                              // pause
  g.Ticks(40);
  g.Menu(5);
  g.Ticks(60);
  g.Menu(3);  // the load panel, slot 1 selected
  g.Key(VK_RETURN);
  EXPECT_EQ(f.Game.Level, 3);
  g.Ticks(100);
  g.rec->OnSoundDone(2);
  for (int t = 0; t < 3000 && f.Rejim == rjPlay; ++t) g.Ticks(1);
  EXPECT_EQ(f.Rejim, rjGameOver);
  g.Key(VK_ESCAPE);
  g.Ticks(20);
  g.Menu(8);
  ASSERT_TRUE(g.plat.closed);
  g.rec->OnClose();
}

TEST(RecordedGame, ReplaysHeadlessToTheSameStateTickForTick) {
  RecordedGame g;
  PlayAndClose(g);
  const Recording r = g.Read();
  EXPECT_EQ(r.seed, 4242u);
  EXPECT_TRUE(r.hasSaveFile);
  EXPECT_GT(r.ticks, 300u);
  EXPECT_EQ(r.hashes.size(), r.ticks / 100);
  EXPECT_EQ(r.endHash, RecordedHash(*g.form));

  const ReplayResult result = play::ReplayHeadless(r, VORTAGO_RUN_DIR);
  EXPECT_TRUE(result.matched) << result.Summary();
  EXPECT_TRUE(result.finished) << result.Summary();
  EXPECT_EQ(result.ticks, r.ticks);
  EXPECT_EQ(result.hashesChecked, int(r.hashes.size()) + 1);
}

TEST(RecordedGame, AReplayThatGoesAnotherWaySaysWhere) {
  RecordedGame g;
  PlayAndClose(g);
  Recording r = g.Read();
  // Without the second slide the board differs from that key on.
  auto up = std::find_if(r.events.begin(), r.events.end(), [](const Recording::Timed& t) {
    return t.event == InputEvent::KeyDown(VK_UP);
  });
  ASSERT_NE(up, r.events.end());
  const uint64_t tick = up->tick;
  r.events.erase(up);
  const ReplayResult result = play::ReplayHeadless(r, VORTAGO_RUN_DIR);
  EXPECT_FALSE(result.matched);
  EXPECT_EQ(result.firstMismatch, (tick / 100 + 1) * 100) << result.Summary();
  EXPECT_EQ(result.lastMatch, tick / 100 * 100);
  EXPECT_NE(result.Summary().find("first difference at tick"), std::string::npos);
}

TEST(RecordedGame, ARecordingWithoutItsEndOrWithABadLineIsRefused) {
  RecordedGame g;
  g.Key(VK_ESCAPE);
  g.Ticks(250);
  std::string error;
  Recording r;
  {
    std::ifstream in(g.file, std::ios::binary);
    EXPECT_FALSE(ReadRecording(in, r, error));  // the game has not closed
    EXPECT_NE(error.find("no end line"), std::string::npos) << error;
  }
  std::stringstream bad("vortago-recording 1\nseed 1\n5 key 37 0\n7 fly 3\nend 9 00000000\n");
  EXPECT_FALSE(ReadRecording(bad, r, error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
  std::stringstream foreign("something else\n");
  EXPECT_FALSE(ReadRecording(foreign, r, error));
}

}  // namespace

// Fuzzes the whole game through its input: the bytes become key presses, mouse presses and
// releases, double clicks, pointer moves, ended sounds and music and timer ticks on the headless
// platform, and the game's rules are checked after every event. No input may crash the game.
//
// Byte 0 seeds the random generator; byte 1 picks the level to start (0: the about panel, as
// the program starts) and, with its top bit, a window that was never created: it has no surface,
// so nothing is drawn and the rules run many times faster. Then each event is a byte for its
// kind followed by its arguments.
// VORTAGO_FUZZ_DATA=<dir> names a folder with kelvo.pal and kelvo.spr, so that everything is
// drawn with the real pictures; without it the pictures are missing, which the game survives too.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/play/HeadlessInput.h"
#include "tools/play/Invariants.h"

using namespace vortago;

namespace {

std::string g_dir;
// Ticks per input, so that each one stays quick: a drawn tick costs some forty undrawn ones.
constexpr int kMaxTicksDrawn = 300;
constexpr int kMaxTicksUndrawn = 3000;

// The keys worth pressing most; other codes come raw.
const int kKeys[] = {VK_LEFT,  VK_UP,      VK_RIGHT,       VK_DOWN, VK_ESCAPE, VK_RETURN, VK_BACK,
                     VK_SPACE, VK_PRIOR,   VK_NEXT,        'A',     'Z',       '0',       '9',
                     VK_SHIFT, VK_CONTROL, VK_NUMPAD0 + 1, 112};

struct Bytes {
  const uint8_t* data;
  size_t size, pos = 0;
  bool More() const { return pos < size; }
  int Next() { return pos < size ? data[pos++] : 0; }
};

void Check(const TForm1& f, const HeadlessPlatform& plat, const char* after) {
  const std::string broken = play::BrokenInvariant(
      f, {plat.screenWidth, plat.screenHeight, plat.bounds.width, plat.bounds.height});
  if (broken.empty()) return;
  std::fprintf(stderr, "invariant broken after %s: %s\n", after, broken.c_str());
  std::abort();
}

// A window point from two bytes: anywhere on the window and a little beyond its edges.
void PointFrom(Bytes& in, const TForm1& f, int& x, int& y) {
  x = in.Next() * (f.WinW + 20) / 255 - 10;
  y = in.Next() * (f.WinH + 20) / 255 - 10;
}

// Runs one event from the bytes; false when the window has closed.
bool RunEvent(Bytes& in, const TForm1& f, play::HeadlessInput& input, int& ticks) {
  const int op = in.Next() % 9;
  int x = 0, y = 0;
  switch (op) {
    case 0: {
      const int n = 1 + in.Next() % 16;
      ticks += n;
      return input.Ticks(n);
    }
    case 1: {
      const int b = in.Next();
      const int key = b & 1 ? kKeys[(b >> 1) % std::size(kKeys)] : b;
      input.Deliver(InputEvent::KeyDown(key, in.Next() & 7), true);
      break;
    }
    case 2:
    case 3:
    case 4: {
      const MouseButton button = MouseButton(in.Next() % 3);
      PointFrom(in, f, x, y);
      input.Deliver(InputEvent::PointerAt(x, y), false);
      if (op != 3) input.Deliver(InputEvent::Mouse(InputEvent::MouseDown, button, 0, x, y), true);
      if (op != 2) input.Deliver(InputEvent::Mouse(InputEvent::MouseUp, button, 0, x, y), true);
      break;
    }
    case 5:
      input.Deliver({InputEvent::DblClick}, true);
      break;
    case 6:
      PointFrom(in, f, x, y);
      input.Deliver(InputEvent::PointerAt(x, y, in.Next() != 0), false);
      break;
    case 7:
      input.Deliver({InputEvent::SoundDone, in.Next() % 11 - 1}, false);
      break;
    case 8:
      input.Deliver({InputEvent::MusicEnd}, false);
      break;
  }
  return !input.Closed();
}

// Two windows for all inputs, one created and one never created, since building one takes far
// longer than an input: each input starts its window afresh as start-up leaves it (no saved
// games, default settings, the counters at zero). A window that an input closed is built again.
struct Window {
  std::unique_ptr<HeadlessPlatform> plat;
  std::unique_ptr<TForm1> form;
};
Window g_windows[2];

TForm1& FreshGame(Window& w, bool created, uint64_t seed, int level) {
  if (!w.form || w.form->Destroyed) {
    w.form.reset();
    w.plat = std::make_unique<HeadlessPlatform>();
    w.form = std::make_unique<TForm1>(*w.plat, g_dir + "vortago", g_dir);
    if (created) w.form->FormCreate();
  }
  HeadlessPlatform& plat = *w.plat;
  TForm1& f = *w.form;
  plat.calls.clear();
  plat.messages.clear();
  plat.settings.clear();
  plat.audio.played.clear();
  plat.audio.musicOpened.clear();
  plat.mouse = {-1000, -1000};
  plat.mouseReadable = true;
  std::error_code ec;
  std::filesystem::remove(g_dir + "kelvo.sav", ec);
  f.LoadGame(0);
  f.ReadSettings();
  f.Game.ResetClock();
  f.HintTimer = f.HintItem = 0;
  f.SelSlot = 1;
  f.PlayerName.clear();
  f.SlotNameEdit.clear();
  f.HelpTop = 0;
  f.Game.SeedRandom(seed);
  f.SetREJIM(rjIdle);
  f.NewGame(0);
  if (level > 0) f.NewGame(level);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string tmpl = std::string(base) + "/vortago-fuzz-XXXXXX";
  g_dir = std::string(mkdtemp(tmpl.data())) + "/";
  if (const char* data = getenv("VORTAGO_FUZZ_DATA")) {
    std::error_code ec;
    for (const char* name : {"kelvo.pal", "kelvo.spr"})
      std::filesystem::copy_file(std::string(data) + "/" + name, g_dir + name,
                                 std::filesystem::copy_options::overwrite_existing, ec);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Bytes in{data, size};
  const uint64_t seed = uint64_t(in.Next());
  const int start = in.Next();
  const bool created = (start & 0x80) == 0;
  Window& w = g_windows[created];
  TForm1& f = FreshGame(w, created, seed, (start & 0x7f) % 21);
  HeadlessPlatform& plat = *w.plat;
  Check(f, plat, "start-up");
  play::HeadlessInput input(plat, f);
  int ticks = 0;
  const int maxTicks = created ? kMaxTicksDrawn : kMaxTicksUndrawn;
  while (in.More() && ticks < maxTicks) {
    if (!RunEvent(in, f, input, ticks)) return 0;
    Check(f, plat, "an event");
  }
  return 0;
}

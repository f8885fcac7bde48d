// Presents of real play frames into a real window under X at scales 1, 2 and 3: ours straight
// into the window surface, beside SDL's own blits of the same frames into a window surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "bench/BenchTables.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {
namespace {

constexpr int kScales[] = {1, 2, 3};
// Whole presents the window needs after a new size or shape before it sends only changes.
constexpr int kSettlePresents = 24;

// Consecutive frames of the first level in play, as the paint handler presents them.
struct PlayFrames {
  int width = 0, height = 0;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<uint8_t> changed;  // the first frame with every pixel different
  uint32_t palette[256] = {};
  std::vector<PlatformPoint> region;
};

PlayFrames CapturePlay(int count) {
  HeadlessPlatform plat{1024, 768};
  TForm1 form{plat, std::string(VORTAGO_RUN_DIR) + "vortago", VORTAGO_RUN_DIR};
  form.FormCreate();
  form.NewGame(1);
  PlayFrames p;
  p.region = plat.region;
  for (int i = 0; i < count; ++i) {
    form.Timer1Timer();
    form.FormPaint();
    p.frames.push_back(plat.frame);
  }
  p.width = plat.frameWidth;
  p.height = plat.frameHeight;
  std::copy(plat.palette.begin(), plat.palette.end(), p.palette);
  p.changed = p.frames[0];
  for (uint8_t& v : p.changed) v = uint8_t(v ^ 0x55);
  return p;
}

// SDL's own way to put an 8-bit frame into a window surface at scale n: SDL_BlitSurface converts
// it through its palette, and at n > 1 SDL_BlitScaled repeats the converted pixels (nearest; SDL
// cannot scale and convert from 8 bits in one blit). Its software renderer would end in the same
// scaled blit after one more copy into a texture, and under Xvfb there is no other renderer.
struct SdlBlitWindow {
  SDL_Window* window = nullptr;
  SDL_Surface* frame = nullptr;      // 8-bit, over the frame being presented
  SDL_Surface* converted = nullptr;  // 1x in the window's format (n > 1)
  int scale = 1;

  bool Open(int w, int h, int n, const uint32_t* palette) {
    scale = n;
    window = SDL_CreateWindow("sdl blit", 0, 0, w * n, h * n, SDL_WINDOW_BORDERLESS);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!target || !frame) return false;
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i)
      colours[i] = {uint8_t(palette[i]), uint8_t(palette[i] >> 8), uint8_t(palette[i] >> 16), 255};
    SDL_SetPaletteColors(frame->format->palette, colours, 0, 256);
    if (n > 1) converted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, target->format->format);
    return n == 1 || converted;
  }
  void Present(const uint8_t* pixels) {
    for (int y = 0; y < frame->h; ++y)
      std::memcpy(static_cast<uint8_t*>(frame->pixels) + y * frame->pitch, pixels + y * frame->w,
                  size_t(frame->w));
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (scale == 1) {
      SDL_BlitSurface(frame, nullptr, target, nullptr);
    } else {
      SDL_BlitSurface(frame, nullptr, converted, nullptr);
      SDL_Rect to{0, 0, frame->w * scale, frame->h * scale};
      SDL_BlitScaled(converted, nullptr, target, &to);
    }
    SDL_UpdateWindowSurface(window);
  }
  ~SdlBlitWindow() {
    if (converted) SDL_FreeSurface(converted);
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
  }
};

// One window of ours and one of SDL's for each scale, each made once: a window that changes its
// size gets new pixels, and those would be measured rather than the present.
struct PresentWorld {
  PlayFrames play;
  std::unique_ptr<SdlPlatform> ours[std::size(kScales)];
  std::unique_ptr<SdlBlitWindow> sdl[std::size(kScales)];
};

std::unique_ptr<PresentWorld> world;

// Every 32 presents the events are read, as the game's loop does between ticks.
void Pump(int64_t i) {
  if ((i & 31) == 0) SDL_PumpEvents();
}

const std::vector<uint8_t>& FrameAt(const PlayFrames& p, int64_t i, bool full) {
  if (full) return (i & 1) ? p.changed : p.frames[0];
  return p.frames[size_t(i) % p.frames.size()];
}

void PresentOurs(size_t k, const std::vector<uint8_t>& f) {
  PresentWorld& w = *world;
  w.ours[k]->Present(f.data(), w.play.width, w.play.width, w.play.height, w.play.palette);
}

// Our window at its scale, shaped and shown, settled with whole presents, then the first frame.
bool OpenOurs(size_t k) {
  PresentWorld& w = *world;
  auto ours = std::make_unique<SdlPlatform>();
  std::string error;
  if (!ours->Init("present bench", error) || SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
    std::fprintf(stderr, "present benchmarks skipped: %s\n", error.c_str());
    return false;
  }
  const int pw = w.play.width, ph = w.play.height;
  ours->SetDisplayChoice(kScales[k], 0);
  ours->SetWindowBounds((ours->ScreenWidth() - pw) / 2, (ours->ScreenHeight() - ph) / 2, pw, ph);
  ours->SetWindowRegion(w.play.region);
  ours->Show();
  w.ours[k] = std::move(ours);
  for (int i = 0; i < kSettlePresents; ++i) {
    SDL_PumpEvents();
    PresentOurs(k, w.play.frames[size_t(i) % w.play.frames.size()]);
  }
  PresentOurs(k, w.play.frames[0]);
  return true;
}

// The picture of one window surface against the other's, pixel for pixel.
bool SamePictures(SDL_Window* a, SDL_Window* b, int w, int h) {
  SDL_Surface* sa = SDL_GetWindowSurface(a);
  SDL_Surface* sb = SDL_GetWindowSurface(b);
  if (!sa || !sb || sa->format->format != sb->format->format || sa->w < w || sa->h < h ||
      sb->w < w || sb->h < h)
    return false;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(static_cast<uint8_t*>(sa->pixels) + y * sa->pitch,
                    static_cast<uint8_t*>(sb->pixels) + y * sb->pitch, size_t(w) * 4) != 0)
      return false;
  return true;
}

void BenchOurs(benchmark::State& state, size_t k, bool full) {
  int64_t i = 0;
  for (auto _ : state) {
    PresentOurs(k, FrameAt(world->play, i, full));
    Pump(++i);
  }
}

// SDL's blits, after a check that they and ours give the same picture of the first frame.
void BenchSdl(benchmark::State& state, size_t k, bool full) {
  PresentWorld& w = *world;
  SdlBlitWindow& sdl = *w.sdl[k];
  PresentOurs(k, w.play.frames[0]);
  sdl.Present(w.play.frames[0].data());
  const int n = kScales[k];
  if (!SamePictures(w.ours[k]->Window(), sdl.window, w.play.width * n, w.play.height * n)) {
    state.SkipWithError("SDL's picture differs from ours");
    return;
  }
  static bool told[std::size(kScales)] = {};
  if (!std::exchange(told[k], true))
    std::fprintf(stderr, "at %dx SDL's picture of the first frame is ours, pixel for pixel\n", n);
  int64_t i = 0;
  for (auto _ : state) {
    sdl.Present(FrameAt(w.play, i, full).data());
    Pump(++i);
  }
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark(name.c_str(), std::move(run))
      ->MeasureProcessCPUTime()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterPresentBenchmarks() {
  if (!getenv("DISPLAY")) {
    std::fprintf(stderr, "present benchmarks skipped: no DISPLAY (run under xvfb-run)\n");
    return;
  }
  world = std::make_unique<PresentWorld>();
  PresentWorld& w = *world;
  w.play = CapturePlay(64);
  SDL_Init(SDL_INIT_VIDEO);  // to ask for the screen's size
  SDL_DisplayMode screen{};
  SDL_GetDesktopDisplayMode(0, &screen);
  const int pw = w.play.width, ph = w.play.height;
  for (size_t k = 0; k < std::size(kScales); ++k) {
    const int n = kScales[k];
    if (pw * n > screen.w || ph * n > screen.h) break;
    if (!OpenOurs(k)) {
      world.reset();
      return;
    }
    w.sdl[k] = std::make_unique<SdlBlitWindow>();
    if (!w.sdl[k]->Open(pw, ph, n, w.play.palette)) {
      std::fprintf(stderr, "present benchmarks skipped: no SDL window at %dx\n", n);
      world.reset();
      return;
    }
    for (bool full : {false, true}) {
      const std::string tail = "/" + std::to_string(n) + "x/" + (full ? "full" : "play");
      Register("Present/ours" + tail, [k, full](benchmark::State& s) { BenchOurs(s, k, full); });
      Register("Present/sdl" + tail, [k, full](benchmark::State& s) { BenchSdl(s, k, full); });
    }
  }
}

}  // namespace vortago

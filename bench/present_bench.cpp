// Presents of real play frames into a real window under X: ours straight into the window
// surface, beside SDL's renderer path (ARGB texture, copy, present) of the same frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "bench/BenchTables.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/PaletteConvert.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {
namespace {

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

// The way the game presented before: convert to ARGB, update a streaming texture, copy it with
// the software renderer and present.
struct SdlRendererWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> argb;
  uint32_t table[256] = {};

  bool Open(int w, int h, const uint32_t* palette) {
    window = SDL_CreateWindow("sdl renderer", 0, 0, w, h, SDL_WINDOW_BORDERLESS);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, w, h)
                       : nullptr;
    MakeArgbTable(palette, table);
    argb.resize(size_t(w) * h);
    return texture != nullptr;
  }
  void Present(const uint8_t* pixels, int w, int h) {
    ConvertIndexedToArgb(pixels, w, w, h, table, argb.data());
    SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  ~SdlRendererWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

struct PresentWorld {
  PlayFrames play;
  SdlPlatform ours;
  SdlRendererWindow sdl;
};

// Every 32 presents the events are read, as the game's loop does between ticks.
void Pump(int64_t i) {
  if ((i & 31) == 0) SDL_PumpEvents();
}

const std::vector<uint8_t>& FrameAt(const PlayFrames& p, int64_t i, bool full) {
  if (full) return (i & 1) ? p.changed : p.frames[0];
  return p.frames[size_t(i) % p.frames.size()];
}

}  // namespace

void RegisterPresentBenchmarks() {
  static std::unique_ptr<PresentWorld> world;
  if (!getenv("DISPLAY")) {
    std::fprintf(stderr, "present benchmarks skipped: no DISPLAY (run under xvfb-run)\n");
    return;
  }
  world = std::make_unique<PresentWorld>();
  PresentWorld& w = *world;
  w.play = CapturePlay(64);
  std::string error;
  if (!w.ours.Init("present bench", error) || SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
    std::fprintf(stderr, "present benchmarks skipped: %s\n", error.c_str());
    world.reset();
    return;
  }
  const int pw = w.play.width, ph = w.play.height;
  w.ours.SetWindowBounds((w.ours.ScreenWidth() - pw) / 2, (w.ours.ScreenHeight() - ph) / 2, pw, ph);
  w.ours.SetWindowRegion(w.play.region);
  w.ours.Show();
  if (!w.sdl.Open(pw, ph, w.play.palette)) {
    std::fprintf(stderr, "present benchmarks skipped: no SDL renderer\n");
    world.reset();
    return;
  }
  for (bool full : {false, true}) {
    const std::string kind = full ? "full" : "play";
    benchmark::RegisterBenchmark(("Present/ours/1x/" + kind).c_str(),
                                 [full](benchmark::State& state) {
                                   PresentWorld& p = *world;
                                   int64_t i = 0;
                                   for (auto _ : state) {
                                     const auto& f = FrameAt(p.play, i, full);
                                     p.ours.Present(f.data(), p.play.width, p.play.width,
                                                    p.play.height, p.play.palette);
                                     Pump(++i);
                                   }
                                 })
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Present/sdl/1x/" + kind).c_str(),
                                 [full](benchmark::State& state) {
                                   PresentWorld& p = *world;
                                   int64_t i = 0;
                                   for (auto _ : state) {
                                     const auto& f = FrameAt(p.play, i, full);
                                     p.sdl.Present(f.data(), p.play.width, p.play.height);
                                     Pump(++i);
                                   }
                                 })
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace vortago

// One full frame tick in play on the largest board (11 x 8, two cars), and one board redraw.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace vortago;

namespace {

// Level 9 is 11 x 8; a second car is put on the left road so both drive.
struct Board {
  HeadlessPlatform plat{1280, 1024};
  TForm1 form{plat, std::string(VORTAGO_RUN_DIR) + "vortago", VORTAGO_RUN_DIR};
  Board() {
    form.FormCreate();
    form.NewGame(9);
    form.Car[2] = form.Car[1];
    form.Car[2].Y = 3;
    form.Speed = 1;  // every tick a game step
  }
  // Keeps the cars on the board: a crash or a level end would stop the work being measured.
  void Reset() {
    if (form.Rejim != rjPlay || form.Car[1].X != 0) {
      form.NewGame(9);
      form.Car[2] = form.Car[1];
      form.Car[2].Y = 3;
    }
  }
};

void BM_FrameTick(benchmark::State& state) {
  Board b;
  for (auto _ : state) {
    b.form.Timer1Timer();
    b.form.FormPaint();
    state.PauseTiming();
    b.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_DrawMas(benchmark::State& state) {
  Board b;
  for (auto _ : state) b.form.DrawMas();
}
BENCHMARK(BM_DrawMas)->Unit(benchmark::kMicrosecond);

}  // namespace

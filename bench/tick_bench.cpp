// One full frame tick in play on the largest board (11 x 8, two cars), and one board redraw.
#include <benchmark/benchmark.h>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace vortago;

namespace {

// The headless platform without its copy of every presented frame: the present is measured on
// its own, in a real window.
class NoPresentPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void Present(const uint8_t*, int, int, int, const uint32_t*) override { ++presents; }
};

// Level 9 is 11 x 8; a second car is put on the left road so both drive.
template <typename Plat>
struct Board {
  Plat plat{1280, 1024};
  TForm1 form{plat, std::string(VORTAGO_RUN_DIR) + "vortago", VORTAGO_RUN_DIR};
  Board() {
    form.FormCreate();
    Start();
    form.Game.Speed = 1;  // every tick a game step
  }
  void Start() {
    form.NewGame(9);
    form.Game.Car[2] = form.Game.Car[1];
    form.Game.Car[2].Y = 3;
  }
  // Keeps the cars on the board: a crash or a level end would stop the work being measured.
  void Reset() {
    if (form.Rejim != rjPlay || form.Game.Car[1].X != 0) Start();
  }
};

template <typename Plat>
void FrameTick(benchmark::State& state) {
  Board<Plat> b;
  for (auto _ : state) {
    b.form.Timer1Timer();
    b.form.FormPaint();
    state.PauseTiming();
    b.Reset();
    state.ResumeTiming();
  }
}
// The tick as the game runs it, and with the headless platform's frame copy (the figure the
// first measurements gave).
BENCHMARK(FrameTick<NoPresentPlatform>)->Name("BM_FrameTick")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameTick<HeadlessPlatform>)
    ->Name("BM_FrameTickHeadlessCopy")
    ->Unit(benchmark::kMicrosecond);

void BM_DrawMas(benchmark::State& state) {
  Board<NoPresentPlatform> b;
  for (auto _ : state) b.form.DrawMas();
}
BENCHMARK(BM_DrawMas)->Unit(benchmark::kMicrosecond);

}  // namespace

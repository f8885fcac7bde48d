// The present path's pixel conversion for the first level's 800 x 608 window (goal: well under
// a millisecond per frame, so a 50 ms tick keeps its time for the game).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/PaletteConvert.h"

namespace {

void BM_ConvertIndexedToArgb(benchmark::State& state) {
  constexpr int kWidth = 800, kHeight = 608, kPitch = 1040;  // a surface wider than the window
  std::vector<uint8_t> pixels(size_t(kPitch) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7);
  uint32_t palette[256], table[256];
  for (int i = 0; i < 256; ++i) palette[i] = uint32_t(i) * 0x010203u;
  vortago::MakeArgbTable(palette, table);
  std::vector<uint32_t> out(size_t(kWidth) * kHeight);
  for (auto _ : state) {
    vortago::ConvertIndexedToArgb(pixels.data(), kPitch, kWidth, kHeight, table, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvertIndexedToArgb)->Unit(benchmark::kMicrosecond);

}  // namespace

// Speed of the hot drawing paths: an 80 x 80 tile through Blit8, and a short canvas text.
#include <benchmark/benchmark.h>

#include <memory>

#include "graphics/Sprites.h"

namespace vortago {
namespace {

std::unique_ptr<TDrawSurface> Screen() {
  auto s = std::make_unique<TDrawSurface>();
  s->SetWidth(800);
  s->SetHeight(608);
  s->SetPixelFormat(pf8bit);
  return s;
}

// A tile-like picture: opaque except a transparent ring of corners, so rows have runs of several
// lengths.
TSpriteImage* TilePicture() {
  TBitmap b;
  b.SetPixelFormat(pf8bit);
  b.SetWidth(80);
  b.SetHeight(80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool corner = (x < 6 || x > 73) && (y < 6 || y > 73);
      const bool hole = (x / 10 + y / 10) % 7 == 0 && x % 10 < 3;
      b.ScanLine(y)[x] = corner || hole ? 0 : uint8_t(1 + (x + y) % 200);
    }
  return MakeImage8(b, {0, 0, 80, 80}, {0, 0});
}

void BM_Blit8Tile(benchmark::State& state) {
  auto s = Screen();
  TSpriteImage* tile = TilePicture();
  int x = 0;
  for (auto _ : state) {
    Blit8(*s, 80 + x, 100, tile);
    x = (x + 1) & 63;
    benchmark::ClobberMemory();
  }
  FreeImage(tile);
}
BENCHMARK(BM_Blit8Tile);

void BM_TextOutShort(benchmark::State& state) {
  auto s = Screen();
  TCanvas& c = s->GetCanvas();
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Size = 10;
  c.Font.Bold = true;
  c.Font.Color = clSilver;
  static const std::string text = Utf8ToCp1251("Очки: 12345");
  for (auto _ : state) {
    c.TextOut(100, 200, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutShort);

}  // namespace
}  // namespace vortago

// A main window with bare 8-bit surfaces and a sprite sheet that records what is drawn where, for
// the tests of the board, menu, panels, help and status drawing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vortago::test {

// Draws nothing; remembers every Draw with the selected picture and the target surface.
class RecordingSprite : public TSprite {
 public:
  struct Call {
    int n, x, y;
    const TDrawSurface* target;
  };
  std::vector<Call> calls;

  void Select(int n) override { selected = n; }
  void Draw(TDrawSurface& surface, int X, int Y, TDrawMode) override {
    calls.push_back({selected, X, Y, &surface});
  }

 private:
  int selected = -1;
};

inline std::unique_ptr<TDrawSurface> MakeTestSurface(int w, int h) {
  auto s = std::make_unique<TDrawSurface>();
  s->SetWidth(w);
  s->SetHeight(h);
  s->SetPixelFormat(pf8bit);
  return s;
}

// Level 1's window (8 x 6 cells, 800 x 608) with every board cell a plain tile.
struct UiFixture : ::testing::Test {
  HeadlessPlatform plat{1024, 768};
  TForm1 form{plat, "/nonexistent/vortago", "/nonexistent/"};
  RecordingSprite* sprites = nullptr;

  void SetUp() override {
    form.Surface = MakeTestSurface(1040, 778);
    form.TileStrip = MakeTestSurface(800, 80);
    auto sheet = std::make_unique<RecordingSprite>();
    sprites = sheet.get();
    form.SpriteSheet = std::move(sheet);
    form.Game.Cols = 8;
    form.Game.Rows = 6;
    form.WinW = 800;
    form.WinH = 608;
    form.TileColorA = RGB(255, 255, 0);
    form.TileColorB = RGB(0, 0, 255);
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 6; ++r) form.Game.Mas[c][r - 1].Kind = 1;
    for (int n = 1; n <= 2; ++n) form.Game.Car[n].Heading = 16;
  }

  TCanvas& canvas() { return form.Surface->GetCanvas(); }
  TColor Pixel(int x, int y) { return canvas().GetPixel(x, y); }
  // The colour a colour becomes on the 8-bit surface.
  TColor Shown(TColor c) {
    return form.Surface->Bitmap().IndexColor(form.Surface->Bitmap().NearestIndex(c));
  }
  bool TextRenders() { return canvas().TextWidth("W") > 0; }

  // The calls of picture n, in order.
  std::vector<RecordingSprite::Call> CallsOf(int n) const {
    std::vector<RecordingSprite::Call> out;
    std::copy_if(sprites->calls.begin(), sprites->calls.end(), std::back_inserter(out),
                 [n](const RecordingSprite::Call& c) { return c.n == n; });
    return out;
  }
  bool Drew(int n, int x, int y) const {
    return std::any_of(
        sprites->calls.begin(), sprites->calls.end(),
        [&](const RecordingSprite::Call& c) { return c.n == n && c.x == x && c.y == y; });
  }
  // Counts pixels of colour c in the rectangle [x0, x1) x [y0, y1).
  int CountColour(TColor c, int x0, int y0, int x1, int y1) {
    const TColor shown = Shown(c);
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += Pixel(x, y) == shown;
    return count;
  }
};

}  // namespace vortago::test

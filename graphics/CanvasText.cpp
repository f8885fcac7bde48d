// Canvas text: Windows-1251 strings drawn and measured with the cached font renderer.
#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/FontRender.h"

namespace vortago {

namespace {

TColor Blend(TColor fg, TColor bg, int a) {
  auto mix = [&](int shift) {
    const int f = int((fg >> shift) & 0xFF), b = int((bg >> shift) & 0xFF);
    return TColor((f * a + b * (255 - a) + 127) / 255) << shift;
  };
  return mix(0) | mix(8) | mix(16);
}

// Puts one glyph's coverage at pen (x, baseline): full coverage in the font colour, partial
// coverage blended with what lies beneath and mapped to the nearest palette colour.
void PutGlyph(TBitmap& b, const TGlyph& g, int x, int baseline, TColor color) {
  const int x0 = x + g.Left, y0 = baseline - g.Top;
  const int fromY = std::max(0, -y0), toY = std::min(g.Rows, b.Height() - y0);
  const int fromX = std::max(0, -x0), toX = std::min(g.Width, b.Width() - x0);
  const bool indexed = b.BytesPerPixel() == 1;
  const uint8_t solid = indexed ? b.NearestIndex(color) : 0;
  for (int gy = fromY; gy < toY; ++gy) {
    const uint8_t* cov = g.Coverage.data() + size_t(gy) * g.Width;
    uint8_t* line = b.ScanLine(y0 + gy);
    for (int gx = fromX; gx < toX; ++gx) {
      const int a = cov[gx];
      if (a == 0) continue;
      if (indexed && a == 255) {
        line[x0 + gx] = solid;
        continue;
      }
      b.PutColor(x0 + gx, y0 + gy, a == 255 ? color : Blend(color, b.ColorAt(x0 + gx, y0 + gy), a));
    }
  }
}

}  // namespace

void TCanvas::TextOut(int X, int Y, const std::string& text1251) {
  TSizedFont* font = FindFont(Font.Size, Font.Bold);
  if (!font) return;
  if (Brush.Style != TBrushStyle::bsClear)
    FillRect({X, Y, X + TextWidth(text1251), Y + font->Height});
  int pen = X;
  for (char c : text1251) {
    const TGlyph& g = GlyphOf(*font, uint8_t(c));
    PutGlyph(FOwner, g, pen, Y + font->Ascender, Font.Color);
    pen += g.Advance;
  }
  FPenPos = {pen, Y};
}

int TCanvas::TextWidth(const std::string& text1251) {
  TSizedFont* font = FindFont(Font.Size, Font.Bold);
  if (!font) return 0;
  int w = 0;
  for (char c : text1251) w += GlyphOf(*font, uint8_t(c)).Advance;
  return w;
}

int TCanvas::TextHeight(const std::string&) {
  const TSizedFont* font = FindFont(Font.Size, Font.Bold);
  return font ? font->Height : 0;
}

}  // namespace vortago

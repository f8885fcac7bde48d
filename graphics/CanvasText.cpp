// Canvas text: Windows-1251 strings drawn and measured with the cached font renderer.
#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/FontRender.h"
#include "graphics/TextStamps.h"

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

// Every pixel the text can touch, clipped: the cell when a solid brush fills it, and each glyph.
TRect TextArea(const TBitmap& b, TSizedFont& font, int X, int Y, const std::string& text1251,
               bool solid) {
  TRect r{X, Y, X, Y};
  auto add = [&r](int l, int t, int right, int bottom) {
    if (l >= right || t >= bottom) return;
    if (r.Left >= r.Right || r.Top >= r.Bottom) {
      r = {l, t, right, bottom};
      return;
    }
    r = {std::min(r.Left, l), std::min(r.Top, t), std::max(r.Right, right),
         std::max(r.Bottom, bottom)};
  };
  int pen = X;
  const int baseline = Y + font.Ascender;
  for (char c : text1251) {
    const TGlyph& g = GlyphOf(font, uint8_t(c));
    add(pen + g.Left, baseline - g.Top, pen + g.Left + g.Width, baseline - g.Top + g.Rows);
    pen += g.Advance;
  }
  if (solid) add(X, Y, pen, Y + font.Height);
  return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, b.Width()),
          std::min(r.Bottom, b.Height())};
}

}  // namespace

TCanvas::TCanvas(TBitmap& owner) : FOwner(owner) {}
TCanvas::~TCanvas() = default;

// The status line and the menu draw the same texts on the same ground tick after tick: a text
// met again over the same pixels is put back from its stamp.
void TCanvas::TextOut(int X, int Y, const std::string& text1251) {
  if (TextLog) TextLog->push_back(text1251);
  TSizedFont* font = FindFont(Font.Size, Font.Bold);
  if (!font) return;
  const bool solid = Brush.Style != TBrushStyle::bsClear;
  const TRect area = TextArea(FOwner, *font, X, Y, text1251, solid);
  const bool stamped = area.Left < area.Right && area.Top < area.Bottom;
  TTextKey key;
  if (stamped) {
    key = {text1251,          X,          Y,     Font.Size,
           Font.Bold,         Font.Color, solid, solid ? Brush.Color : 0,
           FOwner.PaletteId()};
    if (!FStamps) FStamps = std::make_unique<TTextStamps>();
    int pen = 0;
    if (FStamps->Replay(FOwner, key, area, pen)) {
      FPenPos = {pen, Y};
      return;
    }
    FStamps->Begin(FOwner, key, area);
  }
  if (solid) FillRect({X, Y, X + TextWidth(text1251), Y + font->Height});
  int pen = X;
  for (char c : text1251) {
    const TGlyph& g = GlyphOf(*font, uint8_t(c));
    PutGlyph(FOwner, g, pen, Y + font->Ascender, Font.Color);
    pen += g.Advance;
  }
  FPenPos = {pen, Y};
  if (stamped) FStamps->End(FOwner, pen);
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

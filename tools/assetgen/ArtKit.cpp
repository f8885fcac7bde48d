// Rendering cairo drawings into palette pictures, and the small drawing helpers.
#include "ArtKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Rasterises a drawing callback with cairo and reduces the result to palette indices, and supplies
// the colour, path and noise helpers such callbacks use. RoundRect and Star only extend the
// current path, so the caller sets a source and fills or strokes afterwards. BarGradient takes its
// tones from Shade, which blends through Mix, and hands FillWith a pattern to consume.
Picture Render(int w, int h, const DrawFn& draw, bool dither) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Picture pic{w, h, std::vector<uint8_t>(size_t(w * h), kKey)};
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const Palette& pal = GamePalette();
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      // Skipped pixels keep kKey, and the division by a below never sees zero.
      if (a < 128) continue;
      const int d = dither ? (kBayer[y & 3][x & 3] - 8) : 0;
      auto un = [a, d](unsigned v) {
        // Undoes the premultiplied alpha with rounding: v = 64 at a = 128 gives (16320 + 64) / 128
        // = 128, then the dither offset of -8 to 7 is added.
        return uint8_t(std::clamp(int((v * 255 + a / 2) / a) + d, 0, 255));
      };
      pic.at(x, y) = pal.Nearest({un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255)});
    }
  }
  cairo_surface_destroy(s);
  return pic;
}

void SetRgb(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Shade(Rgb c, double f) {
  // A channel of 200 becomes 100 at f = 0.5 and 208 at f = 1.15.
  if (f <= 1) return Mix({0, 0, 0}, c, std::max(0.0, f));
  return Mix(c, {255, 255, 255}, std::min(1.0, f - 1));
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, the first arc would be joined by a line to any existing current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  // The first cairo_line_to acts as a move only when the path is empty.
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

cairo_pattern_t* BarGradient(double x0, double y0, double x1, double y1, Rgb base) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  auto stop = [p](double t, Rgb c) {
    cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  };
  stop(0.0, Shade(base, 1.55));
  stop(0.3, Shade(base, 1.15));
  stop(0.65, base);
  stop(1.0, Shade(base, 0.5));
  return p;
}

void FillWith(cairo_t* cr, cairo_pattern_t* p) {
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference; the caller must not use p again.
  cairo_pattern_destroy(p);
}

double Noise(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits divided by 2^24 stay below 1.
  return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace assetgen

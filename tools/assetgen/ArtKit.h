// Drawing kit shared by all pictures: the indexed picture type, rendering a cairo drawing into it,
// and small helpers for colours, shapes and seeded noise.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Palette.h"

namespace assetgen {

// A picture as palette indices; kKey marks transparent pixels.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  uint8_t& at(int x, int y) { return px[size_t(y * w + x)]; }
  uint8_t at(int x, int y) const { return px[size_t(y * w + x)]; }
};

using DrawFn = std::function<void(cairo_t*)>;

// Draws into a transparent w x h ARGB surface and maps it to the palette: pixels at least half
// covered become the nearest palette colour of their un-premultiplied value, the rest transparent.
// With `dither`, an ordered 4 x 4 dither smooths gradients across the palette's steps.
Picture Render(int w, int h, const DrawFn& draw, bool dither = false);

// Colours.
void SetRgb(cairo_t* cr, Rgb c);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double f);  // f < 1 darker, f > 1 lighter (towards white)

// Shapes (paths only).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// A steel bar lit from the top-left: a linear gradient across the bar, light on the lit side.
cairo_pattern_t* BarGradient(double x0, double y0, double x1, double y1, Rgb base);
// Fills the current path with a pattern and releases it.
void FillWith(cairo_t* cr, cairo_pattern_t* p);

// Deterministic noise: a hash of integer coordinates and a seed, in [0, 1).
double Noise(int x, int y, uint32_t seed);

// Common material colours of the art.
namespace col {
constexpr Rgb Outline{14, 16, 22};
constexpr Rgb Grass{70, 136, 48};
constexpr Rgb GrassDark{40, 92, 30};
constexpr Rgb GrassLight{130, 188, 84};
constexpr Rgb Asphalt{78, 82, 90};
constexpr Rgb Kerb{34, 36, 42};
constexpr Rgb LaneWhite{238, 238, 232};
constexpr Rgb Steel{112, 126, 146};
constexpr Rgb SteelDark{46, 54, 68};
constexpr Rgb PanelDark{30, 36, 50};
constexpr Rgb Brass{204, 160, 52};
constexpr Rgb Gold{236, 178, 18};
constexpr Rgb Azure{18, 148, 218};
constexpr Rgb SignalRed{206, 30, 22};
constexpr Rgb Display{14, 20, 28};
}  // namespace col

}  // namespace assetgen

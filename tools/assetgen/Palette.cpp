// The palette: named colours first, then shading ramps for every material of the art, and a coarse
// colour cube for whatever the ramps miss.
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Ramp {
  Rgb dark, mid, light;
  int count;
};

// dark -> mid -> light in `count` steps, the middle step landing on `mid`.
void AddRamp(std::vector<Rgb>& out, const Ramp& ramp) {
  for (int i = 0; i < ramp.count; ++i) {
    const double t = ramp.count == 1 ? 0.5 : double(i) / (ramp.count - 1);
    const Rgb& a = t < 0.5 ? ramp.dark : ramp.mid;
    const Rgb& b = t < 0.5 ? ramp.mid : ramp.light;
    const double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
    auto mix = [u](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * u)); };
    out.push_back({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
  }
}

const Ramp kRamps[] = {
    {{12, 12, 14}, {110, 110, 114}, {236, 236, 238}, 14},  // neutral greys
    {{30, 32, 38}, {80, 84, 92}, {158, 162, 168}, 16},     // asphalt
    {{18, 44, 16}, {66, 132, 46}, {176, 218, 112}, 20},    // grass
    {{46, 30, 16}, {138, 98, 58}, {222, 192, 142}, 12},    // earth
    {{22, 28, 38}, {104, 118, 138}, {228, 234, 242}, 18},  // metal
    {{92, 48, 0}, {236, 178, 18}, {255, 246, 176}, 16},    // first car: gold
    {{0, 36, 76}, {18, 148, 218}, {184, 240, 255}, 16},    // second car: azure
    {{46, 22, 10}, {150, 88, 40}, {232, 182, 112}, 12},    // wood
    {{8, 12, 36}, {58, 98, 178}, {192, 222, 250}, 16},     // sky and water
    {{58, 0, 0}, {204, 30, 22}, {255, 176, 156}, 14},      // signal red
    {{70, 48, 8}, {200, 158, 48}, {255, 236, 150}, 10},    // brass
    {{96, 30, 8}, {236, 116, 32}, {255, 206, 140}, 8},     // sunset orange
    {{60, 14, 56}, {190, 70, 170}, {250, 190, 236}, 8},    // flowers
    {{4, 6, 12}, {26, 36, 52}, {60, 82, 108}, 8},          // glass and night
};

int Dist(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Palette::Palette() {
  const Rgb fixed[] = {{0, 0, 0},    {255, 255, 255}, {192, 192, 192}, {128, 128, 128},
                       {65, 65, 65}, {255, 0, 0},     {255, 255, 0},   {0, 255, 255},
                       kTileAColor,  kTileBColor,     kOutsideColor};
  std::vector<Rgb> all(std::begin(fixed), std::end(fixed));
  for (const Ramp& r : kRamps) AddRamp(all, r);
  // Fill the rest from a 5-level colour cube, skipping colours the ramps already cover well.
  for (int r = 0; r < 5 && all.size() < 255; ++r)
    for (int g = 0; g < 5 && all.size() < 255; ++g)
      for (int b = 0; b < 5 && all.size() < 255; ++b) {
        const Rgb c{uint8_t(r * 255 / 4), uint8_t(g * 255 / 4), uint8_t(b * 255 / 4)};
        const bool covered =
            std::any_of(all.begin(), all.end(), [&](const Rgb& e) { return Dist(e, c) < 2400; });
        if (!covered && !(c == kKeyColor) && !(c == kOutsideColor)) all.push_back(c);
      }
  for (int k = 1; all.size() < 255; ++k)  // any gap left: more greys
    all.push_back({uint8_t(k * 9 + 4), uint8_t(k * 9 + 4), uint8_t(k * 9 + 6)});
  std::copy(all.begin(), all.end(), FColors.begin());
  FColors[kKey] = kKeyColor;
}

uint8_t Palette::Nearest(Rgb c) const {
  const uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  if (auto it = FCache.find(key); it != FCache.end()) return it->second;
  int best = kBlack, bestDist = 1 << 30;
  for (int i = 0; i < 255; ++i) {
    if (i == kOutside) continue;
    const int d = Dist(FColors[size_t(i)], c);
    if (d < bestDist) bestDist = d, best = i;
  }
  FCache.emplace(key, uint8_t(best));
  return uint8_t(best);
}

std::string Palette::FileBytes() const {
  std::string bytes;
  for (const Rgb& c : FColors) {
    bytes.push_back(char(c.r));
    bytes.push_back(char(c.g));
    bytes.push_back(char(c.b));
    bytes.push_back(0);
  }
  return bytes;
}

const Palette& GamePalette() {
  static const Palette palette;
  return palette;
}

}  // namespace assetgen

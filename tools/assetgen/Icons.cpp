// The program's icons: the first car on a straight road tile of the game, cut to a rounded
// square, as PNGs at the desktop's usual sizes and as the pixels of the window's own icon.
#include "Icons.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace assetgen {

namespace {

constexpr int kStraightUpTile = 32 + 2;  // tile kind 3: the road runs from bottom to top
constexpr int kCarNoseUp = 0;            // the first car, heading up
constexpr int kCarInset = 10;            // where a car's 60 x 60 box sits in its tile
constexpr int kTileSide = 80;
constexpr int kCrop = 64;  // the icon shows the middle of the tile, the car at its full length
constexpr int kWindowIconSide = 64;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Paints palette pixels onto an ARGB surface at (x, y); the key colour stays transparent.
void PutPicture(cairo_surface_t* s, const Picture& p, int x0, int y0) {
  const Palette& pal = GamePalette();
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const uint8_t i = p.at(x, y);
      if (i == kKey) continue;
      const Rgb c = pal[i];
      auto* px = reinterpret_cast<uint32_t*>(data + (y0 + y) * stride) + (x0 + x);
      *px = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
  cairo_surface_mark_dirty(s);
}

// The tile with the car on it, at the game's own size.
cairo_surface_t* TileWithCar(const Sheet& sheet) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTileSide, kTileSide);
  PutPicture(s, *sheet.pics[kStraightUpTile], 0, 0);
  PutPicture(s, *sheet.pics[kCarNoseUp], kCarInset, kCarInset);
  return s;
}

// The icon at `side` pixels: the middle of the tile in a rounded square with a dark rim.
cairo_surface_t* Icon(cairo_surface_t* tile, int side) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(s);
  const double radius = side * 0.2, rim = std::max(1.0, side / 32.0);
  RoundRect(cr, rim / 2, rim / 2, side - rim, side - rim, radius);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  const double scale = double(side) / kCrop;
  cairo_scale(cr, scale, scale);
  const double margin = (kTileSide - kCrop) / 2.0;
  cairo_set_source_surface(cr, tile, -margin, -margin);
  cairo_pattern_set_filter(cairo_get_source(cr), scale < 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  SetRgb(cr, col::Outline);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

bool WritePng(cairo_surface_t* s, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return !ec && cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// One pixel of cairo's premultiplied ARGB as straight ARGB, as a window icon wants it.
uint32_t Straight(uint32_t premultiplied) {
  const uint32_t a = premultiplied >> 24;
  if (a == 0) return 0;
  auto channel = [&](int shift) {
    const uint32_t v = (premultiplied >> shift & 0xFF) * 255 / a;
    return std::min<uint32_t>(v, 255) << shift;
  };
  return a << 24 | channel(16) | channel(8) | channel(0);
}

// A C++ source holding the window icon's pixels, compiled into the program.
bool WriteWindowIconSource(cairo_surface_t* s, const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  out << "// Written by assetgen --icons: the window's icon, " << kWindowIconSide << " x "
      << kWindowIconSide << " pixels, straight ARGB.\n"
      << "#include \"platform/sdl/WindowIcon.h\"\n\nnamespace vortago {\n\n"
      << "const int kWindowIconSide = " << kWindowIconSide << ";\n"
      << "const uint32_t kWindowIconPixels[] = {\n";
  cairo_surface_flush(s);
  const uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  char word[16];
  for (int y = 0; y < kWindowIconSide; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < kWindowIconSide; ++x) {
      std::snprintf(word, sizeof word, "0x%08x,", Straight(row[x]));
      out << (x % 8 == 0 ? "    " : " ") << word << (x % 8 == 7 ? "\n" : "");
    }
  }
  out << "};\n\n}  // namespace vortago\n";
  return bool(out.flush());
}

}  // namespace

bool WriteIcons(const Sheet& sheet, const std::string& dir) {
  if (!sheet.pics[kStraightUpTile] || !sheet.pics[kCarNoseUp]) return false;
  cairo_surface_t* tile = TileWithCar(sheet);
  bool ok = true;
  for (int side : kSizes) {
    cairo_surface_t* icon = Icon(tile, side);
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    ok = ok && WritePng(icon, dir + "hicolor/" + size + "/apps/vortago.png");
    if (side == kWindowIconSide) ok = ok && WriteWindowIconSource(icon, dir + "WindowIconData.cpp");
    cairo_surface_destroy(icon);
  }
  cairo_surface_destroy(tile);
  return ok;
}

}  // namespace assetgen

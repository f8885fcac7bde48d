// The contact sheet: every picture at twice its size (the large ones at their own size) on a
// grid, with its number and name, for reviewing the art.
#include <cairo.h>

#include <algorithm>
#include <string>

#include "Catalogue.h"

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1500;
constexpr int kLabelHeight = 26;

int ZoomOf(const Picture& p) { return std::max(p.w, p.h) > 100 ? 1 : 2; }

// Copies a picture into the sheet surface at (x, y), transparent pixels as a light chequer.
void Blit(cairo_surface_t* s, const Picture& p, int x0, int y0, int zoom) {
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const Palette& pal = GamePalette();
  for (int y = 0; y < p.h * zoom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + (y0 + y) * stride);
    for (int x = 0; x < p.w * zoom; ++x) {
      const uint8_t i = p.at(x / zoom, y / zoom);
      const bool light = ((x / 4) + (y / 4)) % 2;
      const Rgb c = i == kKey ? (light ? Rgb{200, 200, 206} : Rgb{168, 168, 176}) : pal[i];
      row[x0 + x] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
  }
}

struct Slot {
  int n, x, y;
};

}  // namespace

bool WriteContactSheet(const Sheet& sheet, const std::string& path) {
  // Flow layout: left to right, wrapping at the sheet's width.
  std::vector<Slot> slots;
  int x = 8, y = 8, rowH = 0;
  for (int n = 0; n < kPictureCount; ++n) {
    const auto& p = sheet.pics[size_t(n)];
    const int z = p ? ZoomOf(*p) : 2;
    const int w = std::max(p ? p->w * z : 40, 110), h = (p ? p->h * z : 20) + kLabelHeight;
    if (x + w > kSheetWidth - 8) x = 8, y += rowH + 10, rowH = 0;
    slots.push_back({n, x, y});
    x += w + 10;
    rowH = std::max(rowH, h);
  }
  const int height = y + rowH + 8;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.20);
  cairo_paint(cr);
  cairo_surface_flush(s);
  for (const Slot& sl : slots)
    if (const auto& p = sheet.pics[size_t(sl.n)]) Blit(s, *p, sl.x, sl.y, ZoomOf(*p));
  cairo_surface_mark_dirty(s);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (const Slot& sl : slots) {
    const auto& p = sheet.pics[size_t(sl.n)];
    const int z = p ? ZoomOf(*p) : 2;
    const int top = sl.y + (p ? p->h * z : 20);
    const std::string label =
        std::to_string(sl.n) + " " + (p ? sheet.names[size_t(sl.n)] : "(empty)");
    const std::string size = p ? std::to_string(p->w) + "x" + std::to_string(p->h) : "";
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_move_to(cr, sl.x, top + 11);
    cairo_show_text(cr, label.c_str());
    cairo_set_source_rgb(cr, 0.65, 0.7, 0.75);
    cairo_move_to(cr, sl.x, top + 22);
    cairo_show_text(cr, size.c_str());
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace assetgen

// Writes the 8-bit surface as a PNG: each index through the surface's palette into a cairo RGB24
// image, optionally cut to the window's shape mask, saved with cairo's PNG writer.
#include <cairo.h>

#include <algorithm>

#include "platform/ShapeMask.h"
#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

// The surface's palette as cairo pixels (0x00RRGGBB); a grey ramp when it has none.
void PaletteToCairo(const TPaletteHandle& pal, uint32_t out[256]) {
  for (int i = 0; i < 256; ++i) {
    const uint32_t r = pal ? pal->Entries[i].Red : i;
    const uint32_t g = pal ? pal->Entries[i].Green : i;
    const uint32_t b = pal ? pal->Entries[i].Blue : i;
    out[i] = r << 16 | g << 8 | b;
  }
}

// The picture through its palette; with a mask, black where the mask is 0.
void CopyPixels(const TBitmap& bmp, int width, int height, const std::vector<uint8_t>* mask,
                cairo_surface_t* img) {
  uint32_t colors[256];
  PaletteToCairo(bmp.Palette(), colors);
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = bmp.ScanLine(y);
    const uint8_t* inside = mask ? mask->data() + size_t(y) * size_t(width) : nullptr;
    auto* dst = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) dst[x] = !inside || inside[x] ? colors[src[x]] : 0;
  }
  cairo_surface_mark_dirty(img);
}

}  // namespace

bool WritePng(const TDrawSurface& surface, int width, int height, const std::string& path,
              const std::vector<PlatformPoint>* shape, std::string& error) {
  const TBitmap& bmp = surface.Bitmap();
  width = std::min(width, bmp.Width());
  height = std::min(height, bmp.Height());
  if (width <= 0 || height <= 0 || bmp.BytesPerPixel() != 1) {
    error = "the surface has no 8-bit picture to write";
    return false;
  }
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(img));
    cairo_surface_destroy(img);
    return false;
  }
  // Shaped: the very mask the window is given, so the picture shows what the window shows.
  std::vector<uint8_t> mask;
  if (shape) mask = WindowShapeMask(*shape, width, height);
  CopyPixels(bmp, width, height, shape ? &mask : nullptr, img);
  const cairo_status_t st = cairo_surface_write_to_png(img, path.c_str());
  cairo_surface_destroy(img);
  if (st != CAIRO_STATUS_SUCCESS) {
    error = std::string(cairo_status_to_string(st)) + ": " + path;
    return false;
  }
  return true;
}

}  // namespace vortago::sim

// libFuzzer harness: load a sprite file, then draw every entry in every mode at a few positions.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "graphics/Sprites.h"

using namespace vortago;

namespace {

// Both surfaces outlive a run: each is set up on first use, while its height is still 0, and later
// inputs draw over the same pixels.
TDrawSurface& SurfaceOf(TPixelFormat f) {
  static TDrawSurface s8, s24;
  TDrawSurface& s = f == pf8bit ? s8 : s24;
  if (s.Height() == 0) {
    s.SetWidth(37);
    s.SetHeight(29);
    s.SetPixelFormat(f);
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  TSprite sheet;
  sheet.LoadFromFile(file);
  // On the 37 by 29 surface {36, 28} is the last pixel, {20, 27} leaves two rows, and 1 << 30 is
  // far outside yet fits an int.
  const int positions[][2] = {{0, 0}, {5, 3}, {36, 28}, {-3, 2}, {20, 27}, {1 << 30, -(1 << 30)}};
  for (int n = 0; n < sheet.Count(); ++n) {
    // Selecting by number keeps the loop independent of where SelectNext and SelectPrev left the
    // selection.
    sheet.Select(n);
    for (TPixelFormat f : {pf8bit, pf24bit})
      for (const auto& p : positions)
        for (TDrawMode mode = 0; mode < 8; ++mode) sheet.Draw(SurfaceOf(f), p[0], p[1], mode);
    sheet.HitTest(1, 1);
    sheet.SelectNext();
    sheet.SelectPrev();
    sheet.GetWidth();
  }
  std::ostringstream out;
  sheet.SaveToFile(out);
  return 0;
}

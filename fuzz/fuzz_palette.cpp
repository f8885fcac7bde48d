// libFuzzer harness: read a palette file of any length and use it on a surface.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "graphics/DrawSurf.h"

using namespace vortago;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  TDrawSurface s;
  s.SetWidth(8);
  s.SetHeight(2);
  s.SetPixelFormat(pf8bit);
  s.SetPalette(ReadPalette(file));
  const TPaletteEntry& e = s.GetPalette()->Entries[size % 256];
  if (e.Flags != 4) __builtin_trap();
  s.GetCanvas().Brush.Color = RGB(e.Red, e.Blue, e.Green);
  s.GetCanvas().FillRect({0, 0, 8, 2});
  return 0;
}

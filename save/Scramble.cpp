// The scrambler of the save file's lines: each byte is moved by an amount that depends on the key
// and the byte's place in the line.
#include <cmath>

#include "app/Unit1.h"
#include "save/SaveLines.h"

namespace vortago {

// |sin(0.15 n)| scaled to 0..11. Every byte a written line can hold lies in 32..254, so adding at
// most 11 never gives a line break (10, 13) or the text end mark (26); and n + k(n) rises
// strictly for n = 1..10, so no slot letter turns into another slot's under a wrong key.
int ShiftAmount(int n) { return int(std::nearbyint(std::fabs(std::sin(0.15 * n)) * 11.0)); }

// Every byte moved by its amount forwards (direction 1) or back (-1), wrapping round the byte.
static std::string Shifted(int key, const std::string& text, int direction) {
  std::string out = text;
  for (size_t p = 0; p < out.size(); ++p)
    out[p] = char(uint8_t(uint8_t(out[p]) + direction * ShiftAmount(key + int(p))));
  return out;
}

std::string TForm1::Shifr(int key, const std::string& text) { return Shifted(key, text, 1); }

std::string TForm1::ReShifr(int key, const std::string& text) { return Shifted(key, text, -1); }

}  // namespace vortago

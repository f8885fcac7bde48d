// Small helpers several topics use: padding, the turning sense, the folder of a path and rounding.
#include <cmath>
#include <cstdint>

#include "app/Unit1.h"

namespace vortago {

std::string TForm1::PADR(const std::string& s, int n, char c) {
  if (int(s.size()) >= n) return s;
  return s + std::string(size_t(n) - s.size(), c);
}

// The turning sense between two of the four headings: a difference of 3 is one step the other way.
int TForm1::Sign(int d) {
  if (d == 3)
    d = -3;
  else if (d == -3)
    d = 3;
  return d > 0 ? 1 : d < 0 ? -1 : 0;
}

std::string TForm1::PATH(const std::string& s) {
  const size_t cut = s.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : s.substr(0, cut + 1);
}

// The default rounding mode rounds to nearest with exact halves to the even neighbour. Values
// beyond the 32-bit range are clamped and NaN gives 0, so the conversion is always defined.
int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return int32_t(r);
}

}  // namespace vortago

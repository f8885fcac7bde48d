// Score rules: the rounding of credited points and the option that halves them.
#include <cmath>
#include <cstdint>

#include "game/Game.h"

namespace vortago {

// The default rounding mode rounds to nearest with exact halves to the even neighbour. Values
// beyond the 32-bit range are clamped and NaN gives 0, so the conversion is always defined.
int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return int32_t(r);
}

// Tiles may be turned when the option is 1; any other value is kept as it was stored.
void TGame::SetRotateOn(int32_t on) { RotateOn = on; }

}  // namespace vortago

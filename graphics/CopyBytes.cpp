// The row copy of the board tiles, built for wide and for plain moves.
#include "graphics/CopyBytes.h"

namespace vortago {

VORTAGO_WIDE_MOVES
void CopyTileRows(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch, int h) {
  for (int y = 0; y < h; ++y, dst += dstPitch, src += srcPitch) CopyFixed<kTileRowBytes>(dst, src);
}

}  // namespace vortago

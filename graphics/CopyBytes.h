// A byte copy that stays fast for the short and long runs of the blitters and the tile copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vortago {

namespace copy_detail {

// Fixed-size copies: the compiler makes each one a single load and store.
template <size_t N>
inline void CopyBlock(uint8_t* dst, const uint8_t* src) {
  std::memcpy(dst, src, N);
}

}  // namespace copy_detail

// Copies n bytes between buffers that do not overlap. A plain memcpy of a length the compiler
// knows to be small becomes `rep movs`, which costs the same 25-30 ns for 1 byte as for 200;
// here every length is a handful of block moves, the last block overlapping the one before.
inline void CopyBytes(uint8_t* dst, const uint8_t* src, size_t n) {
  using copy_detail::CopyBlock;
  if (n >= 16) {
    const size_t last = n - 16;
    for (size_t i = 0; i < last; i += 16) CopyBlock<16>(dst + i, src + i);
    CopyBlock<16>(dst + last, src + last);
  } else if (n >= 8) {
    CopyBlock<8>(dst, src);
    CopyBlock<8>(dst + n - 8, src + n - 8);
  } else if (n >= 4) {
    CopyBlock<4>(dst, src);
    CopyBlock<4>(dst + n - 4, src + n - 4);
  } else if (n >= 2) {
    CopyBlock<2>(dst, src);
    CopyBlock<2>(dst + n - 2, src + n - 2);
  } else if (n == 1) {
    dst[0] = src[0];
  }
}

}  // namespace vortago

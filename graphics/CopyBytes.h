// A byte copy that stays fast for the short and long runs of the blitters and the tile copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vortago {

// The tile-row copies are built twice, with 32-byte moves for processors that have them and with
// 16-byte ones for the rest; which one runs is chosen once, when the program is loaded.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORTAGO_WIDE_MOVES __attribute__((target_clones("avx", "default")))
#else
#define VORTAGO_WIDE_MOVES
#endif

namespace copy_detail {

// Fixed-size copies: the compiler makes each one a single load and store.
template <size_t N>
inline void CopyBlock(uint8_t* dst, const uint8_t* src) {
  std::memcpy(dst, src, N);
}

// N bytes through a vector register of that size: one move where the processor has such
// registers, two of half the size where it does not (a plain memcpy stays at 16 bytes).
template <size_t N>
inline void CopyVector(uint8_t* dst, const uint8_t* src) {
  typedef uint8_t Vector __attribute__((vector_size(N)));
  Vector v;
  __builtin_memcpy(&v, src, N);
  __builtin_memcpy(dst, &v, N);
}

// The blocks 0, 1, ... of 32 bytes, each its own move.
template <size_t... I>
inline void CopyBlocks(uint8_t* dst, const uint8_t* src, std::index_sequence<I...>) {
  (CopyVector<32>(dst + I * 32, src + I * 32), ...);
}

}  // namespace copy_detail

// Copies n bytes between buffers that do not overlap. A plain memcpy of a length the compiler
// knows to be small becomes `rep movs`, which costs the same 25-30 ns for 1 byte as for 200;
// here every length is a handful of block moves, the last block overlapping the one before.
inline void CopyBytes(uint8_t* dst, const uint8_t* src, size_t n) {
  using copy_detail::CopyBlock;
  // Two tests reach any length: the edges of pictures are runs of one or two pixels, so the
  // short ones are not kept waiting behind the tests for long ones.
  if (n < 4) {
    if (n >= 2) {
      CopyBlock<2>(dst, src);
      CopyBlock<2>(dst + n - 2, src + n - 2);
    } else if (n == 1) {
      dst[0] = src[0];
    }
  } else if (n < 16) {
    if (n >= 8) {
      CopyBlock<8>(dst, src);
      CopyBlock<8>(dst + n - 8, src + n - 8);
    } else {
      CopyBlock<4>(dst, src);
      CopyBlock<4>(dst + n - 4, src + n - 4);
    }
  } else {
    const size_t last = n - 16;
    for (size_t i = 0; i < last; i += 16) CopyBlock<16>(dst + i, src + i);
    CopyBlock<16>(dst + last, src + last);
  }
}

// Copies N bytes, N known when compiling and at least 32: whole 32-byte blocks and one last
// block of 32 or 16 bytes, overlapping, with no loop or length test left.
template <size_t N>
inline void CopyFixed(uint8_t* dst, const uint8_t* src) {
  static_assert(N >= 32);
  copy_detail::CopyBlocks(dst, src, std::make_index_sequence<N / 32>{});
  if constexpr (N % 32 > 16) {
    copy_detail::CopyVector<32>(dst + N - 32, src + N - 32);
  } else if constexpr (N % 32 != 0) {
    copy_detail::CopyVector<16>(dst + N - 16, src + N - 16);
  }
}

// The width of a board tile's row in bytes: tiles are drawn far more than anything else, so
// their rows get a copy of that fixed length.
constexpr size_t kTileRowBytes = 80;

// Copies a row of n bytes, or of Fixed bytes when Fixed is not 0 (then n must equal it).
template <size_t Fixed>
inline void CopyRow(uint8_t* dst, const uint8_t* src, size_t n) {
  if constexpr (Fixed != 0)
    CopyFixed<Fixed>(dst, src);
  else
    CopyBytes(dst, src, n);
}

// Copies h rows of kTileRowBytes, stepping dstPitch and srcPitch bytes from row to row.
void CopyTileRows(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch, int h);

// Copies h rows of n bytes, stepping dstPitch and srcPitch bytes from row to row.
inline void CopyRows(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch,
                     size_t n, int h) {
  if (n == kTileRowBytes) return CopyTileRows(dst, dstPitch, src, srcPitch, h);
  for (int y = 0; y < h; ++y, dst += dstPitch, src += srcPitch) CopyBytes(dst, src, n);
}

}  // namespace vortago

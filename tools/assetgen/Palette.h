// The game's 256-colour palette: the named colours at fixed indices, ramps for the art, and the
// nearest-colour mapping that turns drawn pixels into palette indices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace assetgen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Fixed entries. kKey is never drawn by any picture (it marks transparency while cutting);
// kOutside is the colour of everything that lies outside the window's outline.
enum : uint8_t {
  kBlack = 0,
  kWhite = 1,
  kSilver = 2,
  kGrey128 = 3,
  kGrey65 = 4,
  kRed = 5,
  kYellow = 6,
  kCyan = 7,
  kTileA = 8,  // text colour of panels and the status line: pixel (0, 0) of the plain tile
  kTileB = 9,  // text shadow: pixel (48, 23) of the plain tile
  kOutside = 10,
  kKey = 255,
};

constexpr Rgb kTileAColor{236, 228, 164};
constexpr Rgb kTileBColor{6, 12, 6};
constexpr Rgb kOutsideColor{26, 10, 34};
constexpr Rgb kKeyColor{255, 0, 255};

class Palette {
 public:
  Palette();
  const std::array<Rgb, 256>& Colors() const { return FColors; }
  const Rgb& operator[](int i) const { return FColors[size_t(i)]; }
  // Nearest entry for an opaque colour; never kKey nor kOutside.
  uint8_t Nearest(Rgb c) const;
  // The 1024 bytes of kelvo.pal: red, green, blue, 0 per entry.
  std::string FileBytes() const;

 private:
  std::array<Rgb, 256> FColors{};
  mutable std::unordered_map<uint32_t, uint8_t> FCache;
};

const Palette& GamePalette();

}  // namespace assetgen

// The Windows-1251 code page: game texts to Unicode and UTF-8, and UTF-8 source literals back.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/Bitmap.h"

namespace vortago {

namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order. 0x98 is unassigned
// and passes through as U+0098.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t ByteToUnicode(uint8_t b) {
  if (b < 0x80) return b;
  if (b < 0xC0) return kHigh[b - 0x80];
  return char32_t(0x0410 + (b - 0xC0));
}

char UnicodeToByte(char32_t u) {
  if (u < 0x80) return char(u);
  if (u >= 0x0410 && u <= 0x044F) return char(0xC0 + (u - 0x0410));
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return char(0x80 + i);
  return '?';
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

// Decodes one UTF-8 character at s[i], advancing i; a malformed sequence yields U+FFFD for one
// byte.
char32_t NextUtf8(const std::string& s, size_t& i) {
  const auto lead = uint8_t(s[i++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (lead >= 0xF8) extra = -1;
  if (extra < 0 || i + size_t(extra) > s.size()) return 0xFFFD;
  char32_t u = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto c = uint8_t(s[i + size_t(k)]);
    if ((c & 0xC0) != 0x80) return 0xFFFD;
    u = (u << 6) | (c & 0x3F);
  }
  i += size_t(extra);
  return u;
}

}  // namespace

std::u32string Cp1251ToUnicode(const std::string& text1251) {
  std::u32string out;
  out.reserve(text1251.size());
  for (char c : text1251) out += ByteToUnicode(uint8_t(c));
  return out;
}

std::string Cp1251ToUtf8(const std::string& text1251) {
  std::string out;
  out.reserve(text1251.size() * 2);
  for (char c : text1251) AppendUtf8(out, ByteToUnicode(uint8_t(c)));
  return out;
}

std::string Utf8ToCp1251(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += UnicodeToByte(NextUtf8(utf8, i));
  return out;
}

}  // namespace vortago

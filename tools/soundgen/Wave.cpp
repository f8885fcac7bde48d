// RIFF WAVE writer for 8-bit mono PCM.
#include "Wave.h"

#include <string>

namespace soundgen {

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> WaveFile(const std::vector<uint8_t>& samples, int rate) {
  const uint32_t dataSize = uint32_t(samples.size());
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  Put32(b, 4 + 8 + 16 + 8 + dataSize + (dataSize & 1));
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);               // PCM
  Put16(b, 1);               // mono
  Put32(b, uint32_t(rate));  // samples per second
  Put32(b, uint32_t(rate));  // bytes per second
  Put16(b, 1);               // block align
  Put16(b, 8);               // bits per sample
  PutTag(b, "data");
  Put32(b, dataSize);
  b.insert(b.end(), samples.begin(), samples.end());
  if (dataSize & 1) b.push_back(128);  // chunks are padded to an even size
  return b;
}

}  // namespace soundgen

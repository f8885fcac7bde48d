// wavecheck: how a rendered piece sounds in figures: length, peak, clipped samples, loudness, the
// longest quiet stretch (50 ms windows below -50 dBFS) before the music ends, and the quiet tail
// after it (the synthesizer renders on while its last voices die away).
// Usage: wavecheck <file.wav> [max quiet seconds]; exits 1 when the file clips or the music stays
// quiet for longer than allowed (2 s unless given).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
};

uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

// 16-bit PCM from a RIFF WAVE file; false for anything else.
bool ReadWave(const char* path, Pcm& pcm) {
  std::ifstream f(path, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return false;
  bool format = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    const std::size_t size = Le(b, at + 4, 4), body = at + 8;
    if (body + size > b.size()) return false;
    if (id == "fmt " && size >= 16) {
      pcm.channels = int(Le(b, body + 2, 2));
      pcm.rate = int(Le(b, body + 4, 4));
      format = Le(b, body, 2) == 1 && Le(b, body + 14, 2) == 16 && pcm.channels > 0;
    } else if (id == "data" && format) {
      for (std::size_t i = body; i + 1 < body + size; i += 2)
        pcm.samples.push_back(int16_t(Le(b, i, 2)));
      return pcm.rate > 0;
    }
    at = body + size + (size & 1);
  }
  return false;
}

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: wavecheck <file.wav> [max quiet seconds]\n");
    return 2;
  }
  const double allowedQuiet = argc == 3 ? std::atof(argv[2]) : 2.0;
  Pcm pcm;
  if (!ReadWave(argv[1], pcm)) {
    std::fprintf(stderr, "wavecheck: %s is not 16-bit PCM WAVE\n", argv[1]);
    return 2;
  }
  const std::size_t window = std::size_t(pcm.rate / 20) * std::size_t(pcm.channels);
  long clipped = 0;
  int peak = 0;
  double sum = 0, quiet = 0, longestQuiet = 0, longestAt = 0, now = 0;
  for (std::size_t start = 0; start < pcm.samples.size(); start += window) {
    const std::size_t end = std::min(start + window, pcm.samples.size());
    double windowSum = 0;
    for (std::size_t i = start; i < end; ++i) {
      const int s = pcm.samples[i];
      peak = std::max(peak, std::abs(s));
      clipped += s >= 32767 || s <= -32768;
      windowSum += double(s) * s;
    }
    sum += windowSum;
    const double rms = std::sqrt(windowSum / double(end - start)) / 32768.0;
    const double length = double(end - start) / pcm.channels / pcm.rate;
    now += length;
    if (Db(rms) >= -50) {
      if (quiet > longestQuiet) longestQuiet = quiet, longestAt = now - length - quiet;
      quiet = 0;
    } else {
      quiet += length;
    }
  }
  const double seconds = double(pcm.samples.size()) / pcm.channels / pcm.rate;
  const double rms =
      std::sqrt(sum / double(std::max<std::size_t>(pcm.samples.size(), 1))) / 32768.0;
  std::printf(
      "seconds=%.1f peak_db=%.1f rms_db=%.1f clipped=%ld longest_quiet_s=%.2f at_s=%.1f "
      "tail_s=%.1f\n",
      seconds, Db(peak / 32768.0), Db(rms), clipped, longestQuiet, longestAt, quiet);
  return clipped == 0 && longestQuiet <= allowedQuiet ? 0 : 1;
}

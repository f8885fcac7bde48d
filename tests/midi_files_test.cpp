// The generated background music, read back by a MIDI reader of the test's own: the header, every
// track's length and end, only General MIDI channels and programs, notes that start and stop, a
// tempo track, and a playing time of one to two minutes. Two runs of the generator write the same
// bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/FileUtil.h"
#include "tests/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using vortago::test::ReadAll;

// What the reader learnt from one file; `error` is empty when the file is sound.
struct MidiSummary {
  std::string error;
  int format = -1;
  int tracks = 0;
  int division = 0;
  double seconds = 0;
  std::set<int> channels;       // channels with notes, 0-based
  std::map<int, int> programs;  // channel -> program chosen
  int notes = 0;
  bool tempoTrackHasNotes = false;
};

class Reader {
 public:
  explicit Reader(std::string bytes) : FBytes(std::move(bytes)) {}

  MidiSummary Read() {
    MidiSummary s;
    if (!Header(s)) return s;
    std::vector<std::pair<long, double>> tempos;  // tick -> microseconds a beat
    long lastTick = 0;
    for (int t = 0; t < s.tracks && s.error.empty(); ++t)
      lastTick = std::max(lastTick, Track(s, t, tempos));
    if (s.error.empty() && FAt != FBytes.size()) s.error = "bytes after the last track";
    s.seconds = Seconds(lastTick, s.division, tempos);
    return s;
  }

 private:
  uint32_t Byte() { return FAt < FEnd ? uint8_t(FBytes[FAt++]) : (FBad = true, 0u); }
  uint32_t BigEndian(int n) {
    uint32_t v = 0;
    while (n-- > 0) v = v << 8 | Byte();
    return v;
  }
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t b = Byte();
      v = v << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    FBad = true;  // longer than the format's four bytes
    return v;
  }

  bool Header(MidiSummary& s) {
    FEnd = FBytes.size();
    if (FBytes.compare(0, 4, "MThd") != 0) return s.error = "no MThd", false;
    FAt = 4;
    if (BigEndian(4) != 6) return s.error = "header length is not 6", false;
    s.format = int(BigEndian(2));
    s.tracks = int(BigEndian(2));
    s.division = int(BigEndian(2));
    if (FBad || s.division <= 0 || (s.division & 0x8000)) return s.error = "bad division", false;
    return true;
  }

  // Reads track `t`; returns the tick of its end-of-track event.
  long Track(MidiSummary& s, int t, std::vector<std::pair<long, double>>& tempos) {
    FEnd = FBytes.size();
    if (FBytes.compare(FAt, 4, "MTrk") != 0) return s.error = "no MTrk", 0;
    FAt += 4;
    const uint32_t length = BigEndian(4);
    if (FBad || FAt + length > FBytes.size()) return s.error = "track longer than the file", 0;
    FEnd = FAt + length;
    long tick = 0;
    uint32_t status = 0;
    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> open notes
    while (!FBad) {
      if (FAt >= FEnd) return s.error = "track without end-of-track", tick;
      tick += VarLen();
      const uint32_t b = Byte();
      uint32_t d1 = b;  // a channel event's first data byte
      if (b & 0x80) {
        status = b;
        if (status < 0xF0) d1 = Byte();
      } else if (status == 0 || status >= 0xF0) {
        return s.error = "data byte without status", tick;
      }
      if (status == 0xFF) {
        const uint32_t type = Byte(), len = VarLen();
        if (FAt + len > FEnd) return s.error = "meta event past the track's end", tick;
        if (type == 0x51 && len == 3) {
          if (t != 0) s.error = "tempo outside the tempo track";
          tempos.push_back({tick, double(BigEndian(3))});
        } else if (type == 0x2F) {
          if (len != 0 || FAt != FEnd) s.error = "end-of-track is not the track's last event";
          if (!sounding.empty()) s.error = "notes still sounding at the end of a track";
          return tick;
        } else {
          FAt += len;
        }
        status = 0;  // a meta event ends running status
        continue;
      }
      if (status == 0xF0 || status == 0xF7) return s.error = "sysex in a game's tune", tick;
      const int kind = int(status >> 4), channel = int(status & 0x0F);
      const uint32_t d2 = kind == 0xC || kind == 0xD ? 0 : Byte();
      if (d1 > 127 || d2 > 127) return s.error = "data byte over 127", tick;
      if (t == 0) s.tempoTrackHasNotes = true;
      if (kind == 0x9 && d2 > 0) {
        ++sounding[{channel, int(d1)}];
        s.channels.insert(channel);
        ++s.notes;
      } else if (kind == 0x8 || kind == 0x9) {
        auto it = sounding.find({channel, int(d1)});
        if (it == sounding.end()) return s.error = "note-off without a note", tick;
        if (--it->second == 0) sounding.erase(it);
      } else if (kind == 0xC) {
        s.programs[channel] = int(d1);
      }
    }
    s.error = "event cut off by the track's end";
    return tick;
  }

  static double Seconds(long end, int division, std::vector<std::pair<long, double>> tempos) {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double seconds = 0, us = 500000;  // 120 beats a minute until told otherwise
    long at = 0;
    for (const auto& [tick, tempo] : tempos) {
      if (tick > end) break;
      seconds += double(tick - at) / division * us / 1e6;
      at = tick, us = tempo;
    }
    return seconds + double(end - at) / division * us / 1e6;
  }

  std::string FBytes;
  std::size_t FAt = 0, FEnd = 0;
  bool FBad = false;
};

std::vector<fs::path> GeneratedPieces(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".mid") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(GeneratedMusic, EveryPieceIsASoundGeneralMidiFileOfOneToTwoMinutes) {
  const std::vector<fs::path> pieces = GeneratedPieces(VORTAGO_PROGRAM_DIR);
  ASSERT_GE(pieces.size(), 4u);
  for (const fs::path& p : pieces) {
    SCOPED_TRACE(p.filename().string());
    const MidiSummary s = Reader(ReadAll(p.string())).Read();
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.format, 1);
    EXPECT_EQ(s.tracks, 5);  // tempo, melody, chords, bass, drums
    EXPECT_FALSE(s.tempoTrackHasNotes);
    EXPECT_GE(s.seconds, 60.0);
    EXPECT_LE(s.seconds, 120.0);
    EXPECT_GT(s.notes, 500);
    EXPECT_EQ(s.channels, (std::set<int>{0, 1, 2, 9}));  // the drums on channel 10
    for (auto [channel, program] : s.programs) EXPECT_LE(program, 127) << channel;
    EXPECT_EQ(s.programs.count(0) + s.programs.count(1) + s.programs.count(2), 3u);
  }
}

// The reader itself refuses what it must: a damaged file must not pass for a sound one.
TEST(GeneratedMusic, TheReaderRefusesDamagedFiles) {
  const std::string good = ReadAll(GeneratedPieces(VORTAGO_PROGRAM_DIR).at(0).string());
  ASSERT_EQ(Reader(good).Read().error, "");
  const std::string cut = good.substr(0, good.size() - 1);  // no end-of-track on the last track
  std::string longer = good;
  longer[14 + 7] = char(uint8_t(longer[14 + 7]) + 1);  // the first track claims one byte more
  const std::string extra = good + "x";
  for (const std::string& bad : {cut, longer, extra, std::string("MThd")})
    EXPECT_NE(Reader(bad).Read().error, "");
}

TEST(GeneratedMusic, TwoRunsWriteTheSameBytesAsTheBuild) {
  vortago::test::TempDir a, b;
  for (const auto* dir : {&a, &b}) {
    const std::string command = std::string(VORTAGO_MUSICGEN) + " " + dir->str();
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  const std::vector<fs::path> built = GeneratedPieces(VORTAGO_PROGRAM_DIR);
  ASSERT_EQ(GeneratedPieces(a.path).size(), built.size());
  for (const fs::path& p : built) {
    const std::string name = p.filename().string();
    EXPECT_EQ(ReadAll(a.str() + name), ReadAll(b.str() + name)) << name;
    EXPECT_EQ(ReadAll(a.str() + name), ReadAll(p.string())) << name;
  }
}

}  // namespace

// The music synthesiser on its own, as the audio thread drives it: a piece sounds, ends once and
// then leaves the mixer's block alone; a stop silences it at once; a file the player cannot read
// ends within a few blocks; the soundfont cut down to a piece's instruments plays it sample for
// sample as the whole soundfont does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/FluidMusic.h"
#include "platform/sdl/SoundFontSubset.h"
#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using vortago::FluidMusic;
using Block = FluidMusic::Block;

namespace {

constexpr int kRate = 22050;
constexpr int kFrames = 512;
constexpr int16_t kUntouched = 0x5A5A;

std::vector<std::string> SoundFont() {
  for (const char* path :
       {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::exists(path)) return {path};
  return {};
}

// One block of `channels` channels, filled with a mark the synthesiser must overwrite or leave.
struct Output {
  explicit Output(int n) : channels(n), samples(size_t(kFrames * n)) {}
  Block Render(FluidMusic& music) {
    std::fill(samples.begin(), samples.end(), kUntouched);
    return music.Render(samples.data(), kFrames, channels);
  }
  bool Untouched() const {
    return std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == kUntouched; });
  }
  // Some sample of the channel is louder than the synthesiser's dither and is not the mark.
  bool Sounds(int channel) const {
    for (size_t i = size_t(channel); i < samples.size(); i += size_t(channels))
      if (std::abs(samples[i]) > 16 && samples[i] != kUntouched) return true;
    return false;
  }
  int channels;
  std::vector<int16_t> samples;
};

class FluidMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(SoundFont().empty()) << "no General MIDI soundfont";
    ASSERT_TRUE(music.Start(kRate, SoundFont()));
  }
  // Blocks until the piece ends (at most `limit`), noting whether `channel` ever sounded.
  int BlocksToEnd(Output& out, int limit, int channel, bool& sounded) {
    for (int n = 1; n <= limit; ++n) {
      const Block b = out.Render(music);
      sounded = sounded || out.Sounds(channel);
      if (b == Block::Ended) return n;
      EXPECT_EQ(b, Block::Played) << "block " << n;
    }
    return -1;
  }
  FluidMusic music;
};

TEST_F(FluidMusicTest, APieceSoundsEndsOnceAndThenLeavesTheBlockAlone) {
  for (int channels : {2, 1, 6}) {
    SCOPED_TRACE(std::to_string(channels) + " channels");
    Output out(channels);
    music.Open(vortago::test::TinyMidi());
    EXPECT_EQ(out.Render(music), Block::Silent);  // opened, not yet playing
    EXPECT_TRUE(out.Untouched());
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(music.Playing());
    bool left = false, right = false;
    // A quarter-second note with its release: well under 10 s.
    const int blocks = BlocksToEnd(out, 10 * kRate / kFrames, 0, left);
    EXPECT_GT(blocks, 0);
    EXPECT_TRUE(left);
    EXPECT_FALSE(music.Playing());
    EXPECT_EQ(out.Render(music), Block::Silent);
    EXPECT_TRUE(out.Untouched());
    // Played again, it starts from its beginning; the second side and only it is written too.
    ASSERT_TRUE(music.Play());
    const int again = BlocksToEnd(out, 10 * kRate / kFrames, channels > 1 ? 1 : 0, right);
    EXPECT_EQ(again, blocks);
    EXPECT_TRUE(right);
    if (channels > 2) {
      EXPECT_EQ(out.samples[2], kUntouched);
    }
  }
}

// A piece cut short leaves its controllers behind in the synthesiser; the next starts afresh.
TEST_F(FluidMusicTest, APieceStartsOnDefaultsWhateverTheLastOneSet) {
  std::string muted = vortago::test::TinyMidi();
  muted.insert(22, std::string("\x00\xB0\x07\x00", 4));  // channel 1's volume to 0 first
  muted[21] = char(15 + 4);                              // the track's new length
  Output out(2);
  music.Open(muted);
  ASSERT_TRUE(music.Play());
  ASSERT_EQ(out.Render(music), Block::Played);
  EXPECT_FALSE(out.Sounds(0));
  music.Open(vortago::test::TinyMidi());  // stops the muted one before its end
  ASSERT_TRUE(music.Play());
  ASSERT_EQ(out.Render(music), Block::Played);
  EXPECT_TRUE(out.Sounds(0));
}

TEST_F(FluidMusicTest, AStopSilencesThePieceAtOnce) {
  Output out(2);
  music.Open(vortago::test::TinyMidi());
  ASSERT_TRUE(music.Play());
  ASSERT_EQ(out.Render(music), Block::Played);
  EXPECT_TRUE(out.Sounds(0));
  music.Stop();
  EXPECT_FALSE(music.Playing());
  EXPECT_EQ(out.Render(music), Block::Silent);
  EXPECT_TRUE(out.Untouched());
}

TEST_F(FluidMusicTest, AFileThePlayerCannotReadEndsWithinAFewBlocks) {
  std::string smpte = vortago::test::TinyMidi();
  smpte[12] = char(0xE7);  // SMPTE timing, which FluidSynth does not play
  smpte[13] = 40;
  Output out(2);
  for (const std::string& bytes : {smpte, std::string("MThd junk")}) {
    music.Open(bytes);
    ASSERT_TRUE(music.Play());
    bool sounded = false;
    EXPECT_GT(BlocksToEnd(out, 4, 0, sounded), 0);
    EXPECT_FALSE(sounded);
  }
  music.Open("");
  EXPECT_FALSE(music.Play());  // nothing to play
}

// A piece that changes instruments as it goes: programs on two channels, a bank select to a bank
// the soundfont may not have, and the drum channel switching kits.
std::string ChangingInstruments() {
  const unsigned char events[] = {
      0x00, 0xC1, 48, 0x00, 0x91, 60,   90,   0x00, 0x99, 36,   100,  // strings, a kick
      0x30, 0x81, 60, 0,    0x00, 0xB2, 0x00, 8,                      // bank 8 on channel 3
      0x00, 0xC2, 4,  0x00, 0x92, 64,   90,   0x00, 0xC9, 8,          // e-piano; room kit
      0x00, 0x99, 38, 100,  0x30, 0x82, 64,   0,    0x00, 0xC1, 81,   // a snare; saw lead
      0x00, 0x91, 67, 90,   0x60, 0x81, 67,   0,    0x00, 0xFF, 0x2F, 0x00};
  std::string track(reinterpret_cast<const char*>(events), sizeof events);
  std::string midi("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
  for (int shift = 24; shift >= 0; shift -= 8) midi += char(track.size() >> shift & 0xFF);
  return midi + track;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FluidSynth builds tables for every zone it loads; a piece loads the presets of its own
// programs only, and must sound exactly as with the whole soundfont loaded.
TEST(FluidMusic, TheCutDownSoundFontPlaysEveryPieceAsTheWholeOneDoes) {
  ASSERT_FALSE(SoundFont().empty()) << "no General MIDI soundfont";
  std::vector<std::pair<std::string, std::string>> pieces = {
      {"changing instruments", ChangingInstruments()}, {"tiny", vortago::test::TinyMidi()}};
  for (const auto& entry : std::filesystem::directory_iterator(VORTAGO_RUN_DIR))
    if (entry.path().extension() == ".mid")
      pieces.emplace_back(entry.path().filename().string(), ReadAll(entry.path()));
  ASSERT_GE(pieces.size(), 3u) << "the build's music is missing";
  FluidMusic whole, cut;
  ASSERT_TRUE(whole.Start(kRate, SoundFont(), true));
  ASSERT_TRUE(cut.Start(kRate, SoundFont()));
  for (const auto& [name, midi] : pieces) {  // one after another, as the game plays them
    SCOPED_TRACE(name);
    whole.Open(midi);
    cut.Open(midi);
    ASSERT_TRUE(whole.Play());
    ASSERT_TRUE(cut.Play());
    Output a(2), b(2);
    bool sounded = false;
    for (int n = 0; n < 20 * kRate / kFrames; ++n) {  // the first 20 s
      const Block ba = a.Render(whole), bb = b.Render(cut);
      ASSERT_EQ(ba, bb) << "block " << n;
      ASSERT_EQ(a.samples, b.samples) << "block " << n;
      sounded = sounded || a.Sounds(0);
      if (ba == Block::Ended) break;
    }
    EXPECT_TRUE(sounded);
  }
}

int Threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// A soundfont unloaded while voices still hold its samples waits for them on a thread of its own
// (a FluidSynth timer); piece after piece, none may be left waiting.
TEST_F(FluidMusicTest, PieceAfterPieceLeavesNoSoundFontWaiting) {
  const std::string pieces[] = {ChangingInstruments(), vortago::test::TinyMidi()};
  Output out(2);
  const int threads = Threads();
  for (int n = 0; n < 6; ++n) {
    music.Open(pieces[n % 2]);  // each with instruments of its own
    ASSERT_TRUE(music.Play());
    ASSERT_EQ(out.Render(music), Block::Played);  // sounding when the next one comes
  }
  EXPECT_EQ(Threads(), threads);
}

TEST(FluidMusic, OnlyAnUncompressedSoundFontIsCut) {
  vortago::test::TempDir dir;
  std::ofstream(dir.path / "not.sf2") << "RIFF\x04\0\0\0sfbk";
  EXPECT_FALSE(vortago::SoundFontSubset((dir.path / "not.sf2").string()).Valid());
  EXPECT_FALSE(vortago::SoundFontSubset((dir.path / "none.sf2").string()).Valid());
  ASSERT_FALSE(SoundFont().empty()) << "no General MIDI soundfont";
  EXPECT_TRUE(vortago::SoundFontSubset(SoundFont()[0]).Valid());
  // The same marked as version 3, whose samples are compressed: loaded whole, never cut.
  std::string sf3 = ReadAll(SoundFont()[0]);
  const size_t ifil = sf3.find("ifil");
  ASSERT_NE(ifil, std::string::npos);
  sf3[ifil + 8] = 3;
  std::ofstream(dir.path / "v3.sf3", std::ios::binary) << sf3;
  EXPECT_FALSE(vortago::SoundFontSubset((dir.path / "v3.sf3").string()).Valid());
}

TEST(FluidMusic, WithoutAReadableSoundFontItDoesNotStart) {
  FluidMusic music;
  EXPECT_FALSE(music.Start(kRate, {"/nonexistent/none.sf2"}));
  EXPECT_FALSE(music.Start(kRate, SoundFont()));  // the first answer holds
  music.Open(vortago::test::TinyMidi());
  EXPECT_FALSE(music.Play());
  int16_t block[2 * kFrames] = {};
  EXPECT_EQ(music.Render(block, kFrames, 2), Block::Silent);
}

}  // namespace

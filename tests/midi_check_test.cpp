// The look inside a MIDI file: what the player would stop at once is told from real music.
#include <gtest/gtest.h>

#include <vector>

#include "sound/MidiCheck.h"
#include "tests/MidiFiles.h"

using vortago::MidiHasNotes;
using vortago::test::TinyMidi;

namespace {

// Bytes written as numbers.
std::string B(std::initializer_list<int> bytes) {
  // Appending byte by byte keeps zero bytes, at which a plain string literal would end, and the
  // int list takes values above 127.
  std::string out;
  for (int b : bytes) out += char(b);
  return out;
}

std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A file of format 1 with the given tracks, each wrapped in its chunk.
std::string MidiOf(std::initializer_list<std::string> tracks, uint16_t count = 0,
                   uint16_t division = 96) {
  // A count of 0 means the real number of tracks; any other value lets the header announce tracks
  // that are not there.
  const int n = count ? count : int(tracks.size());
  std::string out = "MThd" + Be32(6) + B({0, 1, n >> 8, n & 0xFF, division >> 8, division & 0xFF});
  for (const std::string& t : tracks) out += "MTrk" + Be32(uint32_t(t.size())) + t;
  return out;
}

const std::string kEnd = B({0, 0xFF, 0x2F, 0});                      // end of track
// The second delta, 0x30, is 48 ticks: half a beat at the default division of 96.
const std::string kNote = B({0, 0x90, 60, 100, 0x30, 0x80, 60, 0});  // a note on and off

TEST(MidiCheck, TellsMusicFromWhatWouldStopAtOnce) {
  const std::string tiny = TinyMidi();
  const int size = int(tiny.size());  // RIFF sizes are little-endian
  // The RIFF size stays 0, so the check may not depend on it. The data size fills only the lowest
  // byte, which holds while the piece is under 256 bytes.
  const std::string rmid = "RIFF" + B({0, 0, 0, 0}) + "RMID" + "data" + B({size, 0, 0, 0}) + tiny;
  struct Case {
    const char* what;
    std::string bytes;
    bool music;
  };
  // A note counts only with a velocity above 0, since 0x90 with velocity 0 is a note-off. Reading
  // stops at the first broken event and keeps what it found: text length 0x40 claims 64 bytes the
  // track lacks, which is harmless after a note but hides one behind it. System exclusive data
  // (0xF0) is skipped by its length, whereas 0xF1 has no place in a file. A delta time has at most
  // four bytes.
  const Case cases[] = {
      {"one note", tiny, true},
      {"in a RIFF wrapper", rmid, true},
      {"running status", MidiOf({B({0, 0x90, 60, 100, 0x10, 64, 100, 0x10, 60, 0}) + kEnd}), true},
      {"tempo and text first",
       MidiOf({B({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xF0, 2, 0x7E, 0xF7}) + kNote + kEnd}), true},
      {"a foreign chunk between the tracks",
       MidiOf({kEnd}, 2) + "XFIH" + Be32(2) + "ab" + "MTrk" + Be32(uint32_t(kNote.size() + 4)) +
           kNote + kEnd,
       true},
      {"no end-of-track mark", MidiOf({kNote}), true},
      {"notes only in the second track", MidiOf({kEnd, kNote + kEnd}), true},
      {"empty", "", false},
      {"the header alone", "MThd", false},
      {"random bytes", "\x13\x37garbage\xff\x00\x01", false},
      {"only silent notes", MidiOf({B({0, 0x90, 60, 0}) + kEnd}), false},
      {"no tracks at all", MidiOf({}, 0), false},
      {"a second track announced but missing", MidiOf({kNote + kEnd}, 2), true},
      {"cut short after its first note", TinyMidi().substr(0, 30), true},
      {"cut short before its first note", TinyMidi().substr(0, 28), false},
      {"no timing", MidiOf({kNote + kEnd}, 0, 0), false},
      {"data bytes before any status", MidiOf({B({0, 60, 100}) + kEnd}), false},
      {"a system message in a track", MidiOf({B({0, 0xF1, 0}) + kNote + kEnd}), false},
      {"a broken event after a note", MidiOf({kNote + B({0, 0xFF, 1, 0x40})}), true},
      {"a broken event before any note", MidiOf({B({0, 0xFF, 1, 0x40}) + kNote}), false},
      {"a delta time of five bytes", MidiOf({B({0x81, 0x81, 0x81, 0x81, 1, 0x90, 60, 100}) + kEnd}),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(MidiHasNotes(c.bytes), c.music) << c.what;
}

// The instruments the synthesiser loads for a piece: every program chosen, in every track.
TEST(MidiCheck, ListsTheProgramsAFileChooses) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> programs;
  };
  // Programs are collected, not replaced: in the running status case 81 and then 33 are chosen on
  // one channel, and both count. A program change has a single data byte, so 0x10, 33 is a delta
  // and the next program. Channel 0xC9 counts like the others, even without notes, and a file that
  // chooses nothing gives an empty set, not program 0.
  const Case cases[] = {
      {"one program", TinyMidi(), {0}},
      {"two channels, two tracks",
       MidiOf({B({0, 0xC1, 48}) + kNote + kEnd, B({0, 0xC9, 8}) + kEnd}),
       {8, 48}},
      {"running status, after a note",
       MidiOf({kNote + B({0, 0xC2, 81, 0x10, 33}) + kEnd}),
       {33, 81}},
      {"none", MidiOf({kNote + kEnd}), {}},
      {"after a broken event", MidiOf({kNote + B({0, 0xFF, 1, 0x40, 0, 0xC1, 5})}), {}},
      {"not a MIDI file", "MThd", {}},
  };
  for (const Case& c : cases) {
    // A set of bits makes order and repeats irrelevant; set() throws for a program above 127.
    std::bitset<128> expected;
    for (int p : c.programs) expected.set(size_t(p));
    EXPECT_EQ(vortago::MidiPrograms(c.bytes), expected) << c.what;
  }
}

}  // namespace

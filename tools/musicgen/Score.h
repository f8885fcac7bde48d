// How a piece is written down: its key, tempo, instruments, grooves and sections as note tables.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace musicgen {

constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 8;  // melody, chords and bass are written in eighth notes

using Scale = std::array<int, 7>;  // semitones of degrees 1..7 above the tonic
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};

enum class Groove { Rock, Shuffle, Drive, Light };

struct Instrument {
  int program;  // General MIDI program, 0-based
  int volume;   // channel volume, 0..127
  int pan;      // 0 left, 64 middle, 127 right
};

// A section of the form. Bars are split by '|'.
//   chords: one or two chords a bar, a scale degree with optional marks: M major, m minor,
//           d dominant seventh, s the scale's own seventh ("1 | 6 | 4 | 5d", "2m 5d").
//   melody: eight steps a bar, each a scale degree (b/# before it, ' an octave up and , down after
//           it), '-' holding the note before, '.' a rest; empty when the melody rests.
struct Section {
  std::string name;
  std::string chords;
  std::string melody;
  bool ride = false;  // the ride cymbal takes the first and third beats from the hi-hat
};

struct Piece {
  std::string file;   // the file's name without ".mid"
  std::string title;  // the tempo track's name
  double bpm;
  bool swing;  // off-beat eighths come late, as triplets
  int tonic;   // MIDI key of the melody's degree 1
  Scale scale;
  Groove groove;
  // Eight steps a bar: x the whole chord, 1..4 one tone of it from the bottom (for broken chords),
  // '-' hold, '.' rest.
  std::string comp;
  // Eight steps a bar: R root, O root an octave up, 3 and 5 the chord's third and fifth, A a scale
  // step below the next chord's root (leading into it), '-' hold, '.' rest.
  std::string bass;
  Instrument lead, chords, bassVoice;
  int drumVolume;
  std::vector<Section> form;  // the sections in playing order; the last one ends the piece
};

// The game's pieces, in a fixed order.
const std::vector<Piece>& Pieces();

}  // namespace musicgen

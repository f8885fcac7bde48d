// The game's four pieces, written here note by note: melodies in scale degrees over one or two
// chords a bar, each in the shape intro, tunes, a middle part and a short ending on the home chord.
#include "Score.h"

namespace musicgen {

namespace {

// Bright and straight: a square lead over electric piano, finger bass and a rock beat.
Piece SunnyHighway() {
  const Section intro{"intro", "1 | 4 | 6 | 5", ""};
  const Section a{"A", "1 | 5 | 6 | 4 | 1 | 5 | 4 | 5",
                  "5 - 3 - 5 6 5 3 | 2 - 7, - 2 3 2 7, | 3 - 1 - 3 4 3 1 | 6 - - 5 4 - - - |"
                  "5 - 3 - 5 6 5 3 | 2 - 7, - 2 3 4 5 | 6 - 5 - 4 - 6 - | 2 - - - . 2 3 4"};
  const Section b{"B", "4 | 1 | 4 | 5 | 6 | 3 | 2 | 5",
                  "1' - 6 - 4 - 6 - | 5 - 3 - 1 - 3 5 | 6 - 1' - 2' - 1' 6 | 5 - 2 - 7, - 2 - |"
                  "3 - 1' - 6 - 3 - | 3 - 5 - 7 - 5 - | 6 - 4 - 2 - 4 6 | 7, - 2 - 4 - 3 2",
                  true};
  const Section ending{"ending", "4 5 | 1", "6 - 5 - 4 - 2 - | 1 - - - - - . ."};
  return {"sunny-highway",
          "Sunny Highway",
          144,
          false,
          65,
          kMajor,
          Groove::Rock,
          "x - - x - - x -",
          "R R R R R R R A",
          {80, 112, 64},
          {5, 96, 40},
          {33, 104, 64},
          92,
          {intro, a, b, a, b, a, ending}};
}

// A swung twelve-bar tune for alto sax and organ, with a walking bass.
Piece FuelStopShuffle() {
  const Section intro{"intro", "1d | 4d | 1d | 5d", ""};
  const Section a{"A", "1d | 4d | 1d | 1d | 4d | 4d | 1d | 1d | 5d | 4d | 1d | 5d",
                  "1 - b3 3 5 - 6 5 | 4 - b3 - 1 - . . | 1 - b3 3 5 - 6 5 | 3 - 1 - . . 6 7 |"
                  "1' - 6 - 4 - 6 - | b3' - 1' 6 4 - . . | 1 - b3 3 5 - 6 5 | 5 - 3 - 1 - . . |"
                  "5 - #7 - 2' - - - | 1' - 6 - 4 - b3 - | 1 - 3 - 5 - - - | 2 - - - #7, - 5, -"};
  const Section b{"B", "4d | 4d | 1d | 1d | 2m | 5d | 1d | 5d",
                  "b3' - - - 1' - 6 - | 4 - 6 - 1' - b3' - | 2' - - - 7 - 5 - | 3 - 5 - 7 - 2' - |"
                  "2' - 6 - 4 - 6 - | #7 - 2' - 1' - 5 - | 1' - - - 5 - 2 - | 2' - 4' - #7 - 5 -",
                  true};
  const Section ending{"ending", "1d 5d | 1d", "5 - 3 - 2 - #7, - | 1 - - - - - . ."};
  return {"fuel-stop-shuffle",
          "Fuel Stop Shuffle",
          116,
          true,
          67,
          kMixolydian,
          Groove::Shuffle,
          ". . x - . . x -",
          "R - 3 - 5 - A -",
          {65, 112, 72},
          {16, 96, 40},
          {32, 110, 60},
          100,
          {intro, a, b, a, ending}};
}

// Minor and fast: a saw lead over tremolo strings, an octave bass and a four-on-the-floor beat.
Piece FlagChase() {
  const Section intro{"intro", "1 | 1 | 6 | 7", ""};
  const Section a{"A", "1 | 6 | 3 | 7 | 1 | 6 | 4 | 5M",
                  "5 . 5 . 1' - 7 5 | 6 - 3 - 1 - 3 - | 5 . 5 . 1' - 7 5 | 7 - - - 4 - 2 - |"
                  "5 . 5 . 1' - 7 5 | 6 - 1' - 3' - 1' - | 1' - 6 - 4 - 6 - | 5 - #7 - 2' - 5 -"};
  const Section b{
      "B", "6 | 7 | 3 | 1 | 6 | 7 | 5M | 5M",
      "1' - - - 3' - 1' - | 2' - - - 4' - 2' - | 3' - 1' - 5 - 1' - | 1' - - - - - . . |"
      "6 - 1' - 3' - 1' - | 7 - 2' - 4' - 2' - | #7 - - - 2' - #7 - | 5 - - - #7, - 2 -",
      true};
  const Section ending{"ending", "4 5M | 1", "4 - 6 - 5 - #7, - | 1 - - - - - . ."};
  return {"flag-chase",
          "Flag Chase",
          156,
          false,
          69,
          kMinor,
          Groove::Drive,
          "x - - - - - - -",
          "R O R O R O R O",
          {81, 110, 64},
          {44, 127, 36},
          {38, 104, 64},
          90,
          {intro, a, a, b, a, b, a, ending}};
}

// Slow and warm: a flute over broken guitar chords, a fretless bass and a light beat.
Piece EveningDetour() {
  const Section intro{"intro", "1 | 4 | 1 | 5", ""};
  const Section a{"A", "1 | 6 | 2s | 5 | 1 | 6 | 4 | 5",
                  "3 - - 2 3 - 5 - | 6 - - - 5 - 3 - | 2 - - 1 2 - 4 - | 7, - - - 2 - - - |"
                  "3 - - 2 3 - 5 - | 6 - - - 1' - 6 - | 4 - 6 - 1' - 6 - | 5 - - - - - . ."};
  const Section b{"B", "4 | 5 | 3 | 6 | 2s | 5 | 1 | 5",
                  "1' - - 7 6 - 4 - | 7 - - 6 5 - 2 - | 3 - - - 5 - 7 - | 1' - - - 6 - - - |"
                  "2' - - 1' 6 - 4 - | 5 - - - 7 - 5 - | 3 - - - 1 - 2 - | 2 - - - 7, - 5, -",
                  true};
  const Section ending{"ending", "4 5 | 1", "6 - 5 - 4 - 2 - | 1 - - - - - . ."};
  return {"evening-detour",
          "Evening Detour",
          100,
          false,
          74,
          kMajor,
          Groove::Light,
          "1 2 3 4 3 2 3 2",
          "R - - 5 - - A -",
          {73, 108, 64},
          {25, 120, 44},
          {35, 96, 64},
          110,
          {intro, a, a, b, a, ending}};
}

}  // namespace

const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces = {SunnyHighway(), FuelStopShuffle(), FlagChase(),
                                            EveningDetour()};
  return pieces;
}

}  // namespace musicgen

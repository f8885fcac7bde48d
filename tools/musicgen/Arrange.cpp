// The arranger's rules: how chords are voiced, how the bass and the drums follow the form, how a
// piece slows into its last chord.
#include "Arrange.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace musicgen {

const char* const kPartNames[kPartCount] = {"melody", "chords", "bass", "drums"};

namespace {

constexpr int kStep = kTicksPerBeat / 2;  // an eighth note
constexpr int kBar = kBeatsPerBar * kTicksPerBeat;
enum Channel { kLeadChannel = 0, kChordChannel = 1, kBassChannel = 2 };

struct Chord {
  int root = 0;            // pitch class 0..11
  std::vector<int> tones;  // semitones above the root, the root first
  bool operator==(const Chord&) const = default;
};

struct Bar {
  const Section* section;
  bool first;  // the section's first bar
  bool last;   // the section's last bar
  std::vector<Chord> chords;
};

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream s(text);
  for (std::string part; std::getline(s, part, sep);) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream s(text);
  for (std::string w; s >> w;) words.push_back(w);
  return words;
}

[[noreturn]] void Bad(const std::string& what, const std::string& text) {
  throw std::runtime_error(what + ": \"" + text + "\"");
}

int Mod12(int v) { return ((v % 12) + 12) % 12; }

// Semitones of scale degree `d` (0-based, any octave) above the tonic.
int DegreeSemitones(const Scale& scale, int d) {
  const int octave = d >= 0 ? d / 7 : -((6 - d) / 7);
  return scale[std::size_t(d - 7 * octave)] + 12 * octave;
}

Chord ParseChord(const std::string& token, const Piece& p) {
  if (token.empty() || token[0] < '1' || token[0] > '7') Bad("chord", token);
  const int d = token[0] - '1';
  auto above = [&](int steps) {
    return DegreeSemitones(p.scale, d + steps) - p.scale[std::size_t(d)];
  };
  Chord c{Mod12(p.tonic + p.scale[std::size_t(d)]), {0, above(2), above(4)}};
  for (char mark : token.substr(1)) {
    if (mark == 'M')
      c.tones[1] = 4;
    else if (mark == 'm')
      c.tones[1] = 3;
    else if (mark == 'd')
      c.tones[1] = 4, c.tones.push_back(10);
    else if (mark == 's')
      c.tones.push_back(above(6));
    else
      Bad("chord mark", token);
  }
  return c;
}

// MIDI key of a melody note such as "5", "b3", "1'" or "7,".
int ParseNote(const std::string& token, const Piece& p) {
  std::size_t i = 0;
  int shift = 0;
  if (i < token.size() && (token[i] == 'b' || token[i] == '#')) shift = token[i++] == 'b' ? -1 : 1;
  if (i >= token.size() || token[i] < '1' || token[i] > '7') Bad("note", token);
  int key = p.tonic + p.scale[std::size_t(token[i++] - '1')] + shift;
  for (; i < token.size(); ++i) {
    if (token[i] == '\'')
      key += 12;
    else if (token[i] == ',')
      key -= 12;
    else
      Bad("octave mark", token);
  }
  return key;
}

std::vector<Bar> Bars(const Piece& p) {
  std::vector<Bar> bars;
  for (const Section& s : p.form) {
    const std::vector<std::string> chordBars = Split(s.chords, '|');
    for (std::size_t b = 0; b < chordBars.size(); ++b) {
      Bar bar{&s, b == 0, b + 1 == chordBars.size(), {}};
      for (const std::string& t : Words(chordBars[b])) bar.chords.push_back(ParseChord(t, p));
      if (bar.chords.empty() || bar.chords.size() > 2) Bad("chords of a bar", chordBars[b]);
      bars.push_back(bar);
    }
  }
  return bars;
}

// Eight words a bar, for every bar of the form; a section without a melody rests.
std::vector<std::string> MelodySteps(const Piece& p) {
  std::vector<std::string> steps;
  for (const Section& s : p.form) {
    const std::size_t bars = Split(s.chords, '|').size();
    std::vector<std::string> words;
    for (const std::string& bar : Split(s.melody, '|')) {
      std::vector<std::string> w = Words(bar);
      if (w.size() != std::size_t(kStepsPerBar)) Bad("melody bar of eight steps", bar);
      words.insert(words.end(), w.begin(), w.end());
    }
    if (words.empty()) words.assign(bars * kStepsPerBar, ".");
    if (words.size() != bars * kStepsPerBar) Bad("melody as long as the chords", s.name);
    steps.insert(steps.end(), words.begin(), words.end());
  }
  return steps;
}

// Where the events of a piece fall: swing moves every off-beat eighth to the last triplet.
class Clock {
 public:
  explicit Clock(bool swing) : FSwing(swing) {}
  int At(int bar, int step) const { return Swing(bar * kBar + step * kStep); }
  int Swing(int tick) const {
    if (!FSwing) return tick;
    const int beat = tick - tick % kTicksPerBeat, in = tick % kTicksPerBeat;
    return beat + (in < kStep ? in * 4 / 3 : 2 * kTicksPerBeat / 3 + (in - kStep) * 2 / 3);
  }

 private:
  bool FSwing;
};

const Chord& ChordAt(const Bar& bar, int step) {
  return bar.chords[bar.chords.size() == 2 && step >= kStepsPerBar / 2 ? 1 : 0];
}

// The chord that follows the one sounding at (bar, step), or that chord at the piece's end.
const Chord& NextChord(const std::vector<Bar>& bars, std::size_t b, int step) {
  if (bars[b].chords.size() == 2 && step < kStepsPerBar / 2) return bars[b].chords[1];
  return b + 1 < bars.size() ? bars[b + 1].chords[0] : ChordAt(bars[b], step);
}

// Steps after `i` that hold the word at `i` ('-'), across bar lines.
int HeldSteps(const std::vector<std::string>& words, std::size_t i) {
  std::size_t j = i + 1;
  while (j < words.size() && words[j] == "-") ++j;
  return int(j - i);
}

// Close-position chords between E3 and E5, each moved as little as it can from the one before.
std::vector<int> Voicing(const Chord& c, const std::vector<int>& before) {
  std::vector<int> best;
  int bestCost = 1 << 30;
  for (int low = 52; low <= 64; ++low) {
    const int first = Mod12(low - c.root);
    auto at = std::find(c.tones.begin(), c.tones.end(), Mod12(first));
    if (at == c.tones.end()) continue;
    std::vector<int> notes;
    for (std::size_t k = 0; k < c.tones.size(); ++k) {
      const int tone = c.tones[(std::size_t(at - c.tones.begin()) + k) % c.tones.size()];
      int key = low + Mod12(tone - first);
      while (!notes.empty() && key <= notes.back()) key += 12;
      notes.push_back(key);
    }
    if (notes.back() > 76) continue;
    int cost = 0;
    if (before.size() == notes.size())
      for (std::size_t k = 0; k < notes.size(); ++k) cost += std::abs(notes[k] - before[k]);
    else
      for (int n : notes) cost += std::abs(n - 62);
    if (cost < bestCost) bestCost = cost, best = notes;
  }
  return best;
}

int BassKey(int pitchClass) { return 40 + Mod12(pitchClass - 40); }  // E2 .. D#3

// The note the bass walks into the next chord's root from: a tone of the chord now sounding a
// step or half step below it, else the scale's note below it, else the fifth when the chord stays.
int ApproachKey(const Piece& p, const Chord& now, const Chord& next) {
  const int target = BassKey(next.root);
  if (next == now) return BassKey(now.root) + 7;
  for (int down = 1; down <= 2; ++down)
    for (int tone : now.tones)
      if (Mod12(now.root + tone) == Mod12(target - down)) return target - down;
  for (int down = 1; down <= 2; ++down)
    for (int semis : p.scale)
      if (Mod12(p.tonic + semis) == Mod12(target - down)) return target - down;
  return target - 1;
}

// The step where the bar's second chord comes in, or the bar's end.
int ChordEnd(const Bar& bar, int step) {
  return bar.chords.size() == 2 && step < kStepsPerBar / 2 ? kStepsPerBar / 2 : kStepsPerBar;
}

// A bar of a comping or bass pattern; a note held over a change of chord gives way to `attack`.
std::vector<std::string> BarPattern(const std::string& pattern, const Bar& bar,
                                    const std::string& attack) {
  std::vector<std::string> words = Words(pattern);
  std::string& change = words[kStepsPerBar / 2];
  if (bar.chords.size() == 2 && change == "-") change = attack;
  return words;
}

void StartPart(Track& t, const char* name, int channel, const Instrument& in, int reverb) {
  t.Name(name);
  t.Program(0, channel, in.program);
  t.Control(0, channel, 7, in.volume);
  t.Control(0, channel, 10, in.pan);
  t.Control(0, channel, 91, reverb);
}

// The last bar rings: one chord, one bass note, one cymbal.
const std::string kLastComp = "x - - - - - . .";
const std::string kLastBass = "R - - - - - . .";

Track Melody(const Piece& p, const Clock& clock) {
  Track t;
  StartPart(t, kPartNames[0], kLeadChannel, p.lead, 40);
  const std::vector<std::string> steps = MelodySteps(p);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "-" || steps[i] == ".") continue;
    const int bar = int(i) / kStepsPerBar, step = int(i) % kStepsPerBar;
    const int held = HeldSteps(steps, i);
    const int end =
        clock.At(bar, step + held) - (i + held < steps.size() && steps[i + held] != "." ? 24 : 0);
    const int accent = step == 0 ? 10 : step % 2 == 0 ? 4 : 0;
    t.Note(kLeadChannel, clock.At(bar, step), end, ParseNote(steps[i], p), 94 + accent);
  }
  return t;
}

Track Chords(const Piece& p, const std::vector<Bar>& bars, const Clock& clock) {
  Track t;
  StartPart(t, kPartNames[1], kChordChannel, p.chords, 50);
  std::vector<int> voicing;
  const Chord* voiced = nullptr;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const std::vector<std::string> comp =
        BarPattern(b + 1 == bars.size() ? kLastComp : p.comp, bars[b], "x");
    for (int s = 0; s < kStepsPerBar; ++s) {
      const std::string& w = comp[std::size_t(s)];
      if (w == "-" || w == ".") continue;
      const Chord& c = ChordAt(bars[b], s);
      if (voiced == nullptr || !(*voiced == c)) voicing = Voicing(c, voicing), voiced = &c;
      const int start = clock.At(int(b), s);
      if (w == "x") {
        const int end = clock.At(int(b), s + HeldSteps(comp, std::size_t(s))) - 20;
        for (int key : voicing) t.Note(kChordChannel, start, end, key, s == 0 ? 74 : 68);
      } else {  // one tone of a broken chord, left ringing for a beat while its chord lasts
        const std::size_t k = std::size_t(w[0] - '1');
        const int key = k < voicing.size() ? voicing[k] : voicing[0] + 12;
        const int end = clock.At(int(b), std::min(s + 2, ChordEnd(bars[b], s)));
        t.Note(kChordChannel, start, end, key, s == 0 ? 70 : 62);
      }
    }
  }
  return t;
}

Track Bass(const Piece& p, const std::vector<Bar>& bars, const Clock& clock) {
  Track t;
  StartPart(t, kPartNames[2], kBassChannel, p.bassVoice, 20);
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const std::vector<std::string> line =
        BarPattern(b + 1 == bars.size() ? kLastBass : p.bass, bars[b], "R");
    for (int s = 0; s < kStepsPerBar; ++s) {
      const char w = line[std::size_t(s)][0];
      if (w == '-' || w == '.') continue;
      const Chord& c = ChordAt(bars[b], s);
      const int root = BassKey(c.root);
      int key = root;
      if (w == 'O')
        key = root + 12;
      else if (w == '5')
        key = root + c.tones[2];
      else if (w == '3')
        key = root + c.tones[1];
      else if (w == 'A')
        key = ApproachKey(p, c, NextChord(bars, b, s));
      const int end = clock.At(int(b), s + HeldSteps(line, std::size_t(s))) - 40;
      t.Note(kBassChannel, clock.At(int(b), s), end, key, s == 0 ? 100 : 90);
    }
  }
  return t;
}

// A drum line: a key and sixteen steps a bar, X loud, x normal, o soft.
struct DrumLine {
  int key;
  int velocity;
  const char* steps;
};

enum Drum {
  kKick = 36,
  kStick = 37,
  kSnare = 38,
  kClap = 39,
  kClosedHat = 42,
  kLowTom = 45,
  kOpenHat = 46,
  kMidTom = 47,
  kHighTom = 50,
  kCrash = 49,
  kRide = 51,
  kShaker = 70
};

std::vector<DrumLine> Kit(Groove g) {
  switch (g) {
    case Groove::Rock:
      return {{kKick, 100, "x.....x.x......."},
              {kSnare, 92, "....x.......x..."},
              {kClosedHat, 72, "x.o.x.o.x.o.x.o."}};
    case Groove::Shuffle:
      return {{kKick, 92, "x.......x.....o."},
              {kSnare, 84, "....x.......x..."},
              {kClosedHat, 70, "x.o.x.o.x.o.x.o."}};
    case Groove::Drive:
      return {{kKick, 104, "x...x...x...x..."},
              {kClap, 78, "....x.......x..."},
              {kSnare, 70, "....x.......x..."},
              {kOpenHat, 62, "..x...x...x...x."},
              {kShaker, 52, "xoxoxoxoxoxoxoxo"}};
    case Groove::Light:
      return {{kKick, 78, "x.......x.o....."},
              {kStick, 74, "....x.......x..."},
              {kClosedHat, 56, "x.o.x.o.x.o.x.o."}};
  }
  return {};
}

// The last two beats of a section lead into the next: a run down the toms, or a softer pickup.
std::vector<DrumLine> Fill(Groove g) {
  if (g == Groove::Rock || g == Groove::Drive)
    return {{kKick, 100, "........x......."},
            {kSnare, 90, "........x.x....."},
            {kHighTom, 92, "............xx.."},
            {kMidTom, 96, "..............x."},
            {kLowTom, 100, "...............x"}};
  return {{kKick, 84, "........x......."},
          {g == Groove::Light ? kStick : kSnare, 80, "..........o.x.x."}};
}

double Level(char c) { return c == 'X' ? 1.0 : c == 'x' ? 0.85 : 0.55; }

void PlayLines(Track& t, const Clock& clock, int bar, const std::vector<DrumLine>& lines,
               int fromStep, int toStep, bool ride) {
  for (const DrumLine& line : lines)
    for (int s = fromStep; s < toStep; ++s) {
      if (line.steps[s] == '.') continue;
      // The ride takes the first and third beats from the hi-hat: a ride cymbal rings on for
      // seconds, and struck on every beat its tails pile up.
      const bool onRide = ride && line.key == kClosedHat && s % 8 == 0;
      const int key = onRide ? kRide : line.key;
      const int start = clock.Swing(bar * kBar + s * kStep / 2);
      t.Note(kDrumChannel, start, start + kStep / 2, key,
             int(line.velocity * Level(line.steps[s])));
    }
}

Track Drums(const Piece& p, const std::vector<Bar>& bars, const Clock& clock) {
  Track t;
  t.Name(kPartNames[3]);
  t.Program(0, kDrumChannel, 0);  // the standard kit
  t.Control(0, kDrumChannel, 7, p.drumVolume);
  t.Control(0, kDrumChannel, 91, 30);
  const std::vector<DrumLine> kit = Kit(p.groove), fill = Fill(p.groove);
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const int bar = int(b);
    if (b + 1 == bars.size()) {  // the last bar: one crash over the kick
      PlayLines(t, clock, bar, {{kCrash, 100, "x"}, {kKick, 100, "x"}}, 0, 1, false);
      continue;
    }
    if (bars[b].first && b > 0) PlayLines(t, clock, bar, {{kCrash, 92, "x"}}, 0, 1, false);
    const bool fills = bars[b].last && b + 2 < bars.size();
    PlayLines(t, clock, bar, kit, 0, fills ? 8 : 16, bars[b].section->ride);
    if (fills) PlayLines(t, clock, bar, fill, 8, 16, false);
  }
  return t;
}

Track TempoTrack(const Piece& p, const std::vector<Bar>& bars, const Clock& clock) {
  Track t;
  t.Name(p.title);
  t.TimeSignature(kBeatsPerBar);
  t.Tempo(0, p.bpm);
  for (std::size_t b = 0; b < bars.size(); ++b)
    if (bars[b].first) t.Marker(clock.At(int(b), 0), bars[b].section->name);
  t.Tempo(clock.At(int(bars.size()) - 1, 0), p.bpm * 0.88);  // the last bar slows a little
  return t;
}

}  // namespace

std::vector<Track> Arrange(const Piece& piece) {
  if (Words(piece.comp).size() != kStepsPerBar) Bad("comping of eight steps", piece.comp);
  if (Words(piece.bass).size() != kStepsPerBar) Bad("bass line of eight steps", piece.bass);
  const std::vector<Bar> bars = Bars(piece);
  const Clock clock(piece.swing);
  std::vector<Track> tracks = {TempoTrack(piece, bars, clock), Melody(piece, clock),
                               Chords(piece, bars, clock), Bass(piece, bars, clock),
                               Drums(piece, bars, clock)};
  for (Track& t : tracks) t.EndAt(int(bars.size()) * kBar);
  return tracks;
}

}  // namespace musicgen

// The nine sounds: a warning beep, the level fanfare, a pickup chime, the engine hum through a
// tile, a tyre skid, the engine starting, a crash, the panel chime and the tile click.
#include "Sounds.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace soundgen {

namespace {

const std::vector<double> kSoftSquare = {1.0, 0.0, 0.28, 0.0, 0.12, 0.0, 0.05};
const std::vector<double> kBrass = {1.0, 0.62, 0.45, 0.3, 0.2, 0.13, 0.08, 0.05};
const std::vector<Partial> kBell = {{1.0, 1.0, 0.12}, {2.0, 0.35, 0.06}, {3.01, 0.12, 0.035}};

Curve Constant(double v) {
  return [v](double) { return v; };
}

// A brass note with a swelling attack, a little vibrato when held, and a soft release.
void AddBrass(Signal& s, double start, double length, double note, double gain) {
  double hz = MidiHz(note);
  Curve f = [=](double t) {
    double held = Ramp(t, start + 0.25, start + 0.6);
    return hz * (1 + 0.004 * held * std::sin(2 * kPi * 5.2 * (t - start)));
  };
  Curve a = [=](double t) {
    double g = Gate(t, start, length, 0.035, 0.12);
    return g * (0.85 + 0.15 * Decay(t, start, 0.08));
  };
  MixInto(s, Tone(int(s.size()), f, a, kBrass), gain);
}

// The engine's voice at a base frequency that follows `hz`: a buzz of harmonics shaped by a
// body resonance, an uneven firing rhythm and some exhaust noise.
Signal Engine(int length, const Curve& hz, const Curve& amp, uint32_t seed) {
  std::vector<double> harmonics;
  for (int k = 1; k <= 24; ++k) {
    double body = std::exp(-std::pow((k * 55.0 - 260.0) / 260.0, 2.0));
    harmonics.push_back((0.6 / k + 0.5 * body) * (k % 2 ? 1.0 : 0.7));
  }
  Curve firing = [hz, amp](double t) {
    return amp(t) * (0.8 + 0.2 * std::sin(2 * kPi * hz(t) * 0.5 * t));
  };
  Signal s = Tone(length, hz, firing, harmonics);
  Signal hiss = NoiseBurst(length, seed, amp);
  LowPass(hiss, 700);
  MixInto(s, hiss, 0.5);
  LowPass(s, 1800);
  return s;
}

Signal Warning(int n) {  // two clear beeps
  Signal s(n, 0.0);
  for (double start : {0.0, 0.27})
    MixInto(s, Tone(
                   n, Constant(MidiHz(83)),
                   [start](double t) { return Gate(t, start, 0.19, 0.008, 0.03); }, kSoftSquare));
  Normalise(s, 0.45);
  return s;
}

Signal Fanfare(int n) {  // rising brass call, then a held major chord over a timpani roll
  Signal s(n, 0.0);
  struct Note {
    double start, length, note;
  };
  const Note call[] = {{0.00, 0.17, 67}, {0.21, 0.17, 72}, {0.42, 0.17, 76},
                       {0.63, 0.45, 79}, {1.15, 0.17, 76}, {1.36, 0.75, 79},
                       {2.25, 0.17, 77}, {2.46, 0.17, 81}, {2.67, 0.45, 84}};
  for (const Note& c : call) AddBrass(s, c.start, c.length, c.note, 0.5);
  for (double note : {60.0, 64.0, 67.0, 72.0}) AddBrass(s, 3.25, 1.85, note, 0.3);
  Curve roll = [](double t) {
    double pulse = 0.6 + 0.4 * std::sin(2 * kPi * 14 * t);
    return Gate(t, 3.25, 1.6, 0.05, 0.6) * pulse * 0.5;
  };
  MixInto(s, Tone(n, Constant(MidiHz(36)), roll, {1.0, 0.4, 0.15}), 0.7);
  Shape(s, [](double t) { return 1 - 0.9 * Ramp(t, 4.9, 5.63); });
  Normalise(s, 0.7);
  return s;
}

Signal Pickup(int n) {  // two quick bell notes, up a fifth
  Signal s(n, 0.0);
  Curve on = [](double t) { return Ramp(t, 0, 0.003); };
  MixInto(s, Struck(n, MidiHz(88), kBell, on));
  MixInto(s, Struck(n - SamplesFor(0.07), MidiHz(95), kBell, on), 1.0, SamplesFor(0.07));
  Fade(s, 0.001, 0.04);
  Normalise(s, 0.6);
  return s;
}

Signal Hum(int n) {  // the engine at a steady cruising pace, with a slight waver
  Curve hz = [](double t) { return 52 * (1 + 0.02 * std::sin(2 * kPi * 0.7 * t)); };
  Curve amp = [](double t) { return 0.8 + 0.2 * Ramp(t, 0, 0.4); };
  Signal s = Engine(n, hz, amp, 0x5eed01);
  Fade(s, 0.15, 0.35);
  Normalise(s, 0.5);
  return s;
}

Signal Skid(int n) {  // a wavering tyre squeal over road hiss, dying away
  Curve hz = [](double t) {
    return 1350 - 180 * Ramp(t, 0, 2.77) + 35 * std::sin(2 * kPi * 9 * t);
  };
  Curve amp = [](double t) {
    return Ramp(t, 0, 0.06) * (1 - Ramp(t, 1.6, 2.77)) * (0.8 + 0.2 * std::sin(2 * kPi * 3.1 * t));
  };
  Signal s = Tone(n, hz, amp, {1.0, 0.3, 0.08});
  Signal hiss = NoiseBurst(n, 0x5eed02, amp);
  BandPass(hiss, 2500, 1.2);
  MixInto(s, hiss, 0.8);
  Fade(s, 0.01, 0.2);
  Normalise(s, 0.55);
  return s;
}

Signal EngineStart(int n) {  // the starter cranks, the engine catches, revs once and idles
  Curve hz = [](double t) {
    if (t < 1.3) return 30.0;
    double rev = Ramp(t, 1.3, 2.2) * (1 - Ramp(t, 2.3, 3.3));
    return 45 + 45 * rev;
  };
  Curve amp = [](double t) {
    double crank = 0.5 + 0.5 * std::sin(2 * kPi * 5.5 * t);
    double running = Ramp(t, 1.25, 1.4);
    return (1 - running) * 0.55 * crank * crank + running * (0.75 + 0.25 * Ramp(t, 1.3, 2.2));
  };
  Signal s = Engine(n, hz, amp, 0x5eed03);
  Curve whine = [](double t) { return 0.12 * (1 - Ramp(t, 1.2, 1.35)); };
  MixInto(s, Tone(n, Constant(330), whine, {1.0, 0.3}));
  Fade(s, 0.02, 0.6);
  Normalise(s, 0.6);
  return s;
}

Signal Crash(int n) {  // a heavy thump, crunching noise and ringing metal
  Signal s(n, 0.0);
  Curve drop = [](double t) { return 95 - 50 * Ramp(t, 0, 0.25); };
  MixInto(s, Tone(n, drop, [](double t) { return Decay(t, 0, 0.16); }, {1.0, 0.3}), 1.0);
  Signal crunch = NoiseBurst(n, 0x5eed04, [](double t) { return Decay(t, 0, 0.22); });
  LowPass(crunch, 2200);
  MixInto(s, crunch, 0.8);
  const std::vector<Partial> metal = {
      {1.0, 0.5, 0.35}, {2.27, 0.4, 0.3}, {3.15, 0.3, 0.25}, {4.63, 0.2, 0.2}, {6.4, 0.12, 0.15}};
  MixInto(s, Struck(n, 520, metal, [](double t) { return Ramp(t, 0, 0.004); }), 0.45);
  Noise pick(0x5eed05);
  for (int i = 0; i < 6; ++i) {  // falling bits of glass
    int at = SamplesFor(0.12 + 0.09 * i + 0.03 * pick.Next());
    MixInto(s, Struck(SamplesFor(0.2), 2600 + 500 * pick.Next(), kBell, Constant(1.0)), 0.1, at);
  }
  Fade(s, 0.002, 0.25);
  Normalise(s, 0.7);
  return s;
}

Signal PanelChime(int n) {  // a soft tap and two mellow notes, down a fourth
  Signal s(n, 0.0);
  const std::vector<Partial> mellow = {{1.0, 1.0, 0.22}, {2.0, 0.2, 0.1}};
  Curve on = [](double t) { return Ramp(t, 0, 0.006); };
  MixInto(s, Struck(n, MidiHz(81), mellow, on));
  MixInto(s, Struck(n - SamplesFor(0.11), MidiHz(76), mellow, on), 1.0, SamplesFor(0.11));
  Fade(s, 0.002, 0.15);
  Normalise(s, 0.5);
  return s;
}

Signal TileClick(int n) {  // a short wooden knock
  Signal s = NoiseBurst(n, 0x5eed06, [](double t) { return Decay(t, 0, 0.004); });
  HighPass(s, 1200);
  const std::vector<Partial> wood = {{1.0, 1.0, 0.014}, {1.83, 0.5, 0.009}};
  MixInto(s, Struck(n, 1250, wood, Constant(1.0)), 1.2);
  Fade(s, 0.001, 0.02);
  Normalise(s, 0.6);
  return s;
}

std::vector<uint8_t> Quantise(const Signal& s) {
  std::vector<uint8_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    out[i] = uint8_t(std::clamp(std::lround(128 + 127 * s[i]), 0L, 255L));
  return out;
}

// Every sound's length in seconds and its recipe, in the order of the sound numbers.
struct SoundRecipe {
  vortago::TSound sound;
  double seconds;
  Signal (*make)(int samples);
};

constexpr SoundRecipe kRecipes[kSoundCount] = {
    {vortago::SndWarning, 0.53, Warning},     {vortago::SndFanfare, 5.63, Fanfare},
    {vortago::SndPickup, 0.25, Pickup},       {vortago::SndHum, 2.85, Hum},
    {vortago::SndSkid, 2.77, Skid},           {vortago::SndEngineStart, 5.86, EngineStart},
    {vortago::SndCrash, 1.23, Crash},         {vortago::SndPanel, 0.67, PanelChime},
    {vortago::SndTileClick, 0.07, TileClick},
};

constexpr bool InSoundOrder() {
  for (int n = 0; n < kSoundCount; ++n)
    if (kRecipes[n].sound != n) return false;
  return true;
}
static_assert(InSoundOrder(), "kRecipes[n] must be sound n");

}  // namespace

std::vector<uint8_t> MakeSound(int n) {
  if (n < 0 || n >= kSoundCount) return {};
  const SoundRecipe& r = kRecipes[n];
  return Quantise(r.make(SamplesFor(r.seconds)));
}

}  // namespace soundgen

// The synthesiser's building blocks: signals, oscillators, noise, envelopes and filters.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

constexpr int kRate = 11025;  // samples per second of every sound
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;
using Curve = std::function<double(double)>;  // a value over time in seconds

int SamplesFor(double seconds);
double TimeOf(int sample);
double MidiHz(double note);

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : FState(seed ? seed : 1u) {}
  double Next();

 private:
  uint32_t FState;
};

// Additive tone: partial k (1-based) at k times the frequency with weight harmonics[k-1]; partials
// above the safe band are left out so nothing folds back.
Signal Tone(int length, const Curve& hz, const Curve& amp, const std::vector<double>& harmonics);
// Inharmonic partials (ratio, weight, decay time) struck at once with a shared amplitude curve.
struct Partial {
  double ratio, weight, decay;
};
Signal Struck(int length, double hz, const std::vector<Partial>& partials, const Curve& amp);
Signal NoiseBurst(int length, uint32_t seed, const Curve& amp);

// Envelopes.
double Ramp(double t, double t0, double t1);  // 0 before t0, rising to 1 at t1
double Gate(double t, double start, double length, double attack, double release);
double Decay(double t, double start, double tau);  // 1 at start, falling by e every tau

// Filters on a whole signal.
void LowPass(Signal& s, double hz);
void HighPass(Signal& s, double hz);
void BandPass(Signal& s, double hz, double q);

// Mixing and finishing.
void MixInto(Signal& dst, const Signal& src, double gain = 1.0, int offset = 0);
void Shape(Signal& s, const Curve& amp);
void Fade(Signal& s, double inSeconds, double outSeconds);  // raised-cosine ends
void Normalise(Signal& s, double peak);
void SoftClip(Signal& s);  // a gentle tanh curve, for warmth

}  // namespace soundgen

// The synthesiser's building blocks: additive and struck tones, noise, envelopes, biquad filters.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kTopHz = 4800.0;  // partials stay under this, well below half the rate

// A biquad section with the coefficients of the usual audio cookbook.
struct Biquad {
  // Design has already divided all five by a0, so Run needs no a0 term.
  double b0, b1, b2, a1, a2;
  void Run(Signal& s) const {
    // The history starts at silence on each call, so one signal's tail never leaks into the next.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : s) {
      double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // Older values move before newer ones overwrite them, and v is replaced last because x1 must
      // keep the unfiltered input.
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
};

Biquad Design(double hz, double q, int kind) {  // kind 0 low, 1 high, 2 band
  double w = 2 * kPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha;
  Biquad f{};
  if (kind == 0) {
    f.b0 = (1 - cw) / 2, f.b1 = 1 - cw, f.b2 = (1 - cw) / 2;
  } else if (kind == 1) {
    f.b0 = (1 + cw) / 2, f.b1 = -(1 + cw), f.b2 = (1 + cw) / 2;
  } else {
    f.b0 = alpha, f.b1 = 0, f.b2 = -alpha;
  }
  f.b0 /= a0, f.b1 /= a0, f.b2 /= a0;
  f.a1 = -2 * cw / a0, f.a2 = (1 - alpha) / a0;
  return f;
}

}  // namespace

// Rounds to the nearest sample: 0.07 s is 771.75 samples and gives 772.
int SamplesFor(double seconds) { return int(std::lround(seconds * kRate)); }
double TimeOf(int sample) { return double(sample) / kRate; }
// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Noise::Next() {
  // A xorshift step. A zero state would stay zero for good, which is why the constructor turns
  // seed 0 into 1.
  FState ^= FState << 13;
  FState ^= FState >> 17;
  FState ^= FState << 5;
  // The divisor is half the largest uint32_t, so the quotient runs up to 2 and the result up to 1.
  return double(FState) / 2147483647.5 - 1.0;
}

Signal Tone(int length, const Curve& hz, const Curve& amp, const std::vector<double>& harmonics) {
  Signal s(std::size_t(std::max(length, 0)), 0.0);
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    double t = TimeOf(i), f = hz(t), a = amp(t);
    if (a != 0) {
      double v = 0;
      for (std::size_t k = 0; k < harmonics.size(); ++k)
        if (f * double(k + 1) < kTopHz)
          v += harmonics[k] * std::sin(2 * kPi * phase * double(k + 1));
      s[i] = a * v;
    }
    // Phase is summed in cycles, even through silent samples, so a changing frequency bends the
    // pitch without a jump.
    phase += f / kRate;
    // Dropping whole cycles is inaudible because each harmonic multiplies the phase by a whole
    // number.
    phase -= std::floor(phase);
  }
  return s;
}

Signal Struck(int length, double hz, const std::vector<Partial>& partials, const Curve& amp) {
  Signal s(std::size_t(std::max(length, 0)), 0.0);
  for (int i = 0; i < length; ++i) {
    double t = TimeOf(i), v = 0;
    for (const Partial& p : partials)
      if (hz * p.ratio < kTopHz)
        v += p.weight * std::exp(-t / p.decay) * std::sin(2 * kPi * hz * p.ratio * t);
    s[i] = amp(t) * v;
  }
  return s;
}

Signal NoiseBurst(int length, uint32_t seed, const Curve& amp) {
  Noise n(seed);
  Signal s(std::size_t(std::max(length, 0)), 0.0);
  for (int i = 0; i < length; ++i) s[i] = amp(TimeOf(i)) * n.Next();
  return s;
}

double Ramp(double t, double t0, double t1) {
  // With t0 equal to t1 one of these two tests always returns first, so the division never sees
  // zero.
  if (t <= t0) return 0;
  if (t >= t1) return 1;
  return (t - t0) / (t1 - t0);
}

double Gate(double t, double start, double length, double attack, double release) {
  // The attack lies inside the length and the release follows it: start 0, length 0.19 and release
  // 0.03 fall silent at 0.22.
  double end = start + length;
  if (t < start || t > end + release) return 0;
  if (t < start + attack) return (t - start) / attack;
  if (t <= end) return 1;
  return 1 - (t - end) / release;
}

double Decay(double t, double start, double tau) {
  return t < start ? 0 : std::exp(-(t - start) / tau);
}

void LowPass(Signal& s, double hz) { Design(hz, 0.7071, 0).Run(s); }
void HighPass(Signal& s, double hz) { Design(hz, 0.7071, 1).Run(s); }
void BandPass(Signal& s, double hz, double q) { Design(hz, q, 2).Run(s); }

void MixInto(Signal& dst, const Signal& src, double gain, int offset) {
  for (std::size_t i = 0; i < src.size(); ++i) {
    // Samples landing outside dst are dropped, so it never grows. A negative offset wraps to a
    // huge index until i catches up.
    std::size_t j = std::size_t(offset) + i;
    if (j < dst.size()) dst[j] += gain * src[i];
  }
}

void Shape(Signal& s, const Curve& amp) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= amp(TimeOf(int(i)));
}

void Fade(Signal& s, double inSeconds, double outSeconds) {
  // Both fades are cut to the signal's length; a zero-length fade skips its loop and so its
  // division.
  int n = int(s.size()), fi = std::min(SamplesFor(inSeconds), n),
      fo = std::min(SamplesFor(outSeconds), n);
  for (int i = 0; i < fi; ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / fi);
  for (int i = 0; i < fo; ++i) s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fo);
}

void Normalise(Signal& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  // A silent signal has no peak to scale by and stays as it is.
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

void SoftClip(Signal& s) {
  for (double& v : s) v = std::tanh(v);
}

}  // namespace soundgen

// The hand cursor drawn from rounded shapes: the index finger points up, the other fingers are
// folded over the palm, the thumb lies at the left. Each pixel is shaded by its distance to the
// outline, so the edges are smooth at the real size.
#include "Hand.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

struct Capsule {
  double x0, y0, x1, y1, r;
};

double SegmentDistance(double px, double py, const Capsule& c) {
  double dx = c.x1 - c.x0, dy = c.y1 - c.y0;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((px - c.x0) * dx + (py - c.y0) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(px - (c.x0 + t * dx), py - (c.y0 + t * dy));
}

// The hand's parts; the union of them is the hand.
const Capsule kParts[] = {
    {11.5, 5.0, 11.5, 16.0, 2.6},   // index finger
    {16.4, 14.0, 16.4, 19.0, 2.5},  // middle finger, folded
    {20.9, 15.0, 20.9, 20.0, 2.4},  // ring finger
    {25.0, 16.5, 25.0, 21.0, 2.1},  // little finger
    {4.6, 16.8, 9.0, 22.5, 2.5},    // thumb
    {12.0, 19.0, 21.0, 19.0, 6.0},  // palm
    {12.5, 24.0, 21.0, 24.0, 5.0},  // heel of the hand
};
// Creases that separate the folded fingers and mark the thumb.
const Capsule kCreases[] = {
    {14.5, 14.5, 14.5, 19.0, 0.0},
    {18.5, 15.0, 18.5, 19.5, 0.0},
    {23.5, 16.0, 23.5, 20.5, 0.0},
};

double HandDistance(double x, double y) {  // negative inside
  double d = 1e9;
  for (const Capsule& c : kParts) d = std::min(d, SegmentDistance(x, y, c) - c.r);
  return std::max(d, y - 30.0);  // the wrist is cut off straight
}

double CreaseDistance(double x, double y) {
  double d = 1e9;
  for (const Capsule& c : kCreases) d = std::min(d, SegmentDistance(x, y, c));
  return d;
}

}  // namespace

std::vector<uint8_t> HandPixels() {
  std::vector<uint8_t> px(kHandSize * kHandSize * 4, 0);
  for (int y = 0; y < kHandSize; ++y)
    for (int x = 0; x < kHandSize; ++x) {
      double cx = x + 0.5, cy = y + 0.5, d = HandDistance(cx, cy);
      // white inside, a black rim about 1.5 px wide, then transparent
      double white =
          std::clamp(0.3 - d, 0.0, 1.0) * std::clamp(CreaseDistance(cx, cy) + 0.2, 0.0, 1.0);
      double alpha = std::clamp(1.9 - d, 0.0, 1.0);
      uint8_t* p = &px[(y * kHandSize + x) * 4];
      p[0] = p[1] = p[2] = uint8_t(std::lround(255 * white));
      p[3] = uint8_t(std::lround(255 * alpha));
    }
  return px;
}

std::vector<uint8_t> HandResource() {
  std::vector<uint8_t> b;
  for (int v : {kHandSize, kHandSize, kHandHotX, kHandHotY}) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  }
  std::vector<uint8_t> px = HandPixels();
  b.insert(b.end(), px.begin(), px.end());
  return b;
}

}  // namespace soundgen

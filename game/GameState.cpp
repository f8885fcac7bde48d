// The state hash: FNV-1a over every field in turn (never over padding), the generator by its text.
#include "game/GameState.h"

#include <cstring>
#include <sstream>
#include <string>

namespace vortago {

namespace {

class Fnv1a {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void Field(const T& v) {
    Bytes(&v, sizeof v);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ULL;
};

// TCell and TCar are byte records without padding, so they are hashed whole.
static_assert(sizeof(TCell) == 10 && sizeof(TCar) == 9);
// A field added to the state changes its size: add the field to the hash below, then this number.
static_assert(sizeof(TGameState) == 3656, "a new field of TGameState must be hashed too");

}  // namespace

uint64_t StateHash(const TGameState& s) {
  Fnv1a h;
  for (int32_t v : {s.Level,        s.Cols,         s.Rows,       s.HoleX,   s.HoleY,
                    s.HoleNewX,     s.HoleNewY,     s.SlideDX,    s.SlideDY, s.FlagsLeft[0],
                    s.FlagsLeft[1], s.FlagsLeft[2], s.Car2Delay,  s.Score,   s.ScoreDelta,
                    s.FlagFrame,    s.FuelTick,     s.SpeedCount, s.Speed,   s.RotateOn})
    h.Field(v);
  h.Bytes(s.Mas, sizeof s.Mas);
  h.Bytes(s.Car, sizeof s.Car);
  uint32_t fuelBits = 0;
  std::memcpy(&fuelBits, &s.Fuel, sizeof fuelBits);
  h.Field(fuelBits);
  std::ostringstream gen;
  gen << s.RandGen;
  const std::string text = gen.str();
  h.Bytes(text.data(), text.size());
  return h.Value();
}

}  // namespace vortago

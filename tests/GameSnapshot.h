// A copy of the running game's state, to check that a failed load left it alone.
#pragma once

#include <cstring>

#include "app/Unit1.h"

namespace vortago::test {

// Everything of the running game that a failed load must leave alone.
struct GameSnapshot {
  int32_t level, cols, rows, score, holeX, holeY;
  float fuel;
  TRejim mode;
  TCar car1, car2;
  TCell mas[13][8];
  explicit GameSnapshot(const TForm1& f)
      : level(f.Level),
        cols(f.Cols),
        rows(f.Rows),
        score(f.Score),
        holeX(f.HoleX),
        holeY(f.HoleY),
        fuel(f.Fuel),
        mode(f.Rejim),
        car1(f.Car[1]),
        car2(f.Car[2]) {
    std::memcpy(mas, f.Mas, sizeof(mas));
  }
  bool operator==(const GameSnapshot& o) const {
    return level == o.level && cols == o.cols && rows == o.rows && score == o.score &&
           holeX == o.holeX && holeY == o.holeY && fuel == o.fuel && mode == o.mode &&
           std::memcmp(&car1, &o.car1, sizeof(TCar)) == 0 &&
           std::memcmp(&car2, &o.car2, sizeof(TCar)) == 0 &&
           std::memcmp(mas, o.mas, sizeof(mas)) == 0;
  }
};

}  // namespace vortago::test

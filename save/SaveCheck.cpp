// Checks of a saved game: header fields and board.
#include "save/SaveCheck.h"

namespace vortago {

namespace {

constexpr int kMaxStep = 40;

// The right road column: straight down, turning in from the board at the top and out at the
// bottom (the bottom corner wins on a board of one row).
int RightRoadKind(int row, int rows) {
  if (row == rows) return tkCurveLT;
  return row == 1 ? tkCurveBL : tkStraightTB;
}

bool ObjectsFit(const TCell& c) {
  for (int s = 0; s < 3; ++s)
    if (c.ObjKind[s] > kLastObjKind || c.ObjX[s] >= kTileSize || c.ObjY[s] >= kTileSize)
      return false;
  return true;
}

}  // namespace

bool SavedHeaderFits(const TSave& s) {
  const TCar& car = s.SavedCar;
  const int cols = s.SavedCols, rows = s.SavedRows;
  return s.SavedLevel >= 1 && s.SavedLevel <= 20 && cols >= 1 && cols + 1 < kBoardColumns &&
         rows >= 1 && rows <= kBoardRows && car.Heading < kOffBoard && car.X <= cols + 1 &&
         car.Y >= 1 && car.Y <= rows + 1 && car.Step <= kMaxStep && car.InDir < 4 && car.OutDir < 4;
}

bool SavedBoardFits(const TSave& s, const SavedBoard& board) {
  const int cols = s.SavedCols, rows = s.SavedRows;
  int holes = 0;
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols + 1; ++x) {
      const TCell& c = board[x][y - 1];
      if (!ObjectsFit(c)) return false;
      if (x == cols + 1) {
        if (c.Kind != RightRoadKind(y, rows)) return false;
      } else if (c.Kind > kLastTileKind) {
        return false;
      } else if (c.Kind == tkEmpty) {
        ++holes;
      }
    }
  }
  return holes == 1;
}

}  // namespace vortago

// Sliding a tile into the empty place, its animation, and turning a tile.
#include <algorithm>
#include <utility>

#include "app/Unit1.h"
#include "game/Tables.h"

namespace vortago {

void TForm1::MoveMas(int d) {
  if (d < 0 || d > 3) return;
  // The tile that moves lies on the side of the empty place opposite to its direction.
  const int tx = HoleX - DirDX[d];
  const int ty = HoleY - DirDY[d];
  // Callers check the move; a tile outside the board (never a road column) is never taken.
  if (tx < 1 || tx > Cols || ty < 1 || ty > Rows) return;
  std::swap(*MasAt(HoleX, HoleY), *MasAt(tx, ty));
  HoleNewX = tx;
  HoleNewY = ty;
  // The tile is shown 60 pixels from its new cell, toward its old one.
  SlideDX = -60 * DirDX[d];
  SlideDY = -60 * DirDY[d];
}

// One offset 20 pixels nearer to 0.
static void StepTowardZero(int32_t& offset) {
  if (offset > 0)
    offset -= 20;
  else if (offset < 0)
    offset += 20;
}

void TForm1::AdvanceSlide() {
  StepTowardZero(SlideDX);
  StepTowardZero(SlideDY);
  if (SlideDX == 0 && HoleX != HoleNewX) HoleX = HoleNewX;
  if (SlideDY == 0 && HoleY != HoleNewY) HoleY = HoleNewY;
}

// A decoration's offsets after a quarter turn clockwise of the tile. The picture is not turned,
// only its place: (x, y) goes to (70 - y, x). Decorations are laid at x 2..61 and y 2..71, where
// their pictures fit the tile, so the turned place is kept in that same box: a decoration near
// the bottom edge (y 70 or 71) would otherwise get x 0, which empties its slot, or -1, which
// wraps round to the far right of the byte; and x near the left edge would come out beyond 61.
static void TurnDecoration(uint8_t& x, uint8_t& y) {
  const int nx = std::clamp(70 - int(y), 2, 61);
  const int ny = std::clamp(int(x), 2, 71);
  x = uint8_t(nx);
  y = uint8_t(ny);
}

void TForm1::TurnTile(int x, int y) {
  TCell* c = MasAt(x, y);
  if (c == nullptr || c->Kind > 10) return;
  c->Kind = uint8_t(RotTab[c->Kind]);
  for (int s = 0; s < 2; ++s)
    if (c->ObjX[s] > 0) TurnDecoration(c->ObjX[s], c->ObjY[s]);
  PlayNewWav(8);  // the game object of slot 3 keeps its place near the middle
}

}  // namespace vortago

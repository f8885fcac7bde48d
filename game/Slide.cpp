// Sliding a tile into the empty place, its animation, and turning a tile.
#include <algorithm>
#include <utility>

#include "game/Game.h"
#include "game/Tables.h"

namespace vortago {

bool TGame::CanMove(int d) const {
  if (d < 0 || d > 3 || SlideRunning()) return false;
  const int tx = HoleX - DirDX[d];
  const int ty = HoleY - DirDY[d];
  return tx >= 1 && tx <= Cols && ty >= 1 && ty <= Rows && !CellHasCar(tx, ty);
}

void TGame::MoveMas(int d) {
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

void TGame::AdvanceSlide() {
  StepTowardZero(SlideDX);
  StepTowardZero(SlideDY);
  if (SlideDX == 0 && HoleX != HoleNewX) HoleX = HoleNewX;
  if (SlideDY == 0 && HoleY != HoleNewY) HoleY = HoleNewY;
}

// A decoration's offsets after a quarter turn clockwise of the tile: (x, y) goes to (70 - y, x);
// the picture itself is not turned. Decorations are laid with y up to 71, and the two at y 70 and
// 71 would get x 0, which empties the slot, or -1, which wraps round the byte: those are kept at
// the tile's left edge instead.
static void TurnDecoration(uint8_t& x, uint8_t& y) {
  const int nx = std::max(70 - int(y), 1);
  y = x;
  x = uint8_t(nx);
}

void TGame::TurnTile(int x, int y) {
  TCell* c = MasAt(x, y);
  if (c == nullptr || c->Kind > kLastTileKind) return;
  c->Kind = uint8_t(RotTab[c->Kind]);
  for (int s = 0; s < 2; ++s)
    if (c->ObjX[s] > 0) TurnDecoration(c->ObjX[s], c->ObjY[s]);
  PlayNewWav(SndTileClick);  // the game object of slot 3 keeps its place near the middle
}

}  // namespace vortago

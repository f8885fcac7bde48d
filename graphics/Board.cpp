// Board rendering: background, roads, frame, tiles with their objects, cars, boxes and shadowed
// text.
#include <algorithm>

#include "app/Unit1.h"
#include "game/Tables.h"

namespace vortago {

namespace {

// The sprite of a tile kind's picture (the plain tile is the first).
int TilePicture(int kind) { return SprTile + kind - tkPlain; }

bool InLeftCorner(const TCar& car) { return car.X == 0 || (car.X == 1 && car.Y == 1); }

}  // namespace

void TForm1::DrawSprite(int n, int X, int Y) {
  if (!SpriteSheet || !Surface) return;
  SpriteSheet->Select(n);
  SpriteSheet->Draw(*Surface, X, Y, 0);
}

void TForm1::ComposeTileStrip() {
  if (!SpriteSheet || !TileStrip) return;
  // Ten tile pictures side by side; every road tile gets the frame, the plain tile does not.
  for (int i = 0; i <= 9; ++i) {
    SpriteSheet->Select(SprTile + i);
    SpriteSheet->Draw(*TileStrip, kTileSize * i, 0, 0);
  }
  for (int i = 1; i <= 9; ++i) {
    SpriteSheet->Select(SprTileFrame);
    SpriteSheet->Draw(*TileStrip, kTileSize * i, 0, 0);
  }
  const TCanvas& strip = TileStrip->GetCanvas();
  TileColorA = strip.GetPixel(0, 0);
  TileColorB = strip.GetPixel(48, 23);
  GreyColor = RGB(65, 65, 65);
}

void TForm1::DrawFon() {
  const int half = WinW / 2;
  for (int i = 0; i <= Game.Cols + 2; ++i) DrawSprite(SprTopBar, CellLeft(i), 0);
  DrawLeftRoad();
  DrawRightRoad();
  for (int i = 0; i <= Game.Cols + 2; ++i) DrawSprite(SprTile, CellLeft(i), CellTop(Game.Rows + 1));
  for (int i = 0; i <= Game.Cols + 2; ++i) DrawSprite(SprTopBar, CellLeft(i), WinH - 30);
  DrawSprite(SprCornerArtLeft, 22, WinH - 106);
  DrawSprite(SprCornerArtRight, WinW - 165, WinH - 108);
  for (int i = 1; i <= Game.Cols; ++i) DrawSprite(SprBoardTopEdge, CellLeft(i) - 2, CellTop(1) - 2);
  for (int i = Game.Cols; i >= 1; --i)
    DrawSprite(SprBoardBottomEdge, CellLeft(i) - 2, CellTop(Game.Rows + 1));
  // the status line and the dashboard under it
  for (int i = 0; i <= 12; ++i) DrawSprite(SprStatusBack, half - 130 + 20 * i, WinH - 100);
  DrawSprite(SprStatusLeft, half - 220, WinH - 100);
  DrawSprite(SprStatusRight, half + 130, WinH - 100);
  for (int i = 0; i <= 13; ++i) {
    DrawSprite(SprPanelFill, half - 210 + 30 * i, WinH - 74);
    DrawSprite(SprDark, half - 210 + 30 * i, WinH - 44);
  }
  for (int y : {WinH - 74, WinH - 44, WinH - 30}) {
    DrawSprite(SprDashLeft, half - 220, y);
    DrawSprite(SprDashRight, half + 210, y);
  }
  // the window frame; the top edge has one piece fewer than the bottom one
  for (int i = 0; i <= WinW / 30 - 2; ++i) DrawSprite(SprEdgeH, 16 + 30 * i, 0);
  for (int i = 0; i <= WinW / 30 - 1; ++i) DrawSprite(SprEdgeH, 16 + 30 * i, WinH - 8);
  for (int i = 0; i <= WinH / 30 - 4; ++i) {
    DrawSprite(SprFrameLeft, 0, 61 + 30 * i);
    DrawSprite(SprFrameRight, WinW - 16, 61 + 30 * i);
  }
  DrawSprite(SprFrameBottomLeft, 0, WinH - 61);
  DrawSprite(SprFrameBottomRight, WinW - 16, WinH - 61);
  for (int i = 1; i <= 9; ++i) DrawMenu(i);
}

void TForm1::DrawLeftRoad() {
  DrawSprite(TilePicture(tkCurveRB), 0, CellTop(1));
  for (int r = 2; r <= Game.Rows; ++r) DrawSprite(TilePicture(tkStraightTB), 0, CellTop(r));
  for (int r = 1; r <= Game.Rows; ++r) DrawSprite(SprLeftRoadEdge, 78, CellTop(r) - 1);
  // The road's tiles reach under the window frame: its side pieces, bar and band out to the
  // outline, are laid again over them.
  for (int i = 0; i <= (8 * Game.Rows) / 3 - 1; ++i) DrawSprite(SprFrameLeft, 0, 61 + 30 * i);
  DrawSprite(SprFrameTopLeft, 0, 0);
  DrawFinish();
}

void TForm1::DrawFinish() { DrawSprite(SprFinish, 16, CellTop(Game.Rows) + 41); }

void TForm1::DrawRightRoad() {
  const int x0 = CellLeft(Game.Cols + 1);
  DrawSprite(TilePicture(tkCurveBL), x0, CellTop(1));
  for (int r = 2; r <= Game.Rows - 1; ++r) DrawSprite(TilePicture(tkStraightTB), x0, CellTop(r));
  DrawSprite(TilePicture(tkCurveLT), x0, CellTop(Game.Rows));
  for (int r = Game.Rows; r >= 1; --r) DrawSprite(SprRightRoadEdge, x0, CellTop(r) - 1);
  // only the game objects of the road cells show, never their decorations
  for (int r = 1; r <= Game.Rows; ++r) {
    const TCell* cell = Game.MasAt(Game.Cols + 1, r);
    if (cell) DrawCellObject(*cell, x0, CellTop(r));
  }
  for (int i = 0; i <= (8 * Game.Rows) / 3 - 1; ++i)
    DrawSprite(SprFrameRight, WinW - 16, 61 + 30 * i);
  DrawSprite(SprFrameTopRight, WinW - 16, 0);
}

void TForm1::DrawCellObject(const TCell& cell, int X, int Y) {
  const int ox = cell.ObjX[2];
  const int oy = cell.ObjY[2];
  if (ox == 0) return;
  const int kind = cell.ObjKind[2];
  if (kind == okFlag1 || kind == okFlag2) {
    DrawSprite(SprFlagPole, X + ox - 2, Y + oy);
    DrawSprite((kind == okFlag1 ? SprFlag1 : SprFlag2) + Game.FlagFrame, X + ox, Y + oy);
  } else {
    DrawSprite(SprDecor0 + kind, X + ox, Y + oy);
  }
}

void TForm1::DrawMasXY(int col, int row, int X, int Y) {
  const TCell* cell = Game.MasAt(col, row);
  if (!cell) return;
  const int kind = cell->Kind;
  if (kind == tkEmpty || kind > kLastTileKind) return;  // the empty place shows nothing
  if (kind == tkPlain) {
    DrawSprite(SprTile, X, Y);
    DrawSprite(SprTileFrame, X, Y);
  } else if (Surface && TileStrip) {
    // road tiles come ready framed from the strip, in one opaque copy
    const int left = kTileSize * (kind - tkPlain);
    const TRect src{left, 0, left + kTileSize, kTileSize};
    Surface->GetCanvas().CopyRect({X, Y, X + kTileSize, Y + kTileSize}, TileStrip->GetCanvas(),
                                  src);
  }
  for (int s = 0; s < 2; ++s)
    if (cell->ObjX[s] > 0)
      DrawSprite(SprDecor0 + cell->ObjKind[s], X + cell->ObjX[s], Y + cell->ObjY[s]);
  DrawCellObject(*cell, X, Y);
}

void TForm1::FillBlack(int col, int row) {
  const int x = CellLeft(col);
  const int y = CellTop(row);
  DrawSprite(SprDark, x, y);
  DrawSprite(SprDark, x + 40, y);
  DrawSprite(SprDark, x + 40, y + 40);
  DrawSprite(SprDark, x, y + 40);
}

void TForm1::DrawMas() {
  const bool sliding = Game.SlideRunning();
  for (int r = 1; r <= Game.Rows; ++r) {
    for (int c = 1; c <= Game.Cols; ++c) {
      const TCell* cell = Game.MasAt(c, r);
      if (!cell) continue;
      if (sliding && c == Game.HoleX && r == Game.HoleY) {
        // the moving tile: blank both cells it spans, then draw it at its offset
        FillBlack(c, r);
        FillBlack(Game.HoleNewX, Game.HoleNewY);
        DrawMasXY(c, r, CellLeft(c) + Game.SlideDX, CellTop(r) + Game.SlideDY);
      } else if (cell->Kind == tkEmpty && !sliding) {
        FillBlack(c, r);
      } else {
        DrawMasXY(c, r, CellLeft(c), CellTop(r));
      }
    }
  }
}

void TForm1::DrawClearMas() {
  DrawLeftRoad();
  DrawRightRoad();
  for (int r = 1; r <= Game.Rows; ++r)
    for (int c = 1; c <= Game.Cols; ++c) DrawSprite(SprTile, CellLeft(c), CellTop(r));
}

void TForm1::DrawOneCar(int n) {
  const TCar& car = Game.Car[n];
  if (car.Heading >= kOffBoard || car.InDir > 3 || car.OutDir > 3) return;
  const int p = PathTab[car.InDir][car.OutDir];
  if (p == 0) return;  // no path joins these directions
  // near the top edge the car stops short so that it stays inside the window
  const int clamp = n == 1 ? 37 : 36;
  int s = std::min<int>(car.Step, 39);
  if (car.OutDir == 0 && car.Y == 1 && s > clamp) s = clamp;
  const int path = p > 0 ? p : -p;
  const int index = p > 0 ? s : 39 - s;
  const int x = CellLeft(car.X) + PathX[path][index];
  // car 1 held at step 37 would reach 2 pixels above the window, where it is not drawn at all:
  // it stands at the top edge instead
  const int y = std::max(0, CellTop(car.Y) + PathY[path][index]);
  DrawSprite((n == 1 ? SprCar1 : SprCar2) + car.Heading, x, y);
  if (InLeftCorner(car)) DrawFinish();
}

void TForm1::DrawCar() {
  bool nearStart = false;
  for (int n = 1; n <= 2; ++n)
    nearStart |= Game.Car[n].Heading < kOffBoard && InLeftCorner(Game.Car[n]);
  if (nearStart) DrawLeftRoad();
  DrawOneCar(1);
  DrawOneCar(2);
}

void TForm1::DrawWin(int X, int Y, int columns, int rows) {
  if (X == 0) X = WinW / 2 - 16 - 15 * columns;
  const int right = X + 32 + 30 * columns;
  const int bottom = Y + 16 + 30 * rows;
  DrawSprite(SprPanelTopLeft, X, Y);
  DrawSprite(SprPanelTopRight, right - 16, Y);
  for (int i = 0; i <= rows - 3; ++i) {
    DrawSprite(SprEdgeLeft, X + 9, Y + 61 + 30 * i);
    DrawSprite(SprEdgeRight, right - 16, Y + 61 + 30 * i);
  }
  DrawSprite(SprPanelBottomLeft, X, bottom - 61);
  DrawSprite(SprPanelBottomRight, right - 16, bottom - 61);
  for (int i = 0; i <= columns - 1; ++i) {
    DrawSprite(SprEdgeH, X + 16 + 30 * i, Y);
    DrawSprite(SprEdgeH, X + 16 + 30 * i, bottom - 8);
  }
  for (int j = 0; j <= rows - 1; ++j)
    for (int i = 0; i <= columns - 1; ++i)
      DrawSprite(SprPanelFill, X + 16 + 30 * i, Y + 8 + 30 * j);
}

void TForm1::ShadowText(int X, int Y, TColor color, const std::string& text1251) {
  if (!Surface) return;
  TCanvas& canvas = Surface->GetCanvas();
  canvas.Font.Color = TileColorB;
  canvas.TextOut(X + 1, Y + 1, text1251);
  canvas.Font.Color = color;
  canvas.TextOut(X, Y, text1251);
}

}  // namespace vortago

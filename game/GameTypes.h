// The game's records and enumerations: a board cell, a car, a level, a save slot, a help word and
// the modes of the main window.
#pragma once

#include <cstdint>
#include <string>

namespace vortago {

// A tile is a square of this many pixels; cell (x, y) has its top-left corner at
// (CellLeft(x), CellTop(y)), below the 20-pixel menu bar.
inline constexpr int kTileSize = 80;
inline constexpr int kBoardTop = 20;  // the top of row 1
constexpr int CellLeft(int col) { return kTileSize * col; }
constexpr int CellTop(int row) { return kBoardTop + kTileSize * (row - 1); }

// Tile kinds (TCell::Kind): the empty place, the plain tile and the nine road tiles, named by the
// sides their roads join.
enum : uint8_t {
  tkEmpty = 0,
  tkPlain = 1,
  tkStraightLR = 2,  // left-right
  tkStraightTB = 3,  // top-bottom
  tkCrossing = 4,
  tkCurveBL = 5,     // bottom-left
  tkCurveLT = 6,     // left-top
  tkCurveTR = 7,     // top-right
  tkCurveRB = 8,     // right-bottom
  tkCurvesBRLT = 9,  // bottom-right and left-top
  tkCurvesBLTR = 10  // bottom-left and top-right
};
inline constexpr int kLastTileKind = tkCurvesBLTR;

// The road table's answer for a side without road.
inline constexpr int kNoRoad = 4;

// One board cell, 10 bytes. Object slot s (1..3) is index s - 1 of the three arrays; slots 1 and 2
// hold roadside decorations, slot 3 the game object. ObjX 0 means the slot is empty.
struct TCell {
  uint8_t Kind;
  uint8_t ObjKind[3];
  uint8_t ObjX[3];
  uint8_t ObjY[3];
  bool operator==(const TCell&) const = default;
};
static_assert(sizeof(TCell) == 10);

// One car, 9 bytes. Heading 0..15 is its picture (kHeadings to a full turn, 0 = up, clockwise);
// kOffBoard = not on the board.
struct TCar {
  uint8_t Step;
  uint8_t Heading;
  uint8_t X;
  uint8_t Y;
  uint8_t InDir;
  uint8_t OutDir;
  uint8_t StopTime;
  uint8_t SpinTime;
  uint8_t PopupTime;
  bool operator==(const TCar&) const = default;
};
static_assert(sizeof(TCar) == 9);
inline constexpr int kHeadings = 16;
inline constexpr uint8_t kOffBoard = kHeadings;

// One level of the level table, 16 bytes.
struct TLevel {
  uint8_t Cols;
  uint8_t Rows;
  uint8_t Flags1;
  uint8_t Flags2;
  uint8_t Car2Delay;
  uint8_t FuelCans;
  uint8_t Stops;
  uint8_t Oils;
  uint8_t MinPlain;
  uint8_t Reserved;
  uint16_t StartFuel;
  uint16_t FlagPoints;
  uint16_t FuelCanCost;
};
static_assert(sizeof(TLevel) == 16);

enum TRejim : int32_t {
  rjPlay = 0,
  rjPause = 1,
  rjRecords = 2,
  rjHelp = 3,
  rjGameOver = 5,
  rjIdle = 6,
  rjLevelDone = 7,
  rjSave = 8,
  rjLoad = 9,
  rjScreenTooSmall = 10,
  rjSettings = 11,
  rjRecordEntry = 26,
  rjAllDone = 27,
  rjAbout = 28
};

// One save slot; its record also holds best-results row k for slot k.
struct TSave {
  std::string SlotName;
  uint8_t SavedLevel = 0;
  uint8_t SavedCols = 0;
  uint8_t SavedRows = 0;
  int32_t SavedScore = 0;
  int32_t SavedFuel = 0;
  TCar SavedCar{};
  std::string SavedPlayer;
  std::string BestName;
  int32_t BestScore = 0;
  uint8_t BestLevel = 0;
};

// One placed word of the help text.
struct THelp {
  int32_t Line = 0;
  int32_t X = 0;
  std::string Word;  // Windows-1251
};

// Object kinds of slot 3 and of the decorations.
enum : uint8_t {
  okDecor0 = 0,
  okDecor1 = 1,
  okFlag1 = 2,
  okFuel = 3,
  okStop = 4,
  okOil = 5,
  okFlag2 = 6
};
inline constexpr int kLastObjKind = okFlag2;

}  // namespace vortago

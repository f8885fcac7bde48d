// The core links and a fresh main window object can be made.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "game/Tables.h"

using namespace vortago;

TEST(Smoke, TablesHoldTheLevels) {
  EXPECT_EQ(LevelTab[1].Cols, 8);
  EXPECT_EQ(LevelTab[20].FuelCanCost, 2500);
  EXPECT_EQ(PathX[3][39], 52);
}

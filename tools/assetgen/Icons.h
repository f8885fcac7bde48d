// The program's icons, drawn from the game's own car and road tile.
#pragma once

#include <string>

#include "Catalogue.h"

namespace assetgen {

// Writes DIR/hicolor/NxN/apps/vortago.png at the desktop's usual sizes and DIR/WindowIconData.cpp
// (the window icon's pixels for the program); false when a file cannot be written.
bool WriteIcons(const Sheet& sheet, const std::string& dir);

}  // namespace assetgen

// The sprite catalogue: every picture of the game by number, with its name, drawn by the Art*
// files, and the table of picture sizes the drawing code relies on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ArtKit.h"

namespace assetgen {

constexpr int kPictureCount = 107;

struct Sheet {
  std::array<std::optional<Picture>, kPictureCount> pics;
  std::array<std::string, kPictureCount> names;
  void Put(int n, const std::string& name, Picture p) {
    pics[size_t(n)] = std::move(p);
    names[size_t(n)] = name;
  }
};

void DrawTiles(Sheet& sheet);     // tiles, tile frame, board edges, dark square, start line
void DrawObjects(Sheet& sheet);   // fuel, stop sign, oil, decorations
void DrawVehicles(Sheet& sheet);  // both cars, flag pole, flags, flag icons
void DrawFrames(Sheet& sheet);    // window and panel frames, bars, status line, dashboard, buttons
void DrawScenes(Sheet& sheet);    // corner pictures, finale decoration, about picture

// All pictures; numbers 67, 80, 81 and 95 stay empty.
Sheet BuildSheet();

// Writes a PNG of every picture on a grid with its number and name; false on failure.
bool WriteContactSheet(const Sheet& sheet, const std::string& path);

}  // namespace assetgen

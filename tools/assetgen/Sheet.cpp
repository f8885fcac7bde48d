// Builds the whole catalogue from the Art* files.
#include "Catalogue.h"

namespace assetgen {

Sheet BuildSheet() {
  Sheet sheet;
  DrawVehicles(sheet);
  DrawTiles(sheet);
  DrawObjects(sheet);
  DrawFrames(sheet);
  DrawScenes(sheet);
  return sheet;
}

}  // namespace assetgen

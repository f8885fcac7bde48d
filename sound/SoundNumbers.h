// The nine built-in sounds by name: a sound's number is its resource "WAVEn", its mixer channel
// and its index in every sound table. tools/soundgen synthesises them in this order.
#pragma once

namespace vortago {

enum TSound : int {
  SndWarning = 0,      // no road ahead of a car; a stop sign
  SndFanfare = 1,      // a level passed; the first level started from the about panel
  SndPickup = 2,       // a fuel can or a flag of the car's colour; the effects volume sample
  SndHum = 3,          // a car in the middle of a tile with nothing on it
  SndSkid = 4,         // a car on oil
  SndEngineStart = 5,  // a car sets off, or is about to leave a stop sign
  SndCrash = 6,        // a car drives off the road
  SndPanel = 7,        // a panel or a banner opens
  SndTileClick = 8,    // a tile is turned
  kSoundCount = 9
};

}  // namespace vortago

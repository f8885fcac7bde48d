// A soundfont cut down to the instruments of one piece. FluidSynth builds two kilobytes of tables
// for every zone of a soundfont it loads, 4 MB for a General MIDI soundfont of two thousand zones,
// most of them instruments a piece never plays. The cut-down soundfont keeps the original's
// sample data and the presets of the programs asked for, and FluidSynth reads it through file
// callbacks as if it were a file of its own.
#pragma once

#include <fluidsynth.h>

#include <bitset>
#include <memory>
#include <string>

namespace vortago {

class SoundFontSubset {
 public:
  // Reads the preset tables of the SoundFont 2 file at `path`; Valid() says whether it could.
  explicit SoundFontSubset(const std::string& path);
  ~SoundFontSubset();
  SoundFontSubset(const SoundFontSubset&) = delete;
  SoundFontSubset& operator=(const SoundFontSubset&) = delete;
  bool Valid() const;

  // The name under which FluidSynth finds the soundfont of the presets whose program is one of
  // `programs` (in every bank, so that bank selects and FluidSynth's fallbacks find what they
  // would in the whole soundfont), with the default piano and drum kit always among them.
  std::string Cut(std::bitset<128> programs);

  // A soundfont loader that reads cut-down soundfonts by their names and every other file as it is.
  static fluid_sfloader_t* NewLoader(fluid_settings_t* settings);

  struct Tables;  // the original's preset, instrument and sample tables

 private:
  std::string NamePrefix() const;  // of the names of this one's soundfonts

  std::string FPath;
  int FSerial = 0;
  std::unique_ptr<Tables> FTables;
};

}  // namespace vortago

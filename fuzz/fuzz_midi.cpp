// Fuzzes the look inside MIDI files: any bytes are judged and their programs listed without a
// crash or a read outside them, the same way every time, and a file judged music stays music
// with junk after its end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound/MidiCheck.h"

using vortago::MidiHasNotes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool music = MidiHasNotes(bytes);
  if (music != MidiHasNotes(bytes)) std::abort();
  if (vortago::MidiPrograms(bytes) != vortago::MidiPrograms(bytes)) std::abort();
  if (music && bytes.compare(0, 4, "MThd") == 0 && !MidiHasNotes(bytes + "junk after the end")) {
    std::fprintf(stderr, "invariant broken: junk after a MIDI file hid its notes\n");
    std::abort();
  }
  return 0;
}

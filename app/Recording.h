// Recorded games: what a game started from (the seed, the screen, the stored options, the save
// file and how many pieces of music there were to choose from), every input event with the tick
// it came before, and a short hash of the state every 100 ticks, so a replay can tell where it
// first went another way.
#pragma once

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "app/InputEvent.h"

namespace vortago {

class TForm1;

struct Recording {
  static constexpr uint64_t kHashEvery = 100;  // ticks between two state hashes

  uint64_t seed = 0;
  int screenWidth = 1024, screenHeight = 768;
  // The stored settings the game found, by value name (the options, the volumes).
  std::vector<std::pair<std::string, std::string>> settings;
  bool hasSaveFile = false;
  std::string saveFile;  // kelvo.sav as the game found it
  bool hasMidi = false;  // a MIDI device to play music on
  // The music folders in the order the game lists them, each with its *.mid files.
  struct MusicFolder {
    std::string dir;
    std::vector<std::string> files;
  };
  std::vector<MusicFolder> music;
  // The folders alone: a replay lists the music from the same folders, in the same order.
  std::vector<std::string> MusicDirs() const {
    std::vector<std::string> dirs;
    for (const MusicFolder& m : music) dirs.push_back(m.dir);
    return dirs;
  }

  struct Timed {
    uint64_t tick;  // ticks run before the event
    InputEvent event;
  };
  std::vector<Timed> events;
  struct Hash {
    uint64_t tick;  // ticks run when it was taken
    uint32_t value;
  };
  std::vector<Hash> hashes;
  bool ended = false;  // the recording was closed properly
  uint64_t ticks = 0;  // ticks in all
  uint32_t endHash = 0;
};

// The settings a recording keeps: every value the game reads from the settings store.
extern const char* const kRecordedSettings[3];

// The short hash a recording keeps: the game's state with its mode.
uint32_t RecordedHash(const TForm1& f);

// Reads a whole recording; false with a message naming the line when it does not parse.
bool ReadRecording(std::istream& in, Recording& r, std::string& error);

// Writes a recording as it happens, line by line, so that a game that is killed still leaves
// everything up to its last line.
class RecordingWriter {
 public:
  // Opens the file and writes the head of the recording; false when the file cannot be written.
  bool Open(const std::string& path, const Recording& head);
  void Event(uint64_t tick, const InputEvent& e);
  void Hash(uint64_t tick, uint32_t value);
  void End(uint64_t tick, uint32_t value);

 private:
  std::ofstream out_;
};

}  // namespace vortago

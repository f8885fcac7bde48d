// Standard MIDI files: tracks of timed events and the format-1 file that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musicgen {

constexpr int kTicksPerBeat = 480;
constexpr int kDrumChannel = 9;  // channel 10 as players count

using Bytes = std::vector<uint8_t>;

// One track's events at absolute times; Bytes() sorts them and writes the MTrk chunk.
class Track {
 public:
  void Name(const std::string& name);
  void Tempo(int tick, double bpm);
  void TimeSignature(int beatsPerBar);
  void Marker(int tick, const std::string& text);
  void Program(int tick, int channel, int program);
  void Control(int tick, int channel, int controller, int value);
  // A note from `start` to `end`; a note that would end where it starts is given one tick.
  void Note(int channel, int start, int end, int key, int velocity);
  void EndAt(int tick);  // the end-of-track event comes no earlier than this
  Bytes Chunk() const;

 private:
  struct Event {
    int tick;
    int order;  // at one time: note-offs, then settings, then note-ons
    Bytes data;
  };
  void Meta(int tick, int type, const Bytes& payload);
  std::vector<Event> FEvents;
  int FEnd = 0;
};

// A format-1 file: the first track carries the tempo, the others the parts.
Bytes MidiFile(const std::vector<Track>& tracks);

}  // namespace musicgen

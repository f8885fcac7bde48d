// Writes MIDI tracks and files: variable-length delta times, no running status.
#include "Midi.h"

#include <algorithm>
#include <cmath>

namespace musicgen {

namespace {

// Seven bits go in each byte, highest group first, and every byte but the last has its top bit
// set: 480 splits into 3 and 96 and is written as 83 60 hex. Five groups are enough for 32 bits,
// and zero still gives one byte.
void PutVarLen(Bytes& out, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = uint8_t(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n > 1) out.push_back(uint8_t(groups[--n] | 0x80));
  out.push_back(groups[0]);
}

void PutBE(Bytes& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

uint8_t Clamp7(int v) { return uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

void Track::Meta(int tick, int type, const Bytes& payload) {
  Bytes d = {0xFF, uint8_t(type)};
  PutVarLen(d, uint32_t(payload.size()));
  d.insert(d.end(), payload.begin(), payload.end());
  FEvents.push_back({tick, 1, d});
}

void Track::Name(const std::string& name) { Meta(0, 0x03, Bytes(name.begin(), name.end())); }

void Track::Tempo(int tick, double bpm) {
  Bytes us;
  // Microseconds per quarter note, so 144 bpm gives 416667. Only three bytes are kept, so a tempo
  // below about 3.6 bpm would lose its top bits.
  PutBE(us, uint32_t(std::lround(60'000'000.0 / bpm)), 3);
  Meta(tick, 0x51, us);
}

void Track::TimeSignature(int beatsPerBar) {
  Meta(0, 0x58, {uint8_t(beatsPerBar), 2, 24, 8});  // quarter-note beats, a click per beat
}

void Track::Marker(int tick, const std::string& text) {
  Meta(tick, 0x06, Bytes(text.begin(), text.end()));
}

void Track::Program(int tick, int channel, int program) {
  FEvents.push_back({tick, 1, {uint8_t(0xC0 | channel), Clamp7(program)}});
}

void Track::Control(int tick, int channel, int controller, int value) {
  FEvents.push_back({tick, 1, {uint8_t(0xB0 | channel), Clamp7(controller), Clamp7(value)}});
}

void Track::Note(int channel, int start, int end, int key, int velocity) {
  // At equal ticks note-offs sort before note-ons, so a note of no length would be released before
  // it began and then hang.
  end = std::max(end, start + 1);
  // Velocity stays at least 1 because a note-on with velocity 0 means note-off.
  FEvents.push_back(
      {start, 2, {uint8_t(0x90 | channel), Clamp7(key), uint8_t(std::clamp(velocity, 1, 127))}});
  FEvents.push_back({end, 0, {uint8_t(0x80 | channel), Clamp7(key), 0}});
}

void Track::EndAt(int tick) { FEnd = std::max(FEnd, tick); }

Bytes Track::Chunk() const {
  std::vector<Event> events = FEvents;
  // Stability keeps events of equal tick and order as they were added, such as a program change
  // before its controls.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes body;
  int now = 0;
  for (const Event& e : events) {
    PutVarLen(body, uint32_t(e.tick - now));
    now = e.tick;
    body.insert(body.end(), e.data.begin(), e.data.end());
  }
  // Zero when the last event already lies past FEnd.
  PutVarLen(body, uint32_t(std::max(FEnd - now, 0)));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  Bytes chunk = {'M', 'T', 'r', 'k'};
  // The length includes the end-of-track event but not the eight header bytes.
  PutBE(chunk, uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes MidiFile(const std::vector<Track>& tracks) {
  Bytes file = {'M', 'T', 'h', 'd'};
  PutBE(file, 6, 4);
  PutBE(file, 1, 2);
  PutBE(file, uint32_t(tracks.size()), 2);
  PutBE(file, kTicksPerBeat, 2);
  for (const Track& t : tracks) {
    Bytes chunk = t.Chunk();
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace musicgen

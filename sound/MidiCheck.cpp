// Walks a standard MIDI file's chunks and track events the way a MIDI player reads them, counting
// the notes that sound (note on with a velocity above 0) and noting the programs chosen.
#include "sound/MidiCheck.h"

#include <cstdint>
#include <string_view>

namespace vortago {

namespace {

// Reads big-endian numbers and variable-length quantities; any read past the end fails.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  bool Byte(uint8_t& v) {
    if (AtEnd()) return false;
    v = uint8_t(bytes_[pos_++]);
    return true;
  }
  bool Number(int width, uint32_t& v) {
    v = 0;
    uint8_t b = 0;
    for (int i = 0; i < width; ++i) {
      if (!Byte(b)) return false;
      v = v << 8 | b;
    }
    return true;
  }
  bool LittleNumber4(uint32_t& v) {  // RIFF sizes
    v = 0;
    uint8_t b = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Byte(b)) return false;
      v |= uint32_t(b) << (8 * i);
    }
    return true;
  }
  // At most four bytes of seven bits each, as in the files.
  bool VarLength(uint32_t& v) {
    v = 0;
    uint8_t b = 0x80;
    for (int i = 0; i < 4 && (b & 0x80); ++i) {
      if (!Byte(b)) return false;
      v = v << 7 | (b & 0x7F);
    }
    return (b & 0x80) == 0;
  }
  bool Skip(uint32_t n) {
    if (n > bytes_.size() - pos_) return false;
    pos_ += n;
    return true;
  }
  // The next `n` bytes as a reader of their own.
  bool Take(uint32_t n, std::string_view& part) {
    if (n > bytes_.size() - pos_) return false;
    part = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  bool Tag(std::string_view& tag) { return Take(4, tag); }
  void Rest(std::string_view& part) {
    part = bytes_.substr(pos_);
    pos_ = bytes_.size();
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

// Data bytes that follow a channel message's status byte.
int ChannelDataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// What the tracks read so far hold.
struct Contents {
  int notes = 0;
  std::bitset<128> programs;
};

// Reads one track up to its end-of-track mark, its end, or the first event that is broken
// (players play what comes before it). Running status carries a channel message's status on to
// the following data bytes.
void ReadTrack(std::string_view track, Contents& found) {
  ByteReader in(track);
  uint8_t running = 0;
  while (!in.AtEnd()) {
    uint32_t delta = 0, length = 0;
    uint8_t status = 0, data[2] = {};
    if (!in.VarLength(delta) || !in.Byte(status)) return;
    if (status == 0xFF) {  // meta event: type, length, data
      uint8_t type = 0;
      if (!in.Byte(type) || !in.VarLength(length) || !in.Skip(length)) return;
      if (type == 0x2F) return;  // end of track
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {  // system exclusive: length, data
      if (!in.VarLength(length) || !in.Skip(length)) return;
      continue;
    }
    int first = 0;
    if (status < 0x80) {  // a data byte: the running status applies
      if (running == 0) return;
      data[0] = status;
      status = running;
      first = 1;
    } else if (status >= 0xF0) {
      return;  // no other system message belongs in a file
    }
    running = status;
    for (int i = first; i < ChannelDataBytes(status); ++i)
      if (!in.Byte(data[i]) || data[i] >= 0x80) return;
    if (data[0] >= 0x80) return;
    if ((status & 0xF0) == 0x90 && data[1] > 0) ++found.notes;
    if ((status & 0xF0) == 0xC0) found.programs.set(data[0]);
  }
}

// The standard MIDI file inside a RIFF RMID wrapper: the payload of its "data" chunk.
bool UnwrapRmid(std::string_view& bytes) {
  ByteReader in(bytes);
  std::string_view tag, form, chunk;
  uint32_t size = 0;
  if (!in.Tag(tag) || tag != "RIFF" || !in.Skip(4) || !in.Tag(form) || form != "RMID") return true;
  while (in.Tag(tag)) {
    if (!in.LittleNumber4(size)) return false;
    if (!in.Take(size, chunk)) return false;
    if (tag == "data") {
      bytes = chunk;
      return true;
    }
    if (size % 2 == 1 && !in.Skip(1)) return false;  // chunks are padded to even sizes
  }
  return false;
}

// Reads the tracks of a file, all of them or (`untilANote`) up to the first that has a note.
Contents ReadFile(const std::string& file, bool untilANote) {
  Contents found;
  std::string_view bytes = file;
  if (!UnwrapRmid(bytes)) return found;
  ByteReader in(bytes);
  std::string_view tag, header;
  uint32_t length = 0, format = 0, tracks = 0, division = 0;
  if (!in.Tag(tag) || tag != "MThd" || !in.Number(4, length) || length < 6 ||
      !in.Take(length, header))
    return found;
  ByteReader h(header);
  h.Number(2, format);
  h.Number(2, tracks);
  h.Number(2, division);
  if (format > 2 || tracks == 0 || division == 0) return found;
  for (uint32_t read = 0; read < tracks && !(untilANote && found.notes > 0);) {
    // chunks other than tracks are skipped
    std::string_view track;
    if (!in.Tag(tag) || !in.Number(4, length)) break;
    const bool whole = in.Take(length, track);
    if (!whole) in.Rest(track);  // a file cut short: what is left of its last track
    if (tag == "MTrk") {
      ReadTrack(track, found);
      ++read;
    }
    if (!whole) break;
  }
  return found;
}

}  // namespace

bool MidiHasNotes(const std::string& file) { return ReadFile(file, true).notes > 0; }

std::bitset<128> MidiPrograms(const std::string& file) { return ReadFile(file, false).programs; }

}  // namespace vortago

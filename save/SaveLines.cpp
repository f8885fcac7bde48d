// The header and board lines of the save file: writing them in the current layout and reading
// them in any of the three layouts.
#include "save/SaveLines.h"

#include <algorithm>

#include "app/Unit1.h"

namespace vortago {

namespace {

// Strips spaces at both ends only, so spaces inside a name stay. An all-space field must return
// early, because substr would throw on npos.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Clamping first keeps the result within 40..80: level 20 is stored as byte 60, and a value of 200
// as 80.
char StoredByte(int value) { return char(kByteOffset + std::clamp(value, 0, kByteFieldMax)); }

// A number as the old reader took it: the field with its spaces removed, an optional sign and
// at least one digit.
bool ParseNumber(const std::string& field, int32_t& value) {
  // Dropping every space lets padding stand on either side of the digits; a field of spaces alone
  // ends up empty and fails below.
  std::string s;
  for (char c : field)
    if (c != ' ') s.push_back(c);
  size_t p = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (p == s.size()) return false;
  int64_t v = 0;
  for (; p < s.size(); ++p) {
    if (s[p] < '0' || s[p] > '9') return false;
    v = v * 10 + (s[p] - '0');
  }
  // The callers pass fields of at most six characters, so the value fits in 32 bits. On failure
  // `value` keeps what it held.
  value = int32_t(s[0] == '-' ? -v : v);
  return true;
}

// Walks through a header line field by field; bytes beyond its end read as 0.
class FieldReader {
 public:
  // Only a reference is kept, so the text must outlive the reader.
  explicit FieldReader(const std::string& text) : text_(text) {}
  std::string Take(size_t width) {
    const std::string s = pos_ < text_.size() ? text_.substr(pos_, width) : std::string();
    // The position moves by the full width even past the end, so a short line cannot shift later
    // fields.
    pos_ += width;
    return s;
  }
  uint8_t Byte() {
    const uint8_t b = pos_ < text_.size() ? uint8_t(text_[pos_]) : 0;
    ++pos_;
    return b;
  }
  uint8_t StoredValue() { return uint8_t(Byte() - kByteOffset); }

 private:
  const std::string& text_;
  size_t pos_ = 0;
};

}  // namespace

std::string StoredName(const std::string& name) {
  std::string out = name.substr(0, kNameWidth);
  // Compared as unsigned, since a plain char may be negative for bytes from 128 up, which are
  // kept.
  for (char& c : out)
    if (uint8_t(c) < 32 || uint8_t(c) == 255) c = '?';
  return out;
}

std::string FormatHeaderLine(const TSave& s, int line) {
  const TCar& car = s.SavedCar;
  std::string out;
  out += StoredByte(s.BestLevel);
  out += TForm1::PADR(std::to_string(std::clamp(s.BestScore, kScoreMin, kScoreMax)), 6, ' ');
  out += TForm1::PADR(StoredName(s.BestName), kNameWidth, ' ');
  out += StoredByte(s.SavedLevel);
  out += StoredByte(s.SavedCols);
  out += StoredByte(s.SavedRows);
  // Trimming comes before the cut to eight, so leading spaces do not use up the name's width.
  out += TForm1::PADR(StoredName(Trimmed(s.SlotName)), kNameWidth, ' ');
  out += TForm1::PADR(std::to_string(std::clamp(s.SavedScore, kScoreMin, kScoreMax)), 6, ' ');
  out += TForm1::PADR(std::to_string(std::clamp(s.SavedFuel, 0, kFuelMax)), 5, ' ');
  out += TForm1::PADR(StoredName(Trimmed(s.SavedPlayer)), kNameWidth, ' ');
  // ParseHeaderLine reads these six bytes back in the same order; change both together.
  for (uint8_t b : {car.Step, car.Heading, car.X, car.Y, car.InDir, car.OutDir})
    out += StoredByte(b);
  out += char('0' + line - 1);
  return out;
}

// Every field is read even after one fails, so `s` may be partly overwritten when this returns
// false; LoadGame then resets all slots.
bool ParseHeaderLine(const std::string& text, int line, TSave& s) {
  // 52 bytes or more: both scores six wide; 51: the best score five wide; shorter: both five.
  const size_t bestWidth = text.size() >= 52 ? 6 : 5;
  const size_t savedWidth = text.size() >= 51 ? 6 : 5;
  FieldReader f(text);
  bool ok = true;
  s.BestLevel = f.StoredValue();
  ok &= ParseNumber(f.Take(bestWidth), s.BestScore);
  s.BestName = Trimmed(f.Take(kNameWidth));
  s.SavedLevel = f.StoredValue();
  s.SavedCols = f.StoredValue();
  s.SavedRows = f.StoredValue();
  s.SlotName = Trimmed(f.Take(kNameWidth));
  ok &= ParseNumber(f.Take(savedWidth), s.SavedScore);
  ok &= ParseNumber(f.Take(5), s.SavedFuel);
  s.SavedPlayer = Trimmed(f.Take(kNameWidth));
  TCar& car = s.SavedCar;
  for (uint8_t* b : {&car.Step, &car.Heading, &car.X, &car.Y, &car.InDir, &car.OutDir})
    *b = f.StoredValue();
  return f.Byte() == uint8_t('0' + line - 1) && ok;
}

// Copies the raw bytes of TCell, so the struct's size and member order are part of the file
// format.
std::string FormatBoardLine(int slot, const TCell* cells, int count) {
  std::string out(1, BoardLetter(slot));
  for (int c = 0; c < count; ++c) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&cells[c]);
    for (size_t i = 0; i < sizeof(TCell); ++i)
      out += char(kCellOffset + std::min<int>(bytes[i], kCellByteMax));
  }
  return out;
}

bool ParseBoardLine(const std::string& text, int count, TCell* cells) {
  if (count < 0 || text.size() < 1 + sizeof(TCell) * size_t(count)) return false;
  for (int c = 0; c < count; ++c) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&cells[c]);
    // A stored byte below 64 wraps round, 63 becoming 255; SavedBoardFits checks the ranges
    // afterwards.
    for (size_t i = 0; i < sizeof(TCell); ++i)
      bytes[i] = uint8_t(uint8_t(text[1 + sizeof(TCell) * size_t(c) + i]) - kCellOffset);
  }
  return true;
}

}  // namespace vortago

// Text files of the save store: a line reader over a file's bytes with a length cap, and the
// player's words for a file operation that failed.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Platform.h"
#include "ui/Texts.h"

namespace vortago {

// Far beyond any save file the game writes; a bigger kelvo.sav is refused rather than read into
// memory.
constexpr size_t kMaxSaveFileBytes = size_t(64) << 20;

// No line the game writes comes near this; longer lines are cut here so junk cannot blow memory.
constexpr size_t kMaxLineLength = 4096;

// Reads lines ended by LF (a CR before it is dropped). A byte 26 ends the text, as in the old
// text files. Lines longer than kMaxLineLength are cut and flagged.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : text_(text) {}

  // The next line; false at the end of the text. `cut` tells whether the line was too long.
  bool Next(std::string& line, bool& cut);

 private:
  const std::string& text_;
  size_t pos_ = 0;
  bool ended_ = false;
};

// "kelvo.new: нет места на диске": the file's bare name and the reason, in Russian.
std::string FailureText(const FileFailure& failure, const Translator& translate);

}  // namespace vortago

// Text files of the save store: a line reader with a length cap, and a writer that replaces its
// target in one step (write a temporary file in full, flush it to disk, then rename it over).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace vortago {

// No line the game writes comes near this; longer lines are cut here so junk cannot blow memory.
constexpr size_t kMaxLineLength = 4096;

// Reads lines ended by LF (a CR before it is dropped). A byte 26 ends the text, as in the old
// text files. Lines longer than kMaxLineLength are cut and flagged.
class LineReader {
 public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool Open(const std::string& path);  // false when the file cannot be opened for reading
  // The next line; false at the end of the text. `cut` tells whether the line was too long.
  bool Next(std::string& line, bool& cut);
  bool Failed() const { return failed_; }  // a read error happened

 private:
  std::FILE* file_ = nullptr;
  bool ended_ = false;
  bool failed_ = false;
};

// Writes `temp` and, on Commit, flushes it to disk, renames it over `target` and flushes the
// folder, so the target always holds either the old or the complete new content. Anything not
// committed is removed again.
class SafeFileWriter {
 public:
  SafeFileWriter(std::string temp, std::string target);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  bool Open();
  bool Write(const std::string& data);
  bool WriteLine(const std::string& line) { return Write(line) && Write("\r\n"); }
  bool Commit();
  // Why the last step failed, e.g. "kelvo.new: No space left on device".
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& what);        // while the temporary file is open
  bool FailClosed(const std::string& what);  // after it was closed
  void Discard();

  std::string temp_;
  std::string target_;
  std::FILE* file_ = nullptr;
  std::string error_;
  bool committed_ = false;
};

}  // namespace vortago

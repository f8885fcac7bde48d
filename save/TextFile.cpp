// Text files of the save store: the capped line reader and the write-then-rename writer.
#include "save/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vortago {

namespace {

constexpr int kTextEnd = 26;

// The folder holding `path`, for flushing the rename to disk.
std::string FolderOf(const std::string& path) {
  const size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

std::string BareName(const std::string& path) {
  const size_t cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

}  // namespace

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

bool LineReader::Next(std::string& line, bool& cut) {
  line.clear();
  cut = false;
  if (file_ == nullptr || ended_) return false;
  bool any = false;
  for (;;) {
    const int c = std::getc(file_);
    if (c == EOF || c == kTextEnd) {
      if (c == EOF && std::ferror(file_)) failed_ = true;
      ended_ = true;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength)
      line.push_back(char(c));
    else
      cut = true;
  }
  if (!line.empty() && line.back() == '\r' && !cut) line.pop_back();
  return any;
}

SafeFileWriter::SafeFileWriter(std::string temp, std::string target)
    : temp_(std::move(temp)), target_(std::move(target)) {}

SafeFileWriter::~SafeFileWriter() {
  if (!committed_) Discard();
}

bool SafeFileWriter::Fail(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  Discard();
  return false;
}

bool SafeFileWriter::FailClosed(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  ::unlink(temp_.c_str());
  return false;
}

void SafeFileWriter::Discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temp_.c_str());
  }
}

bool SafeFileWriter::Open() {
  file_ = std::fopen(temp_.c_str(), "wb");
  if (file_ == nullptr) return Fail(BareName(temp_));
  return true;
}

bool SafeFileWriter::Write(const std::string& data) {
  if (file_ == nullptr) return false;
  if (std::fwrite(data.data(), 1, data.size(), file_) != data.size()) return Fail(BareName(temp_));
  return true;
}

bool SafeFileWriter::Commit() {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) return Fail(BareName(temp_));
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0) return FailClosed(BareName(temp_));
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return FailClosed(BareName(target_));
  committed_ = true;
  if (!SyncFolder(FolderOf(target_))) {
    error_ = FolderOf(target_) + ": " + std::strerror(errno);
    return true;  // the new file is in place; only its durability across a power cut is unsure
  }
  return true;
}

}  // namespace vortago

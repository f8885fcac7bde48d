// Whole-file reads and writes with open, read, write, fsync, rename and a folder fsync, each step
// first offered to the fault hook.
#include "platform/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace vortago {

namespace {

// Runs one system step unless the hook fails it; false with errno set when it failed.
template <typename Call>
bool Step(const FileFaultHook& hook, FileStep step, const std::string& path, Call call) {
  if (hook) {
    if (const int injected = hook(step, path); injected != 0) {
      errno = injected;
      return false;
    }
  }
  return call();
}

bool Fail(FileFailure& failure, const std::string& path, int error) {
  failure.path = path;
  failure.reason = std::error_code(error, std::generic_category());
  return false;
}

// Removes the part-written `written` and reports `error` on `path`.
bool Discard(FileFailure& failure, const std::string& written, const std::string& path, int error) {
  ::unlink(written.c_str());
  return Fail(failure, path, error);
}

// The folder holding `path`, for flushing a rename to disk.
std::string FolderOf(const std::string& path) {
  const size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

bool WriteAll(int fd, const std::string& data) {
  for (size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Writes, syncs and closes an open file; false with errno as the cause when a step failed.
bool FillAndClose(int fd, const std::string& path, const std::string& data,
                  const FileFaultHook& hook) {
  const bool ok = Step(hook, FileStep::Write, path, [&] { return WriteAll(fd, data); }) &&
                  Step(hook, FileStep::Sync, path, [&] { return ::fsync(fd) == 0; });
  const int cause = errno;
  const bool closed = ::close(fd) == 0;  // always closed, even when the hook fails the close
  if (!ok) {
    errno = cause;
    return false;
  }
  return Step(hook, FileStep::Close, path, [&] { return closed; });
}

// Creates `path` (`mode`: O_TRUNC to empty one that is there, O_EXCL to refuse it) and fills it
// in full, synced; on failure nothing part-written is left.
bool CreateAndFill(const std::string& path, int mode, const std::string& data, FileFailure& failure,
                   const FileFaultHook& hook) {
  int fd = -1;
  if (!Step(hook, FileStep::Create, path, [&] {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0666);
        return fd >= 0;
      }))
    return Fail(failure, path, errno);
  if (!FillAndClose(fd, path, data, hook)) return Discard(failure, path, path, errno);
  return true;
}

bool SyncFolder(const std::string& path, const FileFaultHook& hook) {
  return Step(hook, FileStep::SyncFolder, path, [&] {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
  });
}

}  // namespace

FileStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::string& data,
                         FileFailure& failure, const FileFaultHook& hook) {
  data.clear();
  int fd = -1;
  if (!Step(hook, FileStep::Open, path, [&] {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        return fd >= 0;
      })) {
    const int error = errno;
    Fail(failure, path, error);
    return error == ENOENT ? FileStatus::Missing : FileStatus::Failed;
  }
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = 0;
    ok = Step(hook, FileStep::Read, path, [&] {
      do n = ::read(fd, buffer, sizeof buffer);
      while (n < 0 && errno == EINTR);
      return n >= 0;
    });
    if (!ok || n == 0) break;
    if (data.size() + size_t(n) > maxBytes) {
      errno = EFBIG;
      ok = false;
      break;
    }
    data.append(buffer, size_t(n));
  }
  const int error = errno;
  ::close(fd);
  if (ok) return FileStatus::Ok;
  data.clear();
  Fail(failure, path, error);
  return FileStatus::Failed;
}

bool ReplaceWholeFile(const std::string& path, const std::string& temp, const std::string& data,
                      FileFailure& failure, const FileFaultHook& hook) {
  if (!CreateAndFill(temp, O_TRUNC, data, failure, hook)) return false;
  if (!Step(hook, FileStep::Rename, path,
            [&] { return ::rename(temp.c_str(), path.c_str()) == 0; }))
    return Discard(failure, temp, path, errno);
  SyncFolder(path, hook);
  return true;
}

bool CreateWholeFile(const std::string& path, const std::string& data, FileFailure& failure,
                     const FileFaultHook& hook) {
  if (!CreateAndFill(path, O_EXCL, data, failure, hook)) return false;
  SyncFolder(path, hook);
  return true;
}

}  // namespace vortago

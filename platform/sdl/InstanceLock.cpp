// The single running copy with flock: the lock lives as long as the process holds the file open.
#include "platform/sdl/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace vortago {

std::string LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return runtime;
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("/tmp") : temp.string();
}

InstanceLock::InstanceLock(const std::string& name) {
  const std::string path = (std::filesystem::path(LockFolder()) / name).string();
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockState = State::Acquired;
    return;
  }
  lockState = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  ::close(fd);
  fd = -1;
}

InstanceLock::~InstanceLock() {
  if (fd < 0) return;
  ::flock(fd, LOCK_UN);
  ::close(fd);
}

}  // namespace vortago

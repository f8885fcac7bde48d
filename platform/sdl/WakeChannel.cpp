// The doorbell on a Unix datagram socket: one byte per ring, read without waiting.
#include "platform/sdl/WakeChannel.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/sdl/InstanceLock.h"

namespace vortago {

namespace {

// False when the path does not fit into a socket address.
bool AddressOf(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

std::string WakePath(const std::string& lockName) {
  return (std::filesystem::path(LockFolder()) / (lockName + ".wake")).string();
}

WakeChannel::~WakeChannel() {
  if (fd < 0) return;
  ::close(fd);
  ::unlink(boundPath.c_str());
}

bool WakeChannel::Listen(const std::string& path) {
  sockaddr_un addr;
  if (fd >= 0 || !AddressOf(path, addr)) return false;
  fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());  // left by a copy that was killed; the lock says nobody listens now
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    fd = -1;
    return false;
  }
  boundPath = path;
  return true;
}

bool WakeChannel::Rung() {
  bool rung = false;
  char byte;
  while (fd >= 0 && ::recv(fd, &byte, 1, MSG_DONTWAIT) >= 0) rung = true;
  return rung;
}

bool WakeChannel::Ring(const std::string& path) {
  sockaddr_un addr;
  if (!AddressOf(path, addr)) return false;
  const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const char byte = 1;
  const bool sent = ::sendto(s, &byte, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&addr),
                             sizeof addr) == 1;
  ::close(s);
  return sent;
}

}  // namespace vortago

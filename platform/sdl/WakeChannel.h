// The running copy's doorbell: a second copy rings it, and the running copy brings its window to
// the front. A datagram socket beside the single-copy lock.
#pragma once

#include <string>

namespace vortago {

class WakeChannel {
 public:
  WakeChannel() = default;
  WakeChannel(const WakeChannel&) = delete;
  WakeChannel& operator=(const WakeChannel&) = delete;
  ~WakeChannel();  // stops listening and removes the socket

  // The copy that holds the lock listens at `path` (a stale socket there is replaced); false
  // when it cannot, and the game then runs without the doorbell.
  bool Listen(const std::string& path);
  // Whether the bell rang since the last call; never waits.
  bool Rung();
  // Rings the copy listening at `path`; false when nobody listens there.
  static bool Ring(const std::string& path);

 private:
  int fd = -1;
  std::string boundPath;
};

// The doorbell of the copy holding the lock `lockName`: beside the lock file.
std::string WakePath(const std::string& lockName);

}  // namespace vortago

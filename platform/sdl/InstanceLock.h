// The single running copy: an exclusive lock on a named file in the user's runtime folder.
#pragma once

#include <string>

namespace vortago {

class InstanceLock {
 public:
  enum class State { Acquired, HeldElsewhere, Unavailable };

  // Locks "<$XDG_RUNTIME_DIR or the temp folder>/<name>" without waiting.
  explicit InstanceLock(const std::string& name);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();  // releases the lock

  // HeldElsewhere: another copy runs. Unavailable: the lock file could not be opened (the game
  // then runs unguarded rather than not at all).
  State state() const { return lockState; }

 private:
  int fd = -1;
  State lockState = State::Unavailable;
};

// The folder of the lock file: $XDG_RUNTIME_DIR when set, else the temp folder.
std::string LockFolder();

}  // namespace vortago

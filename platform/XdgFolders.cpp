// The XDG base folders, from the environment or the user's home.
#include "platform/XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vortago {

namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw != nullptr ? pw->pw_dir : nullptr;
  }
  return home != nullptr ? std::string(home) : std::string();
}

}  // namespace

std::string XdgBaseFolder(const char* variable, const char* underHome) {
  // A relative path in the variable is not valid there and is ignored.
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + underHome;
}

}  // namespace vortago

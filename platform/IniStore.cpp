// The INI-style settings store (placeholder until it lands).
#include "platform/IniStore.h"

namespace vortago {

std::string SettingsFilePath() { return {}; }
bool IniReadValue(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string&) {
  return false;
}
bool IniWriteValue(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) {
  return false;
}

}  // namespace vortago

// The player's choice of language and where it is kept.
#include "app/Language.h"

#include "app/SettingsNames.h"

namespace vortago {

// Tries the command line, the environment and the settings store in turn and puts each candidate
// through the same exact, case-sensitive test, so "EN" falls through to the next source.
bool KnownLanguage(const std::string& language) { return language == "ru" || language == "en"; }

std::string ChooseLanguage(Platform& plat, const std::string& commandLine,
                           const char* environment) {
  if (KnownLanguage(commandLine)) {
    plat.WriteSetting(kSettingsKey, kSettingsSubkey, kLanguageValue, commandLine);
    return commandLine;
  }
  if (environment != nullptr && KnownLanguage(environment)) return environment;
  std::string kept;
  if (plat.ReadSetting(kSettingsKey, kSettingsSubkey, kLanguageValue, kept) && KnownLanguage(kept))
    return kept;
  return "ru";
}

std::vector<std::string> LocaleFolders(const std::string& programDir,
                                       const std::string& installed) {
  // The names are joined as they stand, so programDir must end in a separator: "/opt/game/" gives
  // "/opt/game/locale".
  std::vector<std::string> dirs = {programDir + "locale", programDir + "../share/locale"};
  if (!installed.empty()) dirs.push_back(installed);
  return dirs;
}

}  // namespace vortago

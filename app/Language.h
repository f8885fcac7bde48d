// Which language the game speaks: the player's choice, kept in the settings store beside the
// options. Russian, the game's own, unless chosen otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace vortago {

inline constexpr const char* kLanguageValue = "Language";  // under the options' key and subkey

// "ru" and "en": the languages the game speaks.
bool KnownLanguage(const std::string& language);

// The command line's choice (kept for later runs), else `environment` (VORTAGO_LANG, not kept),
// else the kept choice, else "ru". Names the game does not speak are passed over.
std::string ChooseLanguage(Platform& plat, const std::string& commandLine, const char* environment);

// Where the catalogues may be: the build's own beside the program, the installed folder beside
// the program's bin/ (a moved or staged install), then the installed folder itself.
std::vector<std::string> LocaleFolders(const std::string& programDir, const std::string& installed);

}  // namespace vortago

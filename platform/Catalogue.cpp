// Looks the game's texts up with gettext. The language comes from the player's choice alone, never
// from the desktop's locale: the catalogue is bound here with LANGUAGE naming it.
#include "platform/Catalogue.h"

#include <libintl.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>

namespace vortago {

namespace {

// gettext ignores LANGUAGE in the plain "C" locale; any of these lets it read a catalogue.
bool UseMessageLocale() {
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", ""}) {
    const char* set = std::setlocale(LC_MESSAGES, name);
    if (set != nullptr && std::string(set) != "C" && std::string(set) != "POSIX") return true;
  }
  return false;
}

std::string CatalogueIn(const std::string& dir, const std::string& language) {
  std::error_code ec;
  const std::filesystem::path mo =
      std::filesystem::path(dir) / language / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
  return std::filesystem::is_regular_file(mo, ec) ? dir : std::string();
}

}  // namespace

bool Catalogue::Choose(const std::string& language, const std::vector<std::string>& localeDirs) {
  FLanguage.clear();
  if (language.empty() || language == "ru") return language.empty() || language == "ru";
  for (const std::string& dir : localeDirs) {
    if (CatalogueIn(dir, language).empty()) continue;
    if (!UseMessageLocale()) return false;
    ::setenv("LANGUAGE", language.c_str(), 1);
    ::bindtextdomain(kTextDomain, dir.c_str());
    ::bind_textdomain_codeset(kTextDomain, "UTF-8");
    std::setlocale(LC_MESSAGES, std::setlocale(LC_MESSAGES, nullptr));  // forget cached lookups
    FLanguage = language;
    return true;
  }
  return false;
}

std::string Catalogue::Get(const std::string& textUtf8) const {
  if (FLanguage.empty() || textUtf8.empty()) return textUtf8;
  return ::dgettext(kTextDomain, textUtf8.c_str());
}

}  // namespace vortago

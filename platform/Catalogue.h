// The game's message catalogue: its texts in the language the player chose, through gettext.
#pragma once

#include <string>
#include <vector>

namespace vortago {

inline constexpr const char* kTextDomain = "vortago";

// Russian is the game's own language: its texts are the message ids, shown as they are when no
// other language is chosen. Another language reads <dir>/<language>/LC_MESSAGES/vortago.mo.
class Catalogue {
 public:
  // Speaks `language` from the first of `localeDirs` that holds its catalogue; "" and "ru" are
  // the game's own Russian. False (and Russian) when no folder holds a working catalogue.
  bool Choose(const std::string& language, const std::vector<std::string>& localeDirs);
  // The translation of a text (UTF-8); the text itself in Russian or when the catalogue lacks it.
  std::string Get(const std::string& textUtf8) const;
  const std::string& Language() const { return FLanguage; }

 private:
  std::string FLanguage;  // empty: Russian
};

}  // namespace vortago

// The user's base folders of the XDG convention: where settings and data files of a user live.
#pragma once

#include <string>

namespace vortago {

// $<variable> when it holds an absolute path, else $HOME (or the password entry's home) followed
// by `underHome` (for example "/.local/share"); empty when no home is known. No trailing '/'.
std::string XdgBaseFolder(const char* variable, const char* underHome);

// $XDG_CONFIG_HOME or ~/.config.
inline std::string XdgConfigHome() { return XdgBaseFolder("XDG_CONFIG_HOME", "/.config"); }
// $XDG_DATA_HOME or ~/.local/share.
inline std::string XdgDataHome() { return XdgBaseFolder("XDG_DATA_HOME", "/.local/share"); }

}  // namespace vortago

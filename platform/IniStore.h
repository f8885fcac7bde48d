// The settings store on Linux: INI-style files of [key\subkey] sections with name=value lines,
// standing in for the registry.
#pragma once

#include <string>
#include <vector>

#include "platform/FileOps.h"

namespace vortago {

// $XDG_CONFIG_HOME/vortago/registry.ini, or ~/.config/vortago/registry.ini.
std::string SettingsFilePath();

// Reads one value; false when the file, the section or the name is missing.
bool IniReadValue(const std::string& file, const std::string& key, const std::string& subkey,
                  const std::string& name, std::string& value);

// Writes one value, creating the folder, the file and the section when needed, keeping every
// other line in the file's own line ends; the file is replaced in one step. False when it could
// not be written, or exists but could not be read (rewriting it would lose its other lines).
bool IniWriteValue(const std::string& file, const std::string& key, const std::string& subkey,
                   const std::string& name, const std::string& value);

struct IniEntry {
  std::string key, subkey, name, value;
};

// Writes several values in one rewrite of the file, with the content IniWriteValue would give
// writing them one by one. A value that would not read back as it was is left out and makes the
// answer false; the others are written. `hook` as in ReplaceWholeFile.
bool IniWriteValues(const std::string& file, const std::vector<IniEntry>& entries,
                    const FileFaultHook& hook = {});

}  // namespace vortago

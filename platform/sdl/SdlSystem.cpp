// The SDL2 platform's plain system services: clocks, files, the file list and the settings store.
#include <SDL.h>

#include <chrono>

#include "platform/FileList.h"
#include "platform/FileOps.h"
#include "platform/IniStore.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {

// Serves the platform's clock, file and settings calls, handing the file and ini work to shared
// helpers. Setting writes take one of two paths: straight to the settings file, or, between
// HoldSettings and ReleaseSettings, into heldSettings, which the release writes out in one go.
// ReadSetting goes to the file either way, so a held value can be read back only after the
// release.
uint64_t SdlPlatform::ClockSeed() {
  return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count());
}

std::vector<std::string> SdlPlatform::ListFiles(const std::string& dir, const std::string& ext) {
  return ListFilesWithExtension(dir, ext);
}

FileStatus SdlPlatform::ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                                 FileFailure& failure) {
  return ReadWholeFile(path, maxBytes, data, failure);
}

bool SdlPlatform::ReplaceFile(const std::string& path, const std::string& temp,
                              const std::string& data, FileFailure& failure) {
  return ReplaceWholeFile(path, temp, data, failure);
}

bool SdlPlatform::CreateNewFile(const std::string& path, const std::string& data,
                                FileFailure& failure) {
  return CreateWholeFile(path, data, failure);
}

bool SdlPlatform::ReadSetting(const std::string& key, const std::string& subkey,
                              const std::string& name, std::string& value) {
  return IniReadValue(SettingsFilePath(), key, subkey, name, value);
}

void SdlPlatform::WriteSettings(const std::string& key, const std::string& subkey,
                                const std::vector<SettingValue>& values) {
  std::vector<IniEntry> entries;
  for (const SettingValue& v : values) entries.push_back({key, subkey, v.name, v.value});
  // Held entries queue in call order; a name set twice stays in the list twice.
  if (holdingSettings) {
    heldSettings.insert(heldSettings.end(), entries.begin(), entries.end());
    return;
  }
  IniWriteValues(SettingsFilePath(), entries);
}

void SdlPlatform::HoldSettings() { holdingSettings = true; }

// One call ends the hold however often HoldSettings ran, since it is a flag and not a count. With
// nothing held the file is left alone, and clearing keeps the next release from writing these
// values again.
void SdlPlatform::ReleaseSettings() {
  holdingSettings = false;
  if (!heldSettings.empty()) IniWriteValues(SettingsFilePath(), heldSettings);
  heldSettings.clear();
}

}  // namespace vortago

// The SDL2 platform's plain system services: clocks, the file list and the settings store.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "platform/IniStore.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

uint64_t SdlPlatform::ClockSeed() {
  return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count());
}

// Regular files only, sorted by name so the music order does not depend on the directory.
std::vector<std::string> SdlPlatform::ListFiles(const std::string& dir, const std::string& ext) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const std::string wanted = Lower(ext);
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const fs::path& path = it->path();
    if (Lower(path.extension().string()) == wanted) names.push_back(path.filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool SdlPlatform::ReadSetting(const std::string& key, const std::string& subkey,
                              const std::string& name, std::string& value) {
  return IniReadValue(SettingsFilePath(), key, subkey, name, value);
}

void SdlPlatform::WriteSetting(const std::string& key, const std::string& subkey,
                               const std::string& name, const std::string& value) {
  IniWriteValue(SettingsFilePath(), key, subkey, name, value);
}

}  // namespace vortago

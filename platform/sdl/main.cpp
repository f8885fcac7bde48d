// The program entry: one running copy, the two data files, then the main window's message loop.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Unit1.h"
#include "platform/sdl/InstanceLock.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr const char* kWindowCaption = "VORTAGO v1.7";
constexpr const char* kApplicationTitle = "Vortago v1.7";

// A data file in the current directory (a folder of that name does not count).
bool DataFileExists(const char* name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(name, ec);
}

std::string ProgramPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

// The boxes before the title is set carry the program file's name, as the system would.
std::string ProgramName(const std::string& programPath) {
  const std::string stem = std::filesystem::path(programPath).stem().string();
  return stem.empty() ? std::string(kApplicationTitle) : stem;
}

int RunGame(const std::string& programPath) {
  SDL_SetHint(SDL_HINT_APP_NAME, kApplicationTitle);
  vortago::SdlPlatform platform;
  std::string error;
  if (!platform.Init(kWindowCaption, error)) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", kApplicationTitle, error.c_str());
    return 1;
  }
  vortago::TForm1 form(platform, programPath);
  form.FormCreate();
  platform.Run(form);  // closing the window runs FormDestroy through OnClose
  return 0;
}

}  // namespace

int main() {
  vortago::InstanceLock lock("Kelvo_one_run");
  if (lock.state() == vortago::InstanceLock::State::HeldElsewhere) return 0;

  const std::string programPath = ProgramPath();
  for (const char* name : {"kelvo.pal", "kelvo.spr"}) {
    if (DataFileExists(name)) continue;
    vortago::ShowStartupMessageBox(std::string("Извините, файл ") + name + " не найден !",
                                   ProgramName(programPath));
    return 0;
  }
  return RunGame(programPath);
}

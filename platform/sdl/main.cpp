// The program entry: the command line, one running copy, the data, save and music folders, then
// the main window's message loop.
#include <SDL.h>
#include <stdlib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameRecorder.h"
#include "app/GameReplayer.h"
#include "app/Language.h"
#include "app/Recording.h"
#include "app/ReplayPlatform.h"
#include "app/Unit1.h"
#include "platform/CommandLine.h"
#include "platform/GamePlaces.h"
#include "platform/sdl/InstanceLock.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WakeChannel.h"

#ifndef VORTAGO_INSTALLED_DATA_DIR
#define VORTAGO_INSTALLED_DATA_DIR "/usr/local/share/vortago"
#endif
#ifndef VORTAGO_INSTALLED_LOCALE_DIR
#define VORTAGO_INSTALLED_LOCALE_DIR "/usr/local/share/locale"
#endif
#ifndef VORTAGO_DATA_DIR_FROM_BIN
#define VORTAGO_DATA_DIR_FROM_BIN "../share/vortago"
#endif

namespace {

constexpr const char* kWindowCaption = "VORTAGO v1.7";
constexpr const char* kApplicationTitle = "Vortago v1.7";
constexpr const char* kWindowClass = "vortago";  // the desktop entry's StartupWMClass
constexpr const char* kLockName = "Kelvo_one_run";

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The sound conversions at start-up, the music's instrument samples and the audio thread allocate
// and free blocks of up to a megabyte. By default each thread keeps what it freed in a heap of its
// own, and the big blocks go back to the system only while they are rarer than the small: that
// kept a fifth of the game's resident memory. One heap for every thread, and blocks over 128 kB
// always straight from the system, give it back when freed.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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

// Where the data files, the save file and the music are, worked out before any window exists.
struct Places {
  std::string dataDir;
  std::string saveDir;
  std::vector<std::string> musicDirs;
};

// False and the player's message when the data files are missing or damaged. A save folder that
// cannot be made is only reported: the game runs, and a save then fails as it would on a full disk.
bool FindPlaces(const vortago::LaunchOptions& options, const std::string& programPath,
                const vortago::Translator& translate, Places& places, std::string& message) {
  const vortago::PlaceInputs in =
      vortago::SystemPlaceInputs(options.dataDir, vortago::TForm1::PATH(programPath),
                                 {VORTAGO_DATA_DIR_FROM_BIN, VORTAGO_INSTALLED_DATA_DIR});
  if (!vortago::FindDataFolder(vortago::DataFolders(in), places.dataDir, message, translate))
    return false;
  places.saveDir = vortago::SaveFolder(in);
  places.musicDirs = vortago::MusicFolders(in);
  std::string error;
  if (places.saveDir.empty())
    std::fprintf(stderr, "vortago: no home folder: the game cannot be saved\n");
  else if (!vortago::PrepareSaveFolder(places.saveDir, {in.currentDir, in.programDir}, error))
    std::fprintf(stderr, "vortago: %s\n", error.c_str());
  return true;
}

// The game, its input written into `file` as it is played.
int RecordGame(vortago::Platform& platform, const std::string& programPath, const Places& places,
               const std::string& file) {
  vortago::ReplayPlatform pinned(platform, platform.ClockSeed());
  vortago::TForm1 form(pinned, programPath, places.dataDir);
  form.SaveDir = places.saveDir;
  form.MusicDirs = places.musicDirs;
  vortago::RecordingWriter writer;
  if (!writer.Open(file, vortago::RecordingHead(pinned, pinned.ClockSeed(), form))) {
    std::fprintf(stderr, "vortago: cannot write %s\n", file.c_str());
    return kExitFailure;
  }
  form.FormCreate();
  vortago::GameRecorder recorder(form, pinned, writer);
  pinned.Run(recorder);
  return 0;
}

// The game recorded in `file`, played back in the window from the recording's save file (in a
// folder of its own, so the player's saves stay as they are); 0 when it was the same game.
int ReplayGame(vortago::Platform& platform, const std::string& programPath, const Places& places,
               const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  vortago::Recording rec;
  std::string error;
  if (!in || !vortago::ReadRecording(in, rec, error)) {
    std::fprintf(stderr, "vortago: %s: %s\n", file.c_str(), in ? error.c_str() : "cannot be read");
    return kExitFailure;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "vortago-replay-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "vortago: no folder for the replay's saves\n");
    return kExitFailure;
  }
  folder += "/";
  if (rec.hasSaveFile) std::ofstream(folder + "kelvo.sav", std::ios::binary) << rec.saveFile;
  vortago::ReplayPlatform replay(platform, rec);
  vortago::TForm1 form(replay, programPath, places.dataDir);
  form.SaveDir = folder;
  form.MusicDirs = rec.MusicDirs();
  form.FormCreate();
  vortago::GameReplayer replayer(form, replay, rec);
  replay.Run(replayer);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  const vortago::ReplayResult& result = replayer.Result();
  std::printf("%s\n", result.Summary().c_str());
  return result.matched && result.finished ? 0 : kExitFailure;
}

// The player's language, chosen before any text is shown: --lang (kept in the settings), else
// $VORTAGO_LANG, else the kept choice, else Russian. A missing catalogue leaves the game Russian.
void ChooseLanguage(vortago::SdlPlatform& platform, const vortago::LaunchOptions& options,
                    const std::string& programPath) {
  const std::string language =
      vortago::ChooseLanguage(platform, options.language, std::getenv("VORTAGO_LANG"));
  const std::vector<std::string> dirs =
      vortago::LocaleFolders(vortago::TForm1::PATH(programPath), VORTAGO_INSTALLED_LOCALE_DIR);
  if (!platform.catalogue.Choose(language, dirs))
    std::fprintf(stderr, "vortago: no %s catalogue found; the game stays Russian\n",
                 language.c_str());
}

int RunGame(vortago::SdlPlatform& platform, const std::string& programPath, const Places& places,
            const vortago::LaunchOptions& options, vortago::WakeChannel& bell) {
  SDL_SetHint(SDL_HINT_APP_NAME, kApplicationTitle);
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", kWindowClass);
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass);
  platform.SetFrontRequests([&bell] { return bell.Rung(); });
  std::string error;
  if (!platform.Init(kWindowCaption, error)) {
    std::fprintf(stderr, "vortago: %s\n", error.c_str());
    return kExitFailure;
  }
  platform.SetDisplayChoice(options.scale, options.fullscreen);
  if (!options.recordFile.empty())
    return RecordGame(platform, programPath, places, options.recordFile);
  if (!options.replayFile.empty())
    return ReplayGame(platform, programPath, places, options.replayFile);
  vortago::TForm1 form(platform, programPath, places.dataDir);
  form.SaveDir = places.saveDir;
  form.MusicDirs = places.musicDirs;
  form.FormCreate();
  platform.Run(form);  // closing the window runs FormDestroy through OnClose
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  KeepTheHeapSmall();  // before any thread starts
  vortago::LaunchOptions options;
  std::string error;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!vortago::ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "vortago: %s\n\n%s", error.c_str(), vortago::UsageText("vortago").c_str());
    return kExitUsage;
  }
  if (options.help) {
    std::printf("%s", vortago::UsageText("vortago").c_str());
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", vortago::VersionText().c_str());
    return 0;
  }

  vortago::InstanceLock lock(kLockName);
  if (lock.state() == vortago::InstanceLock::State::HeldElsewhere) {
    const bool rang = vortago::WakeChannel::Ring(vortago::WakePath(kLockName));
    std::fprintf(stderr, "vortago: the game is already running%s\n",
                 rang ? "; its window is brought to the front" : "");
    return 0;
  }
  vortago::WakeChannel bell;
  if (lock.state() == vortago::InstanceLock::State::Acquired)
    bell.Listen(vortago::WakePath(kLockName));

  const std::string programPath = ProgramPath();
  vortago::SdlPlatform platform;
  ChooseLanguage(platform, options, programPath);
  Places places;
  const vortago::Translator translate = [&](const std::string& text) {
    return platform.Translate(text);
  };
  if (!FindPlaces(options, programPath, translate, places, error)) {
    vortago::ShowStartupFailure(error, ProgramName(programPath));
    return kExitFailure;
  }
  return RunGame(platform, programPath, places, options, bell);
}

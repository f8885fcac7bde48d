// Headless replay: the recorded game on the headless platform, in a folder of its own.
#include "tools/play/Replay.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "app/ReplayPlatform.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vortago::play {

namespace {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with the object.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::random_device rd;
    for (int i = 0; i < 100 && path.empty(); ++i) {
      fs::path p = fs::temp_directory_path() / ("vortago-replay-" + std::to_string(rd()));
      std::error_code ec;
      if (fs::create_directory(p, ec)) path = p;
    }
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  std::string str() const { return path.string() + "/"; }
};

void PrepareFolder(const Recording& r, const std::string& dataDir, const std::string& dir) {
  std::error_code ec;
  for (const char* name : {"kelvo.pal", "kelvo.spr"})
    fs::copy_file(fs::path(dataDir.empty() ? "." : dataDir) / name, dir + name,
                  fs::copy_options::overwrite_existing, ec);
  if (r.hasSaveFile) std::ofstream(dir + "kelvo.sav", std::ios::binary) << r.saveFile;
}

}  // namespace

ReplayResult ReplayHeadless(const Recording& r, const std::string& dataDir) {
  ScratchFolder folder;
  PrepareFolder(r, dataDir, folder.str());
  HeadlessPlatform plat(r.screenWidth, r.screenHeight);
  ReplayPlatform replay(plat, r);
  TForm1 form(replay, folder.str() + "vortago", folder.str());
  form.MusicDirs = r.MusicDirs();
  form.FormCreate();
  GameReplayer replayer(form, replay, r);
  // One tick more than recorded: the replayer closes the window at the recording's end.
  for (uint64_t t = 0; t <= r.ticks && !plat.closed; ++t) plat.RunTicks(replayer, 1);
  if (!form.Destroyed) replayer.OnClose();
  return replayer.Result();
}

}  // namespace vortago::play

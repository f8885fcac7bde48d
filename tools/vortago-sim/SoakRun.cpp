// vortago-sim --soak: the soak in a temporary folder with the data files, and its figures.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include "tools/play/Soak.h"
#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

namespace fs = std::filesystem;

// A fresh folder with copies of the data files, removed with the object.
struct SoakFolder {
  fs::path path;
  // create_directory returns true only for a folder it has just made. A name that already exists
  // is therefore tried again with another number, and the destructor removes a folder this object
  // created.
  explicit SoakFolder(const std::string& dataDir) {
    std::random_device rd;
    while (path.empty()) {
      fs::path p = fs::temp_directory_path() / ("vortago-soak-" + std::to_string(rd()));
      if (fs::create_directory(p)) path = p;
    }
    // With an error code copy_file does not throw, so the run goes on when a data file cannot be
    // copied.
    std::error_code ec;
    for (const char* name : {"kelvo.pal", "kelvo.spr"})
      fs::copy_file(fs::path(dataDir.empty() ? "." : dataDir) / name, path / name, ec);
  }
  ~SoakFolder() {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

// The folder is a local, so it outlives the soak and is removed on return. The result serves as
// the exit code: 0 without breaks, else 1.
int RunSoak(const Options& o) {
  SoakFolder folder(o.dataDir);
  const auto start = std::chrono::steady_clock::now();
  const play::SoakResult r =
      play::Soak(o.seed, o.soakTicks, folder.path.string() + "/", std::cerr, o.soakFrom);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak: seed " << o.seed << ", " << r.ticks << " ticks in " << int(seconds) << " s, "
            << r.events << " random events, " << r.breaks << " invariant breaks"
            << (r.breaks ? " (first: " + r.firstBreak + ")" : std::string()) << "\n"
            << "soak: " << r.games << " games started on a chosen level, " << r.levelsWon
            << " levels won, levels played:";
  for (int level : r.levels) std::cout << ' ' << level;
  std::cout << "; " << r.saves << " saves, " << r.loads << " loads, " << r.closes
            << " windows closed and opened again" << std::endl;
  return r.breaks == 0 ? 0 : 1;
}

}  // namespace vortago::sim

// Shared test fixture: a fresh main window on the headless platform, in a temporary data folder
// that holds the generated kelvo.pal and kelvo.spr (so saves of one test never meet another's).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/FileUtil.h"

namespace vortago::test {

// Parameterised cases are named by their Name() in the test listing: give the case type a Name()
// and a PrintTo that writes it, so that failures print the name instead of the case's bytes.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
  return p.param.Name();
}

// A temporary folder, removed with the object.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vortago-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string() + "/"; }
};

// Copies the generated data files of the run folder into `dir` (when they exist).
inline void CopyDataFiles(const std::filesystem::path& dir) {
  std::error_code ec;
  for (const char* name : {"kelvo.pal", "kelvo.spr"})
    std::filesystem::copy_file(std::string(VORTAGO_RUN_DIR) + name, dir / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

// The game on a headless 1024 x 768 screen. Call Create() to run FormCreate (the about panel over
// level 1); the random generator is seeded from plat.seed.
struct GameFixture {
  TempDir dir;
  HeadlessPlatform plat;
  std::unique_ptr<TForm1> form;

  explicit GameFixture(int screenW = 1024, int screenH = 768, bool withData = true)
      : plat(screenW, screenH) {
    if (withData) CopyDataFiles(dir.path);
    form = std::make_unique<TForm1>(plat, dir.str() + "vortago", dir.str());
  }
  TForm1& Create() {
    form->FormCreate();
    return *form;
  }
  void Ticks(int n) { plat.RunTicks(*form, n); }
  // A press and release at window point (x, y), with the cursor moved there first.
  void Click(int x, int y, MouseButton b = MouseButton::Left) {
    plat.MoveMouseInWindow(x, y);
    form->OnMouseDown(b, 0, x, y);
    form->OnMouseUp(b, 0, x, y);
  }
};

}  // namespace vortago::test

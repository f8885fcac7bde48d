// The headless driver tool: runs the game from a script, prints JSON and writes PNGs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The tool is built next to the tests: <build>/tools/vortago-sim/vortago-sim.
fs::path ToolPath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / ".." / "tools" / "vortago-sim" / "vortago-sim";
}

struct SimRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
};

SimRun RunSim(const vortago::test::TempDir& dir, const std::string& script,
              const std::string& options = "") {
  const fs::path scriptPath = dir.path / "script.txt";
  std::ofstream(scriptPath) << script;
  const std::string cmd = "'" + ToolPath().string() + "' --data '" + dir.str() + "' " + options +
                          " '" + scriptPath.string() + "' 2>/dev/null";
  SimRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string line;
  for (int c; (c = std::fgetc(p)) != EOF;) {
    if (c == '\n') {
      r.lines.push_back(line);
      line.clear();
    } else {
      line += char(c);
    }
  }
  const int status = ::pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

bool Has(const std::string& json, const std::string& part) {
  return json.find(part) != std::string::npos;
}

class SimTool : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ToolPath())) GTEST_SKIP() << "vortago-sim is not built";
    vortago::test::CopyDataFiles(dir.path);
  }
  vortago::test::TempDir dir;
};

TEST_F(SimTool, ScriptDrivesTheGameAndPrintsItsState) {
  const SimRun r = RunSim(dir,
                          "# the about panel, then Esc starts level 1\n"
                          "state\n"
                          "tick 2\n"
                          "key esc\n"
                          "tick 4   # four ticks\n"
                          "mode\n"
                          "state\n"
                          "png " +
                              dir.str() + "shot.png\n");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 3u);
  const std::string& first = r.lines[0];
  EXPECT_TRUE(Has(first, "\"mode\":{\"name\":\"rjAbout\",\"number\":28}")) << first;
  EXPECT_TRUE(Has(first, "\"level\":1,\"cols\":8,\"rows\":6")) << first;
  EXPECT_TRUE(Has(first, "\"left\":112,\"top\":80,\"width\":800,\"height\":608")) << first;
  EXPECT_TRUE(Has(first, "\"board\":[[{\"kind\":8,")) << first;  // cell (0, 1): the corner
  EXPECT_EQ(r.lines[1], "{\"mode\":{\"name\":\"rjPlay\",\"number\":0}}");
  EXPECT_TRUE(Has(r.lines[2], "\"clockMs\":300")) << r.lines[2];
  EXPECT_TRUE(Has(r.lines[2], "\"fuel\":")) << r.lines[2];

  std::ifstream png(dir.path / "shot.png", std::ios::binary);
  char sig[8] = {};
  png.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(SimTool, ScreenOptionAndARimPressThatNeverReachesTheGame) {
  const SimRun r = RunSim(dir, "click 5 300\nstate\n", "--screen 800x600 --seed 7");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_TRUE(Has(r.lines[0], "\"left\":0,\"top\":0,\"width\":800,\"height\":608")) << r.lines[0];
  EXPECT_TRUE(Has(r.lines[0], "\"captionPresses\":1")) << r.lines[0];
  EXPECT_TRUE(Has(r.lines[0], "\"rjAbout\"")) << r.lines[0];
}

TEST_F(SimTool, KeysByNameOrByCode) {
  for (const char* key : {"esc", "ESC", "27"}) {
    const SimRun r = RunSim(dir, std::string("key ") + key + "\nmode\n");
    ASSERT_EQ(r.lines.size(), 1u) << key;
    EXPECT_EQ(r.lines[0], "{\"mode\":{\"name\":\"rjPlay\",\"number\":0}}") << key;
  }
}

TEST_F(SimTool, BadLinesStopTheScriptWithAnError) {
  for (const char* script : {"jump 3\n", "tick\n", "tick -1\n", "key nosuchkey\n", "click 10 x\n",
                             "level 21\n", "click 1 2 sideways\n"}) {
    const SimRun r = RunSim(dir, std::string(script) + "state\n");
    EXPECT_EQ(r.exitCode, 2) << script;
    EXPECT_TRUE(r.lines.empty()) << script;
  }
}

TEST_F(SimTool, RunsWithoutDataFiles) {
  vortago::test::TempDir bare;
  const SimRun r = RunSim(bare, "tick 3\nkey esc\ntick 3\nstate\npng " + bare.str() + "a.png\n");
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_TRUE(Has(r.lines[0], "\"rjPlay\"")) << r.lines[0];
}

}  // namespace

// The headless driver tool: runs the game from a script, prints JSON and writes PNGs.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ShapeMask.h"
#include "tests/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The tool is built next to the tests: <build>/tools/vortago-sim/vortago-sim.
fs::path ToolPath() {
  // The error_code overload does not throw. If the link cannot be read, self is empty and the tool
  // is looked for relative to the current directory.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / ".." / "tools" / "vortago-sim" / "vortago-sim";
}

// exitCode stays -1 when the pipe could not be opened or the command did not exit normally, so it
// can't be taken for a code of the tool.
struct SimRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
};

// Writes the script into dir, runs the tool through the shell and collects its output until it
// closes the pipe. A second call with the same dir overwrites script.txt.
SimRun RunSim(const vortago::test::TempDir& dir, const std::string& script,
              const std::string& options = "") {
  const fs::path scriptPath = dir.path / "script.txt";
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before the tool starts.
  std::ofstream(scriptPath) << script;
  // The paths are quoted against spaces; a single quote inside one would end the quoting. The
  // options stay unquoted so that the shell splits them: "--screen 800x600 --seed 7" gives four
  // arguments.
  const std::string cmd = "'" + ToolPath().string() + "' --data '" + dir.str() + "' " + options +
                          " '" + scriptPath.string() + "' 2>/dev/null";
  SimRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string line;
  // c is an int so that EOF stays distinct from the byte 0xFF. A line is stored only at its
  // newline; an unfinished last line is dropped.
  for (int c; (c = std::fgetc(p)) != EOF;) {
    if (c == '\n') {
      r.lines.push_back(line);
      line.clear();
    } else {
      line += char(c);
    }
  }
  // Waits for the command to end, so pictures the script asked for can be read once RunSim
  // returns.
  const int status = ::pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The points of a {"region":[[x,y],...]} line.
std::vector<vortago::PlatformPoint> RegionPoints(const std::string& json) {
  std::vector<int> numbers;
  // Without a '[' find gives npos and the loop never runs.
  for (size_t i = json.find('['); i < json.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(json[i])) || json[i] == '-') {
      size_t used = 0;
      numbers.push_back(std::stoi(json.substr(i), &used));
      // Stops on the number's last character, since the loop adds one more. In "[[12,-3]]" the 12
      // starts at 2 and uses 2 characters: i becomes 3, then 4, the comma.
      i += used - 1;
    }
  std::vector<vortago::PlatformPoint> out;
  for (size_t k = 0; k + 1 < numbers.size(); k += 2) out.push_back({numbers[k], numbers[k + 1]});
  return out;
}

// A PNG's pixels as 0xRRGGBB, row after row; empty when it cannot be read.
std::vector<uint32_t> PngPixels(const fs::path& path, int& width, int& height) {
  // Cairo returns a surface even on failure, with an error status, so it is destroyed on both
  // paths. width and height are then left as the caller set them.
  cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
  std::vector<uint32_t> out;
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    width = cairo_image_surface_get_width(img);
    height = cairo_image_surface_get_height(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    // Rows are stepped by the stride, which may be more than width * 4 bytes; the mask below drops
    // the top byte of each pixel.
    const int stride = cairo_image_surface_get_stride(img);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        out.push_back(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(img);
  return out;
}

// A plain text search: the expected parts depend on the tool's key order and on its JSON having no
// spaces.
bool Has(const std::string& json, const std::string& part) {
  return json.find(part) != std::string::npos;
}

class SimTool : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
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
  // Only the two state lines and the mode line print; tick, key and png add nothing to the output.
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
  // Zero-filled, so a missing file fails the comparison below. The signature's first byte is not a
  // letter; "PNG" follows it.
  char sig[8] = {};
  png.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(SimTool, ScreenOptionAndARimPressThatNeverReachesTheGame) {
  const SimRun r = RunSim(dir, "click 5 300\nstate\n", "--screen 800x600 --seed 7");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  // The window is 8 pixels taller than this screen; centring would put its top at -4, but 0 is
  // expected.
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
    // The added state line would print if the script went on after the bad line, so empty output
    // shows that it stopped there.
    const SimRun r = RunSim(dir, std::string(script) + "state\n");
    EXPECT_EQ(r.exitCode, 2) << script;
    EXPECT_TRUE(r.lines.empty()) << script;
  }
}

// The shaped picture is the window's picture seen through the very mask the window is given:
// the same pixel wherever the mask is set, black everywhere else. Levels 1 and 9 have the
// smallest and the largest window.
TEST_F(SimTool, ShapedPictureAgreesWithTheWindowMaskPixelForPixel) {
  for (const int level : {1, 9}) {
    const std::string plain = dir.str() + "plain.png", shaped = dir.str() + "shaped.png";
    const SimRun r = RunSim(dir, "level " + std::to_string(level) + "\nregion\npng " + plain +
                                     "\npng " + shaped + " shaped\n");
    ASSERT_EQ(r.exitCode, 0) << level;
    ASSERT_EQ(r.lines.size(), 1u) << level;
    int w = 0, h = 0, w2 = 0, h2 = 0;
    const std::vector<uint32_t> full = PngPixels(plain, w, h), cut = PngPixels(shaped, w2, h2);
    ASSERT_FALSE(full.empty()) << level;
    // Must hold before the loop below, which indexes both pictures and the mask with one i.
    ASSERT_EQ(std::pair(w, h), std::pair(w2, h2)) << level;
    // Built from the points the tool printed, so the region line and the shaped picture are
    // checked against each other.
    const std::vector<uint8_t> mask = vortago::WindowShapeMask(RegionPoints(r.lines[0]), w, h);
    int inside = 0, wrong = 0, blackened = 0;
    for (size_t i = 0; i < full.size(); ++i) {
      // The mask holds 0 or 1, so the sum counts the pixels inside. blackened counts those the cut
      // really changed; without it, an all-black background would let wrong stay 0 with no cut
      // made.
      inside += mask[i];
      wrong += cut[i] != (mask[i] ? full[i] : 0u);
      blackened += !mask[i] && full[i] != 0;
    }
    EXPECT_EQ(wrong, 0) << level;
    EXPECT_GT(blackened, 0) << level;  // the corners' background is not black: the cut shows
    // The window less its right column, its bottom row and four rounded corners of 10 pixels.
    EXPECT_EQ(inside, w * h - (w - 1) - h - 40) << level;
  }
}

TEST_F(SimTool, RunsWithoutDataFiles) {
  // A directory of its own, because SetUp has already copied the data files into dir.
  vortago::test::TempDir bare;
  const SimRun r = RunSim(bare, "tick 3\nkey esc\ntick 3\nstate\npng " + bare.str() + "a.png\n");
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_TRUE(Has(r.lines[0], "\"rjPlay\"")) << r.lines[0];
}

}  // namespace

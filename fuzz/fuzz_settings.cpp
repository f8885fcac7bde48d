// Fuzzes the settings: the stored value read into the three options and written back, and the
// INI reader and writer on any file content.
//
// The first input byte chooses: even = the rest is the stored "Key flags" value; odd = the rest
// is the content of the settings file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Unit1.h"
#include "platform/IniStore.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace vortago;

namespace {

std::string g_dir;
const char* const kPath = "keyboard set\\presets\\Key flags";

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// The stored value as WriteSettings must give it back after ReadSettings.
void FuzzValue(const std::string& value) {
  HeadlessPlatform plat;
  TForm1 f(plat, g_dir + "vortago", g_dir);
  plat.settings[kPath] = value;
  f.ReadSettings();
  f.WriteSettings();
  const std::string& out = plat.settings[kPath];
  Check(out.size() == 41 && out.back() == '}', "41 characters ending in }");
  if (value.size() >= 37) Check(out.compare(0, 37, value, 0, 37) == 0, "prefix kept");
  if (value.size() > 38) {
    for (size_t i = 37; i < 40; ++i) Check(out[i] == (i < value.size() ? value[i] : '0'), "digit");
  } else {
    Check(out.compare(37, 3, "111") == 0, "defaults");
  }
}

void FuzzIniFile(const std::string& content) {
  const std::string file = g_dir + "registry.ini";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  std::string v;
  IniReadValue(file, "keyboard set", "presets", "Key flags", v);
  IniReadValue(file, "a", "b", "c", v);
  const std::string value = "0123456789012345678901234567890123456101}";
  Check(IniWriteValue(file, "keyboard set", "presets", "Key flags", value), "written");
  std::string back;
  Check(IniReadValue(file, "keyboard set", "presets", "Key flags", back), "read back");
  Check(back == value, "same value");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string tmpl = std::string(base) + "/vortago-fuzz-XXXXXX";
  g_dir = std::string(mkdtemp(tmpl.data())) + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1)
    FuzzIniFile(rest);
  else
    FuzzValue(rest);
  return 0;
}

// Whole-file reads and writes for tests and fuzz harnesses.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vortago::test {

// The file's bytes; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the file with `data`.
inline void WriteAll(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

}  // namespace vortago::test

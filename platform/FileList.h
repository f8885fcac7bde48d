// The file list of a folder: bare names of its regular files with a given extension, in any case.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vortago {

// Names of the regular files in `dir` (empty = the current folder) whose extension equals `ext`
// (with its dot) in any case, sorted; empty when the folder cannot be read.
inline std::vector<std::string> ListFilesWithExtension(const std::string& dir,
                                                       const std::string& ext) {
  namespace fs = std::filesystem;
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
  };
  const std::string wanted = lower(ext);
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (lower(it->path().extension().string()) == wanted)
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vortago

// The INI-style settings store: [key\subkey] sections of name=value lines in one file, read
// tolerantly (junk lines, CR LF, a missing file) and rewritten in one step through a temporary
// file, in the line ends the file already has.
#include "platform/IniStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/FileOps.h"
#include "platform/XdgFolders.h"

namespace vortago {

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string SectionName(const std::string& key, const std::string& subkey) {
  return key + "\\" + subkey;
}

// A line without its CR, as the parser sees it.
std::string Clean(const std::string& raw) {
  return !raw.empty() && raw.back() == '\r' ? raw.substr(0, raw.size() - 1) : raw;
}

// "[name]" gives true and the name.
bool IsSection(const std::string& raw, std::string& name) {
  const std::string t = Trim(raw);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  name = Trim(t.substr(1, t.size() - 2));
  return true;
}

// "name=value" gives true, the trimmed name and the value as it stands after '='.
bool IsEntry(const std::string& raw, std::string& name, std::string& value) {
  const std::string line = Clean(raw);
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  name = Trim(line.substr(0, eq));
  value = line.substr(eq + 1);
  return !name.empty();
}

// Larger than any settings file a person writes; a bigger one is not read.
constexpr size_t kMaxFileBytes = size_t(1) << 20;

// The file's lines as they stand (LF removed, CR kept); none when the file is missing. False
// when it exists but cannot be read.
bool ReadLines(const std::string& file, std::vector<std::string>& lines, bool& crlf) {
  std::string text;
  FileFailure failure;
  const FileStatus status = ReadWholeFile(file, kMaxFileBytes, text, failure);
  crlf = false;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    if (lines.size() == 1 && end < text.size()) crlf = !lines[0].empty() && lines[0].back() == '\r';
    start = end + 1;
  }
  return status != FileStatus::Failed;
}

bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

// A value that reads back as it was: one line, not ending in the CR a line end may carry.
bool Storable(const std::string& value) {
  return value.find('\n') == std::string::npos && (value.empty() || value.back() != '\r');
}

// Puts `e` into the lines: over the entry of that name in its section, else after the section's
// last entry, else in a new section at the end.
void SetEntry(std::vector<std::string>& lines, bool crlf, const IniEntry& e) {
  const std::string wanted = SectionName(e.key, e.subkey);
  const std::string entry = e.name + "=" + e.value + (crlf ? "\r" : "");  // the file's own ends
  bool inSection = false;
  size_t insertAt = std::string::npos;  // after the last entry of the wanted section
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string section, n, v;
    if (IsSection(lines[i], section)) {
      inSection = SameName(section, wanted);
      if (inSection) insertAt = i + 1;
    } else if (inSection && IsEntry(lines[i], n, v)) {
      if (SameName(n, e.name)) {
        lines[i] = entry;
        return;
      }
      insertAt = i + 1;
    }
  }
  if (insertAt != std::string::npos) {
    lines.insert(lines.begin() + std::ptrdiff_t(insertAt), entry);
  } else {
    lines.push_back("[" + wanted + "]" + (crlf ? "\r" : ""));
    lines.push_back(entry);
  }
}

}  // namespace

std::string SettingsFilePath() {
  const std::string base = XdgConfigHome();
  return base.empty() ? std::string() : base + "/vortago/registry.ini";
}

bool IniReadValue(const std::string& file, const std::string& key, const std::string& subkey,
                  const std::string& name, std::string& value) {
  const std::string wanted = SectionName(key, subkey);
  bool inSection = false;
  std::vector<std::string> lines;
  bool crlf = false;
  ReadLines(file, lines, crlf);
  for (const std::string& raw : lines) {
    std::string section, n, v;
    if (IsSection(raw, section)) {
      inSection = SameName(section, wanted);
    } else if (inSection && IsEntry(raw, n, v) && SameName(n, name)) {
      value = v;
      return true;
    }
  }
  return false;
}

bool IniWriteValue(const std::string& file, const std::string& key, const std::string& subkey,
                   const std::string& name, const std::string& value) {
  return IniWriteValues(file, {{key, subkey, name, value}});
}

bool IniWriteValues(const std::string& file, const std::vector<IniEntry>& entries,
                    const FileFaultHook& hook) {
  if (file.empty()) return false;
  std::vector<std::string> lines;
  bool crlf = false;
  if (!ReadLines(file, lines, crlf)) return false;  // rewriting it would lose what it holds
  bool all = true, any = false;
  for (const IniEntry& e : entries) {
    const bool storable = Storable(e.value);
    if (storable) SetEntry(lines, crlf, e);
    // The line ends the next value would find in the file as written so far.
    crlf = !lines.empty() && !lines[0].empty() && lines[0].back() == '\r';
    all = all && storable;
    any = any || storable;
  }
  if (!any) return all;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  FileFailure failure;
  return ReplaceWholeFile(file, file + ".new", text, failure, hook) && all;
}

}  // namespace vortago

// The INI-style settings store: where it lives, tolerant reading, and rewriting that keeps the
// other lines.
#include "platform/IniStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::TempDir;

using vortago::test::ReadAll;
using vortago::test::WriteAll;

namespace {

// Checks the settings store by writing small files in temporary folders and comparing what is read
// back, or the exact bytes left after a rewrite. This helper reads the one value that most of the
// tests work on and passes on whether it was found. The path test needs no files but changes the
// process environment, which it puts back at its end.
bool Read(const std::string& file, std::string& v) {
  return IniReadValue(file, "keyboard set", "presets", "Key flags", v);
}

TEST(IniStore, PathFollowsXdgConfigHomeOrHome) {
  const char* oldXdg = getenv("XDG_CONFIG_HOME");
  const char* oldHome = getenv("HOME");
  // Copied before the first setenv, which may invalidate the pointers from getenv; the pointers
  // themselves are used later only to tell whether a variable was set.
  const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsFilePath(), "/tmp/cfg/vortago/registry.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(SettingsFilePath(), "/home/player/.config/vortago/registry.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFilePath(), "/home/player/.config/vortago/registry.ini");
  // The variable is unset by now, so it needs restoring only if it existed before.
  if (oldXdg) setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1);
  if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(IniStore, MissingFileOrValueReadsNothing) {
  TempDir d;
  std::string v = "unchanged";
  EXPECT_FALSE(Read(d.str() + "none.ini", v));
  // The right section without the name, then the right name in another section: neither may match,
  // and v must keep its old content.
  WriteAll(d.str() + "other.ini", "[keyboard set\\presets]\nOther=1\n[elsewhere]\nKey flags=2\n");
  EXPECT_FALSE(Read(d.str() + "other.ini", v));
  EXPECT_EQ(v, "unchanged");
}

TEST(IniStore, ReadsThroughJunkAndCrLf) {
  TempDir d;
  const std::string file = d.str() + "r.ini";
  // The section header differs in case and has spaces inside and around the brackets, and the name
  // has a leading space; it must still match. The value begins after the first '=', so its own '='
  // and its spaces belong to it.
  WriteAll(file,
           "garbage without equals\r\n; comment\r\n[broken\r\n=nameless\r\n"
           "  [ Keyboard Set\\Presets ]  \r\n junk \r\n key flags=  a=b }\r\n");
  std::string v;
  ASSERT_TRUE(Read(file, v));
  EXPECT_EQ(v, "  a=b }");  // the value as it stands after '=', without the CR
}

TEST(IniStore, WriteCreatesFolderAndKeepsOtherLines) {
  TempDir d;
  // Neither sub nor dir exists yet, so the write has to create both.
  const std::string file = d.str() + "sub/dir/registry.ini";
  ASSERT_TRUE(IniWriteValue(file, "keyboard set", "presets", "Key flags", "first"));
  std::string v;
  ASSERT_TRUE(Read(file, v));
  EXPECT_EQ(v, "first");

  WriteAll(file, "; mine\n[a]\nx=1\n[keyboard set\\presets]\nKey flags=old\nz=2\n[b]\ny=3\n");
  ASSERT_TRUE(IniWriteValue(file, "keyboard set", "presets", "Key flags", "new"));
  // The value is replaced in its own place; the comment, the order and the other sections stay
  // byte for byte.
  EXPECT_EQ(ReadAll(file),
            "; mine\n[a]\nx=1\n[keyboard set\\presets]\nKey flags=new\nz=2\n[b]\ny=3\n");
  ASSERT_TRUE(IniWriteValue(file, "a", "b", "n", "v"));
  ASSERT_TRUE(IniWriteValue(file, "keyboard set", "presets", "other", "o"));
  // A new name goes after the last line of its existing section, before [b], while a new section
  // is added at the end of the file.
  EXPECT_EQ(ReadAll(file),
            "; mine\n[a]\nx=1\n[keyboard set\\presets]\nKey flags=new\nz=2\nother=o\n[b]\ny=3\n"
            "[a\\b]\nn=v\n");
  // No temporary file may stay beside the settings after the writes.
  EXPECT_FALSE(std::filesystem::exists(file + ".new"));
}

// Values written together (the game's and the display's at exit) take one rewrite of the file and
// leave it as writing them one by one would; a value that cannot be stored is left out alone.
TEST(IniStore, SeveralValuesTakeOneRewrite) {
  struct Case {
    const char* start;  // nullptr: no file yet
    bool withUnstorable;
  };
  const Case cases[] = {
      {nullptr, false},
      {"; mine\r\n[keyboard set\\presets]\r\nKey flags=old\r\n[b]\r\ny=3\r\n", false},
      {"[Keyboard Set\\Presets]\nscale=2\n[keyboard set\\presets]\nz=1\n", true},
      {"[a]\r", false},  // one line, no line end yet
  };
  // Covers a name given twice, an empty value, a section that is new, and "Scale", which one of
  // the files already holds as "scale".
  const std::vector<IniEntry> stored = {
      {"keyboard set", "presets", "Key flags", "{abc 101}"},
      {"keyboard set", "presets", "Wave volume", "37"},
      {"keyboard set", "presets", "MIDI volume", ""},
      {"other", "place", "n", "v"},
      {"keyboard set", "presets", "Scale", "3"},
      {"keyboard set", "presets", "Wave volume", "38"},  // the later one wins
  };
  for (const Case& c : cases) {
    TempDir d;
    const std::string one = d.str() + "one.ini", all = d.str() + "all.ini";
    if (c.start) WriteAll(one, c.start);
    if (c.start) WriteAll(all, c.start);
    std::vector<IniEntry> entries = stored;
    // Put in the middle, so that values both before and after the refused one must still be
    // stored.
    if (c.withUnstorable)
      entries.insert(entries.begin() + 2, {"keyboard set", "presets", "x", "a\nb"});
    // Results are ignored because the value with a line feed is refused; the file left by these
    // single writes is the expected content for the joint write.
    for (const IniEntry& e : entries) IniWriteValue(one, e.key, e.subkey, e.name, e.value);
    int renames = 0;
    const FileFaultHook count = [&](FileStep step, const std::string&) {
      renames += step == FileStep::Rename;
      // Zero lets the step go ahead, so the hook only counts.
      return 0;
    };
    // One refused value makes the whole call return false, though the rest is written.
    EXPECT_EQ(IniWriteValues(all, entries, count), !c.withUnstorable) << ReadAll(one);
    EXPECT_EQ(renames, 1) << ReadAll(one);
    EXPECT_EQ(ReadAll(all), ReadAll(one));
  }
}

TEST(IniStore, RewriteKeepsTheFilesOwnLineEnds) {
  TempDir d;
  const std::string file = d.str() + "registry.ini";
  // The three writes below replace a value, extend a section and append a section; the lines each
  // one adds must end in CR LF like the rest.
  WriteAll(file, "[a]\r\nx=1\r\n[keyboard set\\presets]\r\nKey flags=old\r\n");
  ASSERT_TRUE(IniWriteValue(file, "keyboard set", "presets", "Key flags", "new"));
  ASSERT_TRUE(IniWriteValue(file, "keyboard set", "presets", "Wave volume", "80"));
  ASSERT_TRUE(IniWriteValue(file, "b", "c", "y", "2"));
  EXPECT_EQ(ReadAll(file),
            "[a]\r\nx=1\r\n[keyboard set\\presets]\r\nKey flags=new\r\nWave volume=80\r\n"
            "[b\\c]\r\ny=2\r\n");
}

TEST(IniStore, FileThatCannotBeReadIsNotRewritten) {
  TempDir d;
  const std::string file = d.str() + "registry.ini";
  // 2 << 20 is 2097152, so the file is a little over 2 MiB. The write has to fail: a rewrite built
  // without the old content would lose every other line.
  const std::string huge = "[a]\nx=1\n" + std::string(2 << 20, ';') + "\n";
  WriteAll(file, huge);
  EXPECT_FALSE(IniWriteValue(file, "keyboard set", "presets", "Key flags", "new"));
  EXPECT_EQ(ReadAll(file), huge);
}

TEST(IniStore, RefusesValuesThatCannotReadBack) {
  TempDir d;
  const std::string file = d.str() + "v.ini";
  // A line feed would split the value, and reading would return only "two".
  EXPECT_FALSE(IniWriteValue(file, "k", "s", "n", "two\nlines"));
  // A CR at the end would be dropped on reading as part of the line end.
  EXPECT_FALSE(IniWriteValue(file, "k", "s", "n", "ends in\r"));
  // The refusal comes before anything is created on disk.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace

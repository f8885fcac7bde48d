// The file list behind the music: regular files of one extension, matched in any case.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileList.h"
#include "tests/TestSupport.h"

using vortago::ListFilesWithExtension;
using vortago::test::TempDir;

TEST(FileList, MatchesTheExtensionInAnyCaseAndSkipsFolders) {
  TempDir dir;
  for (const char* name : {"b.mid", "A.MID", "c.Mid", "d.midi", "e.wav", "mid", "f.mid.txt"})
    std::ofstream(dir.path / name) << "x";
  std::filesystem::create_directory(dir.path / "folder.mid");
  EXPECT_EQ(ListFilesWithExtension(dir.str(), ".mid"),
            (std::vector<std::string>{"A.MID", "b.mid", "c.Mid"}));
}

TEST(FileList, MissingFolderGivesNothing) {
  TempDir dir;
  EXPECT_TRUE(ListFilesWithExtension((dir.path / "nowhere").string(), ".mid").empty());
}

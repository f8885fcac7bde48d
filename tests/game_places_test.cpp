// Where the game's files live: the order of the data folders, the data check and its messages,
// the save folder with its one-time copy, and the music folders.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/GamePlaces.h"

using namespace vortago;
using vortago::test::CopyDataFiles;
using vortago::test::ReadAll;
using vortago::test::TempDir;
using vortago::test::WriteAll;

namespace {

namespace fs = std::filesystem;

// Folders a .. f under one temporary folder, with the inputs naming them.
struct PlacesFixture : ::testing::Test {
  TempDir root;
  PlaceInputs in;
  std::string Dir(const char* name) {
    fs::create_directories(root.path / name);
    return root.str() + name + "/";
  }
  void SetUp() override {
    in.dataOption = Dir("option");
    in.dataEnv = Dir("env");
    in.currentDir = Dir("current");
    in.programDir = Dir("bin");
    in.installedDataDirs = {Dir("share")};
    in.dataHome = Dir("home");
  }
};

TEST_F(PlacesFixture, DataFoldersInTheirOrder) {
  const std::vector<std::string> expected = {in.dataOption, in.dataEnv, in.currentDir,
                                             in.programDir, in.installedDataDirs[0]};
  EXPECT_EQ(DataFolders(in), expected);
}

TEST_F(PlacesFixture, DataFoldersSkipEmptyAndRepeatedPlaces) {
  in.dataOption.clear();
  in.dataEnv = root.str() + "bin";  // the program's folder spelt without its '/'
  in.currentDir = in.programDir;    // started in the program's folder
  in.installedDataDirs = {root.str() + "bin/../share/", in.installedDataDirs[0]};
  const std::vector<std::string> expected = {in.programDir, root.str() + "share/"};
  EXPECT_EQ(DataFolders(in), expected);
}

TEST_F(PlacesFixture, RelativeDataFolderIsTakenFromTheCurrentFolder) {
  in.dataOption = "../option";
  EXPECT_EQ(DataFolders(in).front(), root.str() + "option/");
}

TEST_F(PlacesFixture, FirstFolderWithBothFilesWins) {
  CopyDataFiles(in.programDir);
  CopyDataFiles(in.installedDataDirs[0]);
  WriteAll(in.dataOption + "kelvo.pal", std::string(1024, '\0'));  // a palette alone is no data
  std::string folder, message;
  ASSERT_TRUE(FindDataFolder(DataFolders(in), folder, message)) << message;
  EXPECT_EQ(folder, in.programDir);
}

TEST_F(PlacesFixture, MissingFileNamesItselfAndEveryFolderTried) {
  struct Case {
    bool palette;
    const char* missing;
  };
  for (Case c : {Case{false, "kelvo.pal"}, Case{true, "kelvo.spr"}}) {
    if (c.palette) WriteAll(in.dataEnv + "kelvo.pal", std::string(1024, '\0'));
    std::string folder, message;
    ASSERT_FALSE(FindDataFolder(DataFolders(in), folder, message));
    std::string expected =
        std::string("Извините, файл ") + c.missing + " не найден !\n" + "Искали в папках:";
    for (const std::string& f : DataFolders(in)) expected += "\n  " + f;
    EXPECT_EQ(message, expected);
    EXPECT_EQ(folder, "");
  }
}

TEST_F(PlacesFixture, DamagedFileIsReportedNotPassedOver) {
  CopyDataFiles(in.installedDataDirs[0]);  // good data further down the list
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : {Case{"kelvo.pal", std::string(1023, '\0')},
                        Case{"kelvo.spr", std::string("not a sprite file")}}) {
    CopyDataFiles(in.currentDir);
    WriteAll(in.currentDir + c.name, c.bytes);
    std::string folder, message;
    ASSERT_FALSE(FindDataFolder(DataFolders(in), folder, message)) << c.name;
    EXPECT_EQ(message, "Извините, файл " + in.currentDir + c.name + " повреждён !");
  }
}

TEST_F(PlacesFixture, SaveAndMusicFolders) {
  EXPECT_EQ(SaveFolder(in), in.dataHome + "vortago/");
  const std::vector<std::string> music = {in.programDir, in.installedDataDirs[0],
                                          in.dataHome + "vortago/music/"};
  EXPECT_EQ(MusicFolders(in), music);
  in.dataHome.clear();  // no home known: nowhere to save
  EXPECT_EQ(SaveFolder(in), "");
  EXPECT_EQ(MusicFolders(in).size(), 2u);
}

TEST_F(PlacesFixture, SaveFolderIsMadeAndAnOldSaveCopiedOnce) {
  const std::string saves = SaveFolder(in);
  WriteAll(in.programDir + "kelvo.sav", "from the program's folder");
  WriteAll(in.currentDir + "kelvo.sav", "from the current folder");
  std::string error;
  ASSERT_TRUE(PrepareSaveFolder(saves, {in.currentDir, in.programDir}, error)) << error;
  EXPECT_EQ(fs::status(saves).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(ReadAll(saves + "kelvo.sav"), "from the current folder");
  EXPECT_EQ(ReadAll(in.currentDir + "kelvo.sav"), "from the current folder");  // left in place
  EXPECT_FALSE(fs::exists(saves + "kelvo.sav.part"));

  // Once there, the save file is the game's own: old ones are never copied over it again.
  WriteAll(saves + "kelvo.sav", "saved since");
  ASSERT_TRUE(PrepareSaveFolder(saves, {in.currentDir, in.programDir}, error)) << error;
  EXPECT_EQ(ReadAll(saves + "kelvo.sav"), "saved since");
}

// The copy goes as the game saves: a step that fails anywhere before the rename leaves no
// kelvo.sav in the new place, neither torn nor whole, and nothing part-written; the old file stays
// as it was and the next start copies it again. A folder sync that fails after the rename leaves
// the copy in place.
TEST_F(PlacesFixture, ACopyCutOffAnywhereLeavesNoTornSave) {
  const std::string saves = SaveFolder(in);
  const std::string old = in.currentDir + "kelvo.sav";
  const std::string content(200000, 's');  // more than one write's worth
  WriteAll(old, content);
  struct Case {
    FileStep step;
    bool copied;
  };
  for (Case c :
       {Case{FileStep::Open, false}, Case{FileStep::Read, false}, Case{FileStep::Create, false},
        Case{FileStep::Write, false}, Case{FileStep::Sync, false}, Case{FileStep::Close, false},
        Case{FileStep::Rename, false}, Case{FileStep::SyncFolder, true}}) {
    fs::remove_all(saves);
    const FileFaultHook hook = [&](FileStep step, const std::string&) {
      return step == c.step ? EIO : 0;
    };
    std::string error;
    EXPECT_EQ(PrepareSaveFolder(saves, {in.currentDir}, error, hook), c.copied) << int(c.step);
    EXPECT_EQ(fs::exists(saves + "kelvo.sav"), c.copied) << int(c.step);
    if (c.copied) {
      EXPECT_EQ(ReadAll(saves + "kelvo.sav"), content);
    } else {
      EXPECT_NE(error.find("cannot copy " + old), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(saves + "kelvo.sav.part")) << int(c.step);
    EXPECT_EQ(ReadAll(old), content) << int(c.step);

    ASSERT_TRUE(PrepareSaveFolder(saves, {in.currentDir}, error)) << error;
    EXPECT_EQ(ReadAll(saves + "kelvo.sav"), content) << int(c.step);
  }
}

// A copy cut off by a crash leaves only its temporary file: the next start copies afresh over it.
TEST_F(PlacesFixture, ACopyCutOffByACrashIsMadeAgain) {
  const std::string saves = SaveFolder(in);
  WriteAll(in.currentDir + "kelvo.sav", "the whole old save");
  fs::create_directories(saves);
  WriteAll(saves + "kelvo.sav.part", "the whole");
  std::string error;
  ASSERT_TRUE(PrepareSaveFolder(saves, {in.currentDir}, error)) << error;
  EXPECT_EQ(ReadAll(saves + "kelvo.sav"), "the whole old save");
  EXPECT_FALSE(fs::exists(saves + "kelvo.sav.part"));
}

TEST_F(PlacesFixture, NoOldSaveLeavesAnEmptyFolder) {
  const std::string saves = SaveFolder(in);
  std::string error;
  fs::create_directories(in.currentDir + "kelvo.sav");  // a folder of that name is no save file
  ASSERT_TRUE(PrepareSaveFolder(saves, {in.currentDir, in.programDir}, error)) << error;
  EXPECT_TRUE(fs::is_directory(saves));
  EXPECT_TRUE(fs::is_empty(saves));
}

TEST_F(PlacesFixture, SaveFolderThatCannotBeMadeIsReported) {
  WriteAll(in.dataHome + "vortago", "a file where the folder should be");
  std::string error;
  EXPECT_FALSE(PrepareSaveFolder(SaveFolder(in), {in.currentDir}, error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace

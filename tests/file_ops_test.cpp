// Whole-file operations of the platform: a replace that fails at any step leaves the old file and
// no temporary one, a read that tells a missing file from an unreadable one, and a create that
// never replaces. The failures are injected through the fault hook.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileOps.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::ReadAll;
using vortago::test::TempDir;
using vortago::test::WriteAll;

namespace {

// A hook that fails `step` with `error` and lets every other step run.
FileFaultHook FailAt(FileStep step, int error) {
  // The values are captured by copy, so the hook stays usable after FailAt has returned. Zero
  // means no fault.
  return [=](FileStep s, const std::string&) { return s == step ? error : 0; };
}

// A step made to fail, the errno value the hook returns for it, and which file the failure must
// name.
struct ReplaceCase {
  FileStep step;
  int error;
  bool onTarget;  // the failure names the target, not the temporary file
};

TEST(FileOps, ReplaceFailingAtAnyStepKeepsTheOldFile) {
  const ReplaceCase cases[] = {
      {FileStep::Create, EACCES, false}, {FileStep::Write, ENOSPC, false},
      {FileStep::Sync, EIO, false},      {FileStep::Close, EIO, false},
      {FileStep::Rename, EXDEV, true},
  };
  for (const ReplaceCase& c : cases) {
    // A fresh folder for each case, so a temporary file left behind by one cannot affect the next.
    TempDir d;
    const std::string path = d.str() + "kelvo.sav", temp = d.str() + "kelvo.new";
    WriteAll(path, "old");
    FileFailure failure;
    EXPECT_FALSE(ReplaceWholeFile(path, temp, "new", failure, FailAt(c.step, c.error)))
        << int(c.step);
    EXPECT_EQ(ReadAll(path), "old") << int(c.step);
    EXPECT_FALSE(std::filesystem::exists(temp)) << int(c.step);
    // By the time of the rename the temporary file is complete, so the failure is put down to the
    // target; the earlier steps all concern the temporary one.
    EXPECT_EQ(failure.path, c.onTarget ? path : temp) << int(c.step);
    EXPECT_EQ(failure.reason, std::error_code(c.error, std::generic_category())) << int(c.step);
  }
}

TEST(FileOps, ReplaceCountsAsDoneOnceRenamedEvenWhenTheFolderSyncFails) {
  TempDir d;
  const std::string path = d.str() + "registry.ini";
  WriteAll(path, "old");
  FileFailure failure;
  // The rename has already put the new content in place, so reporting a failure now would wrongly
  // tell the caller that the old file is still there.
  EXPECT_TRUE(
      ReplaceWholeFile(path, path + ".new", "new\r\n", failure, FailAt(FileStep::SyncFolder, EIO)));
  EXPECT_EQ(ReadAll(path), "new\r\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  // The target need not exist beforehand, and empty content still makes a file.
  EXPECT_TRUE(ReplaceWholeFile(d.str() + "fresh", d.str() + "fresh.new", "", failure));
  EXPECT_TRUE(std::filesystem::exists(d.str() + "fresh"));
}

TEST(FileOps, ReadTellsAMissingFileFromAnUnreadableOne) {
  TempDir d;
  const std::string path = d.str() + "kelvo.sav";
  // Old content in the buffer must not survive a failed read, where a caller could take it for the
  // file's.
  std::string data = "stale";
  FileFailure failure;
  EXPECT_EQ(ReadWholeFile(path, 100, data, failure), FileStatus::Missing);
  EXPECT_EQ(failure.reason, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(data.empty());

  // The limit is inclusive: these 100 bytes pass with a limit of 100 and fail with 99.
  WriteAll(path, std::string(100, 'x'));
  EXPECT_EQ(ReadWholeFile(path, 100, data, failure), FileStatus::Ok);
  EXPECT_EQ(data, std::string(100, 'x'));
  struct Case {
    const char* what;
    size_t limit;
    FileFaultHook hook;
    std::errc reason;
  };
  const Case cases[] = {
      {"no permission", 100, FailAt(FileStep::Open, EACCES), std::errc::permission_denied},
      {"read error", 100, FailAt(FileStep::Read, EIO), std::errc::io_error},
      {"larger than the limit", 99, {}, std::errc::file_too_large},
  };
  for (const Case& c : cases) {
    // data still holds the hundred bytes when the first case runs, so the emptiness check below is
    // a real one.
    EXPECT_EQ(ReadWholeFile(path, c.limit, data, failure, c.hook), FileStatus::Failed) << c.what;
    EXPECT_EQ(failure.reason, c.reason) << c.what;
    EXPECT_EQ(failure.path, path) << c.what;
    EXPECT_TRUE(data.empty()) << c.what;
  }
  // A folder does exist, so it counts as Failed and not as Missing.
  std::filesystem::create_directory(d.path / "folder");
  EXPECT_EQ(ReadWholeFile(d.str() + "folder", 100, data, failure), FileStatus::Failed);
  EXPECT_EQ(failure.reason, std::errc::is_a_directory);
}

TEST(FileOps, CreateNeverReplacesAndRemovesWhatItCouldNotFinish) {
  TempDir d;
  const std::string path = d.str() + "kelvo.sav.bad";
  FileFailure failure;
  ASSERT_TRUE(CreateWholeFile(path, "first", failure));
  // The existing file makes the create fail, and it must not be removed in the clean-up since this
  // call did not make it.
  EXPECT_FALSE(CreateWholeFile(path, "second", failure));
  EXPECT_EQ(failure.reason, std::errc::file_exists);
  EXPECT_EQ(ReadAll(path), "first");
  const std::string other = d.str() + "other";
  // Here the call made the file itself before the write failed, so it must remove the half-written
  // one.
  EXPECT_FALSE(CreateWholeFile(other, "half", failure, FailAt(FileStep::Write, ENOSPC)));
  EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace

// Whole-file reads and writes on POSIX, shared by both platforms: a read that tells a missing file
// from an unreadable one, a replace that never leaves a torn file, and a create that never
// replaces. Each system step asks a hook first, so the headless platform can make any step fail.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Platform.h"

namespace vortago {

// The system steps of the operations below, in the order they run.
enum class FileStep { Open, Read, Create, Write, Sync, Close, Rename, SyncFolder };

// Asked before each step with the file it acts on (for SyncFolder: the file whose folder is
// synced). A non-zero errno value makes the step fail with that error instead of running it.
using FileFaultHook = std::function<int(FileStep step, const std::string& path)>;

FileStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::string& data,
                         FileFailure& failure, const FileFaultHook& hook = {});

// Writes `temp` in full, syncs it, renames it over `path` and syncs the folder. Before the rename
// every failure removes `temp` and leaves `path` as it was. A failed folder sync after the rename
// still counts as done: the new content is in place, only its survival of a power cut is unsure.
bool ReplaceWholeFile(const std::string& path, const std::string& temp, const std::string& data,
                      FileFailure& failure, const FileFaultHook& hook = {});

// Creates `path` holding `data`, synced; fails with file_exists when there is one already. A
// failure after the create removes the part written.
bool CreateWholeFile(const std::string& path, const std::string& data, FileFailure& failure,
                     const FileFaultHook& hook = {});

}  // namespace vortago

// Where the game's files live: the folders searched for the two data files, the save folder with
// its one-time copy of an old save file, and the folders of the background music.
#pragma once

#include <string>
#include <vector>

#include "platform/FileOps.h"
#include "platform/Platform.h"

namespace vortago {

// What the places are worked out from. Folders may or may not end with '/'.
struct PlaceInputs {
  std::string dataOption;                      // --data DIR
  std::string dataEnv;                         // $VORTAGO_DATA_DIR
  std::string currentDir;                      // the folder the game was started in
  std::string programDir;                      // the folder of the program file
  std::vector<std::string> installedDataDirs;  // the installed data folder(s)
  std::string dataHome;                        // $XDG_DATA_HOME or ~/.local/share
};

// The inputs from this process: the environment, the current folder, and the installed data
// folders, relative ones taken from the program's folder (bin/../share/vortago).
PlaceInputs SystemPlaceInputs(const std::string& dataOption, const std::string& programDir,
                              const std::vector<std::string>& installedDataDirs);

// The folders searched for kelvo.pal and kelvo.spr, in order: --data, $VORTAGO_DATA_DIR, the
// current folder, the program's folder, the installed ones. Absolute, ending with '/', each once.
std::vector<std::string> DataFolders(const PlaceInputs& in);

// The first folder holding both data files, both intact (a palette of 256 entries, a sprite file
// the loader accepts). False and the player's message when there is none: which file was not
// found (and the folders tried), or which file is damaged.
bool FindDataFolder(const std::vector<std::string>& folders, std::string& folder,
                    std::string& message, const Translator& translate = Untranslated);

// $XDG_DATA_HOME/vortago/: the save file's folder. Empty when no home is known.
std::string SaveFolder(const PlaceInputs& in);

// The folders whose *.mid files are played: the program's folder, the installed data folders and
// $XDG_DATA_HOME/vortago/music/, each once.
std::vector<std::string> MusicFolders(const PlaceInputs& in);

// Creates the save folder when it is missing; when it holds no kelvo.sav, copies the first
// kelvo.sav found in `oldFolders` into it (the old file stays where it was), as the game saves:
// in full to a temporary file, synced, then renamed into place. False and a message when the
// folder cannot be made or the copy fails; then the folder holds no kelvo.sav. `hook` as in
// ReplaceWholeFile.
bool PrepareSaveFolder(const std::string& saveFolder, const std::vector<std::string>& oldFolders,
                       std::string& error, const FileFaultHook& hook = {});

}  // namespace vortago

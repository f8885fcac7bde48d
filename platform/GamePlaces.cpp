// The game's places on disk: the data folder search and its checks, the save folder and the
// music folders.
#include "platform/GamePlaces.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "graphics/Sprites.h"
#include "platform/XdgFolders.h"
#include "save/TextFile.h"

namespace vortago {

namespace fs = std::filesystem;

namespace {

// These names are appended straight to a folder name, so each folder passed around here has to end
// with '/'.
constexpr const char* kPalette = "kelvo.pal";
constexpr const char* kSprites = "kelvo.spr";
constexpr const char* kSaveFile = "kelvo.sav";
constexpr std::uintmax_t kPaletteBytes = 1024;  // 256 entries of four bytes

// `dir` as an absolute, normalised folder name ending with '/'; empty stays empty.
std::string FolderName(const std::string& dir, const std::string& base) {
  // An unset place has to stay empty: joined to the base it would turn into the base folder
  // itself, and AddFolder could no longer drop it.
  if (dir.empty()) return {};
  fs::path p(dir);
  // "../share/vortago" with the base "/opt/game/bin" comes out as "/opt/game/share/vortago/". With
  // an empty base a relative name stays relative.
  if (p.is_relative() && !base.empty()) p = fs::path(base) / p;
  std::string s = p.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// Appends `dir` unless it is empty or names a folder already in the list.
void AddFolder(std::vector<std::string>& list, const std::string& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  // The text comparison also catches repeats of a folder that does not exist, while equivalent()
  // catches one folder reached by two names, such as a symbolic link. The earlier entry keeps its
  // place.
  for (const std::string& known : list)
    if (known == dir || fs::equivalent(known, dir, ec)) return;
  list.push_back(dir);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// `text` with its %1 replaced by `value`.
std::string With(const std::string& text, const std::string& value) {
  // Only the first %1 is replaced; a text without one comes back unchanged.
  const size_t at = text.find("%1");
  return at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + 2);
}

std::string NotFound(const char* name, const std::vector<std::string>& folders,
                     const Translator& translate) {
  // Translated with %1 still in it, so the translator gets the same fixed string whichever file is
  // missing.
  std::string text =
      With(translate("Извините, файл %1 не найден !"), name) + "\n" + translate("Искали в папках:");
  for (const std::string& f : folders) text += "\n  " + f;
  return text;
}

std::string Damaged(const std::string& path, const Translator& translate) {
  return With(translate("Извините, файл %1 повреждён !"), path);
}

bool PaletteIntact(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  // The error is tested first because a failed file_size returns the largest possible value, which
  // would pass as a big enough palette.
  return !ec && size >= kPaletteBytes;
}

// Runs the real sprite loader over the file and throws the result away, so the check accepts just
// what the loader accepts.
bool SpritesIntact(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  TSprite sheet;
  return file.is_open() && sheet.LoadFromFile(file);
}

}  // namespace

PlaceInputs SystemPlaceInputs(const std::string& dataOption, const std::string& programDir,
                              const std::vector<std::string>& installedDataDirs) {
  PlaceInputs in;
  std::error_code ec;
  in.currentDir = fs::current_path(ec).string();
  in.dataOption = dataOption;
  const char* env = std::getenv("VORTAGO_DATA_DIR");
  // getenv gives a null pointer for an unset variable, and a std::string must not be built from
  // one.
  in.dataEnv = env != nullptr ? env : "";
  in.programDir = programDir;
  // Resolved here against the program's folder, because DataFolders and MusicFolders would take a
  // relative name from the current folder.
  for (const std::string& dir : installedDataDirs)
    in.installedDataDirs.push_back(FolderName(dir, programDir));
  in.dataHome = XdgDataHome();
  return in;
}

std::vector<std::string> DataFolders(const PlaceInputs& in) {
  std::vector<std::string> list;
  for (const std::string& dir : {in.dataOption, in.dataEnv, in.currentDir, in.programDir})
    AddFolder(list, FolderName(dir, in.currentDir));
  for (const std::string& dir : in.installedDataDirs)
    AddFolder(list, FolderName(dir, in.currentDir));
  return list;
}

bool FindDataFolder(const std::vector<std::string>& folders, std::string& folder,
                    std::string& message, const Translator& translate) {
  const auto holds = [](const std::string& dir, const char* name) { return IsFile(dir + name); };
  const auto it = std::find_if(folders.begin(), folders.end(), [&](const std::string& dir) {
    // Both files must lie in the same folder; a palette in one and sprites in another do not make
    // a match.
    return holds(dir, kPalette) && holds(dir, kSprites);
  });
  if (it == folders.end()) {
    // Picks the file to name in the message: with a palette in some folder the sprites are
    // reported, otherwise the palette, even if sprites were found.
    const bool anyPalette =
        std::any_of(folders.begin(), folders.end(),
                    [&](const std::string& dir) { return holds(dir, kPalette); });
    message = NotFound(anyPalette ? kSprites : kPalette, folders, translate);
    return false;
  }
  // A damaged file where the game looked first is reported, not passed over for another copy.
  if (!PaletteIntact(*it + kPalette)) {
    message = Damaged(*it + kPalette, translate);
    return false;
  }
  if (!SpritesIntact(*it + kSprites)) {
    message = Damaged(*it + kSprites, translate);
    return false;
  }
  // Set only after both checks, so a failed search leaves the caller's value alone.
  folder = *it;
  return true;
}

std::string SaveFolder(const PlaceInputs& in) {
  // Without the test an unknown home would give "/vortago/", a folder at the root.
  return in.dataHome.empty() ? std::string() : FolderName(in.dataHome + "/vortago", "");
}

std::vector<std::string> MusicFolders(const PlaceInputs& in) {
  std::vector<std::string> list;
  AddFolder(list, FolderName(in.programDir, in.currentDir));
  for (const std::string& dir : in.installedDataDirs)
    AddFolder(list, FolderName(dir, in.currentDir));
  const std::string saves = SaveFolder(in);
  if (!saves.empty()) AddFolder(list, saves + "music/");
  return list;
}

bool PrepareSaveFolder(const std::string& saveFolder, const std::vector<std::string>& oldFolders,
                       std::string& error, const FileFaultHook& hook) {
  std::error_code ec;
  if (!fs::is_directory(saveFolder, ec)) {
    fs::create_directories(saveFolder, ec);
    if (ec) {
      error = "cannot create " + saveFolder + ": " + ec.message();
      return false;
    }
    // Reached only for a folder just created; one that was already there keeps its permissions.
    fs::permissions(saveFolder, fs::perms::owner_all, ec);  // the user's data is the user's alone
  }
  const std::string target = saveFolder + kSaveFile;
  // Whatever already bears the save file's name ends the work here, so an old save never replaces
  // a newer one.
  if (fs::exists(target, ec)) return true;
  for (const std::string& dir : oldFolders) {
    // An empty entry in the list gives the bare file name, which means the current folder.
    const std::string old = FolderName(dir, "") + kSaveFile;
    if (!IsFile(old)) continue;
    // Copied under another name first, so that a cut-off copy is never taken for the save file.
    std::string data;
    FileFailure failure;
    // The first old save found decides: if it cannot be read, exceeds the size limit or cannot be
    // written, the call fails without trying later folders. The write is skipped after a failed
    // read, so `failure` holds the reason of the step that failed.
    if (ReadWholeFile(old, kMaxSaveFileBytes, data, failure, hook) != FileStatus::Ok ||
        !ReplaceWholeFile(target, target + ".part", data, failure, hook)) {
      error = "cannot copy " + old + " to " + target + ": " + failure.reason.message();
      return false;
    }
    return true;
  }
  // Finding no old save is a success too; the folder is ready and simply holds no save yet.
  return true;
}

}  // namespace vortago

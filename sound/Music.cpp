// Background music: a random MIDI file of the music folders, one after another. A file that does
// not play is passed over for the rest of the run; the music goes off when none plays.
#include <string>

#include "app/Unit1.h"
#include "sound/MidiCheck.h"

namespace vortago {

namespace {

// Far beyond any real piece; a bigger file is not read into memory.
constexpr size_t kMaxMidiBytes = size_t(16) << 20;

}  // namespace

// Opens and starts `path`; false when it cannot be read, holds no notes, or the player refuses it.
bool TForm1::StartPiece(const std::string& path) {
  AudioSystem& audio = Plat.Audio();
  std::string bytes;
  FileFailure failure;
  if (Plat.ReadFile(path, kMaxMidiBytes, bytes, failure) != FileStatus::Ok ||
      !MidiHasNotes(bytes) || !audio.MusicOpen(path))
    return false;
  audio.MusicPlay();
  return audio.MusicError() <= 0;
}

void TForm1::PlayNewMidi() {
  AudioSystem& audio = Plat.Audio();
  MusicPiece.clear();
  if (audio.MidiOutDevices() <= 0) {
    MusicOn = 0;
    return;
  }
  FileListBox = ListMusic();
  // Each failure passes the file over and draws again among the rest, without a message.
  for (;;) {
    std::vector<std::string> playable;
    for (const std::string& path : FileListBox)
      if (!BadMidi.contains(path)) playable.push_back(path);
    if (playable.empty()) {
      MusicOn = 0;
      return;
    }
    const std::string& path = playable[size_t(Game.Rand(int(playable.size())))];
    if (StartPiece(path)) {
      MusicPiece = path;
      return;
    }
    BadMidi.insert(path);
  }
}

std::vector<std::string> TForm1::ListMusic() {
  std::vector<std::string> files;
  for (const std::string& dir : MusicDirs.empty() ? std::vector{ProgramDir} : MusicDirs)
    for (const std::string& name : Plat.ListFiles(dir, ".mid")) files.push_back(dir + name);
  return files;
}

void TForm1::PollMusic() {
  if (MusicOn != 1 || FileListBox.empty()) return;
  if (MusicStopped()) {
    if (Plat.Audio().MusicError() > 0 && !MusicPiece.empty())
      BadMidi.insert(MusicPiece);  // the player gave up on it at once
    PlayNewMidi();
  } else if (MusicPiece.empty()) {
    PlayNewMidi();  // on, yet nothing could be started: at start-up the settings turned it on
  }
}

void TForm1::MusicSwitched() {
  if (MusicOn == 0) {
    if (Plat.Audio().GetMusicMode() == AudioSystem::MusicMode::Playing) Plat.Audio().MusicStop();
  } else {
    BadMidi.clear();  // the player may have mended the files: every one gets a new chance
    PlayNewMidi();
  }
}

bool TForm1::MusicStopped() {
  return Plat.Audio().GetMusicMode() == AudioSystem::MusicMode::Stopped;
}

void TForm1::StopMusic() {
  const AudioSystem::MusicMode mode = Plat.Audio().GetMusicMode();
  if (mode == AudioSystem::MusicMode::Playing || mode == AudioSystem::MusicMode::Paused)
    Plat.Audio().MusicStop();
}

}  // namespace vortago

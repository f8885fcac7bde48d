// Background music: a random MIDI file of the music folders, one after another.
#include <string>

#include "app/Unit1.h"

namespace vortago {

void TForm1::PlayNewMidi() {
  AudioSystem& audio = Plat.Audio();
  if (audio.MidiOutDevices() <= 0) {
    MusicOn = 0;
    return;
  }
  FileListBox = ListMusic();
  const int count = int(FileListBox.size());
  if (count == 0) {
    MusicOn = 0;
    return;
  }
  // Any failure from here on switches the music off, without a message.
  const int i = Rand(count);
  if (i < 0 || i >= count || !audio.MusicOpen(FileListBox[i])) {
    MusicOn = 0;
    return;
  }
  audio.MusicPlay();
  if (audio.MusicError() > 0) MusicOn = 0;
}

std::vector<std::string> TForm1::ListMusic() {
  std::vector<std::string> files;
  for (const std::string& dir : MusicDirs.empty() ? std::vector{ProgramDir} : MusicDirs)
    for (const std::string& name : Plat.ListFiles(dir, ".mid")) files.push_back(dir + name);
  return files;
}

void TForm1::MusicSwitched() {
  if (MusicOn == 0) {
    if (Plat.Audio().GetMusicMode() == AudioSystem::MusicMode::Playing) Plat.Audio().MusicStop();
  } else {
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

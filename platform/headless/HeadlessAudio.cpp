// The headless sound system: answers from its script and records every call.
#include "platform/headless/HeadlessAudio.h"

namespace vortago {

// Answers come from public fields that a test sets beforehand, and what the game does lands in
// public lists and counters read afterwards; no sound is made. A volume written here becomes what
// the next read returns. MusicOpen and MusicPlay set both the music mode and the error code, while
// MusicStop changes the mode alone.
int HeadlessAudio::WaveOutDevices() { return waveDevices; }
int HeadlessAudio::MidiOutDevices() { return midiDevices; }

bool HeadlessAudio::OpenMixer(std::string& error) {
  // A device count of zero fails the open just as the scripted flag does, and mixerOpen then keeps
  // its earlier value.
  if (openMixerFails || waveDevices <= 0) {
    error = "no wave output device";
    return false;
  }
  mixerOpen = true;
  return true;
}

bool HeadlessAudio::LoadWave(int slot, const std::vector<uint8_t>&, std::string& error) {
  // A refused load returns before the record, so loadedSlots holds successful loads only.
  if (loadWaveFails) {
    error = "cannot load wave";
    return false;
  }
  loadedSlots.push_back(slot);
  return true;
}

void HeadlessAudio::PlayWave(int channel, int) { played.push_back(channel); }
void HeadlessAudio::FreeWave(int slot) { freedSlots.push_back(slot); }

bool HeadlessAudio::GetWaveVolume(uint32_t& v) {
  v = waveVolume;
  return waveVolumeReadable;
}
void HeadlessAudio::SetWaveVolume(uint32_t v) {
  waveVolume = v;
  waveVolumeWrites.push_back(v);
}
bool HeadlessAudio::GetMidiVolume(uint32_t& v) {
  v = midiVolume;
  return midiVolumeReadable;
}
void HeadlessAudio::SetMidiVolume(uint32_t v) {
  midiVolume = v;
  midiVolumeWrites.push_back(v);
}

bool HeadlessAudio::MusicOpen(const std::string& path) {
  // Recorded before the scripted failure is looked at, so musicOpened lists failed attempts too.
  musicOpened.push_back(path);
  if (musicOpenFails) {
    lastMusicError = 1;
    musicMode = MusicMode::NotReady;
    return false;
  }
  lastMusicError = 0;
  musicMode = MusicMode::Open;
  return true;
}

void HeadlessAudio::MusicPlay() {
  ++musicPlays;
  lastMusicError = musicPlayError;
  musicMode = musicPlayError > 0 ? MusicMode::Stopped : MusicMode::Playing;
}

void HeadlessAudio::MusicStop() {
  ++musicStops;
  musicMode = MusicMode::Stopped;
}

AudioSystem::MusicMode HeadlessAudio::GetMusicMode() { return musicMode; }
int HeadlessAudio::MusicError() { return lastMusicError; }

}  // namespace vortago

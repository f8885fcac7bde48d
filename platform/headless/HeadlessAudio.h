// The headless sound system: scripted devices and failures, and a record of what was played, so
// tests can check the game's sound and music logic without a sound card.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace vortago {

class HeadlessAudio : public AudioSystem {
 public:
  // ---- script ----
  int waveDevices = 1;
  int midiDevices = 1;
  bool openMixerFails = false;
  bool loadWaveFails = false;
  bool waveVolumeReadable = true;
  bool midiVolumeReadable = true;
  uint32_t waveVolume = 0xFFFFFFFFu;
  uint32_t midiVolume = 0xFFFFFFFFu;
  bool musicOpenFails = false;  // MusicOpen answers false
  int musicPlayError = 0;       // MusicError after MusicPlay

  // ---- record ----
  bool mixerOpen = false;
  std::vector<int> played;       // channel of every PlayWave, in order
  std::vector<int> loadedSlots;  // LoadWave slots, in order
  std::vector<int> freedSlots;   // FreeWave slots, in order
  std::vector<uint32_t> waveVolumeWrites;
  std::vector<uint32_t> midiVolumeWrites;
  std::vector<std::string> musicOpened;  // paths, in order
  int musicPlays = 0;
  int musicStops = 0;
  MusicMode musicMode = MusicMode::NotReady;

  // The current piece ends: the mode becomes stopped.
  void FinishMusic() { musicMode = MusicMode::Stopped; }
  // The current piece stops at once, as a player stops a file it cannot read: its play failed.
  void FailMusicAtOnce() {
    musicMode = MusicMode::Stopped;
    lastMusicError = 1;
  }

  int WaveOutDevices() override;
  int MidiOutDevices() override;
  bool OpenMixer(std::string& error) override;
  bool LoadWave(int slot, const std::vector<uint8_t>& riff, std::string& error) override;
  void PlayWave(int channel, int slot) override;
  void FreeWave(int slot) override;
  bool GetWaveVolume(uint32_t& v) override;
  void SetWaveVolume(uint32_t v) override;
  bool GetMidiVolume(uint32_t& v) override;
  void SetMidiVolume(uint32_t v) override;
  bool MusicOpen(const std::string& path) override;
  void MusicPlay() override;
  void MusicStop() override;
  MusicMode GetMusicMode() override;
  int MusicError() override;

 private:
  int lastMusicError = 0;
};

}  // namespace vortago

// The sound system on SDL2_mixer: one channel per sound, the end of a channel posted to the main
// loop as an SDL user event, and MIDI music.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace vortago {

class SdlAudio : public AudioSystem {
 public:
  SdlAudio();
  ~SdlAudio() override;

  // The SDL event type that carries "channel ended" (event.user.code = the channel).
  static uint32_t FinishedEventType();
  // Closes the mixer and the audio subsystem (at exit).
  void Shutdown();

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
};

}  // namespace vortago

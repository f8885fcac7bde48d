// The sound system on SDL2_mixer: one channel per sound, the end of a channel posted to the main
// loop as an SDL user event, and MIDI music through the mixer's MIDI decoder.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "platform/Platform.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace vortago {

class SdlAudio : public AudioSystem {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The SDL event type that carries "channel ended" (event.user.code = the channel).
  static uint32_t FinishedEventType();
  // Closes the mixer and the audio subsystem (at exit). Safe to call more than once.
  void Shutdown();
  // The soundfont handed to the MIDI decoder, empty when the user's own setting is used.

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
  static constexpr int kSlots = 16;
  static constexpr int kChannels = 16;
  static constexpr uint64_t kShortestPieceMs = 1000;

  bool StartSubsystem();                // the SDL audio subsystem, once
  bool OpenDevice(std::string& error);  // the mixer's output device, shared by sounds and music
  void ChooseSoundFont();
  bool MidiAvailable();
  void CloseMusic();
  void ApplyVolumes();
  Mix_Chunk* Chunk(int slot);  // the slot's sound, waiting for its conversion if need be

  bool FSubsystem = false;
  bool FSubsystemFailed = false;
  bool FDeviceOpen = false;
  bool FMidiChecked = false;
  bool FMidiInit = false;
  bool FSoundFontChosen = false;
  std::string FDeviceError;
  Mix_Chunk* FChunks[kSlots] = {};
  std::future<Mix_Chunk*> FConverting[kSlots];  // sounds loaded, not yet asked for
  _Mix_Music* FMusic = nullptr;
  bool FMusicStarted = false;
  bool FMusicHalted = false;     // stopped by MusicStop, not by its end
  uint64_t FMusicStartedAt = 0;  // SDL ticks (ms) of the last MusicPlay
  int FMusicError = 0;
  uint32_t FWaveVolume = 0xFFFFFFFFu;
  uint32_t FMidiVolume = 0xFFFFFFFFu;
};

}  // namespace vortago

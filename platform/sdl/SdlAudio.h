// The sound system on SDL2_mixer: one channel per sound, the end of a channel posted to the main
// loop as an SDL user event, and MIDI music through our FluidSynth synthesiser in the mixer.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/FluidMusic.h"

struct Mix_Chunk;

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
  // The music synthesiser's gain that the MIDI volume gives.
  float MusicGain() const;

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
  static constexpr size_t kMaxPieceBytes = size_t(16) << 20;  // far beyond any real piece
  // The sounds are 11 kHz, and the music holds next to nothing above 11 kHz (40 dB below the
  // rest): at this rate the synthesiser does half the work of 44.1 kHz. 512 frames are 23 ms.
  static constexpr int kOutputRate = 22050;
  static constexpr int kOutputFrames = 512;

  bool StartSubsystem();                // the SDL audio subsystem, once
  bool OpenDevice(std::string& error);  // the mixer's output device, shared by sounds and music
  bool MidiAvailable();
  bool StartSynth();  // the music synthesiser with its soundfont, once
  void ApplyVolumes();
  Mix_Chunk* Chunk(int slot);  // the slot's sound, waiting for its conversion if need be

  bool FSubsystem = false;
  bool FSubsystemFailed = false;
  bool FDeviceOpen = false;
  int FOutputRate = 0;  // of the open device, 0 when music cannot play on it
  std::string FDeviceError;
  Mix_Chunk* FChunks[kSlots] = {};
  std::future<Mix_Chunk*> FConverting[kSlots];  // sounds loaded, not yet asked for
  FluidMusic FMusic;
  bool FMusicOpen = false;
  bool FMusicStarted = false;
  bool FMusicHalted = false;     // stopped by MusicStop, not by its end
  uint64_t FMusicStartedAt = 0;  // SDL ticks (ms) of the last MusicPlay
  int FMusicError = 0;
  uint32_t FWaveVolume = 0xFFFFFFFFu;
  uint32_t FMidiVolume = 0xFFFFFFFFu;
};

}  // namespace vortago

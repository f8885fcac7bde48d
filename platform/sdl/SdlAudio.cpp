// The SDL2_mixer sound system (placeholder until it lands: no devices).
#include "platform/sdl/SdlAudio.h"

namespace vortago {

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() = default;
uint32_t SdlAudio::FinishedEventType() { return 0; }
void SdlAudio::Shutdown() {}
int SdlAudio::WaveOutDevices() { return 0; }
int SdlAudio::MidiOutDevices() { return 0; }
bool SdlAudio::OpenMixer(std::string& error) {
  error = "no sound";
  return false;
}
bool SdlAudio::LoadWave(int, const std::vector<uint8_t>&, std::string&) { return false; }
void SdlAudio::PlayWave(int, int) {}
void SdlAudio::FreeWave(int) {}
bool SdlAudio::GetWaveVolume(uint32_t&) { return false; }
void SdlAudio::SetWaveVolume(uint32_t) {}
bool SdlAudio::GetMidiVolume(uint32_t&) { return false; }
void SdlAudio::SetMidiVolume(uint32_t) {}
bool SdlAudio::MusicOpen(const std::string&) { return false; }
void SdlAudio::MusicPlay() {}
void SdlAudio::MusicStop() {}
AudioSystem::MusicMode SdlAudio::GetMusicMode() { return MusicMode::NotReady; }
int SdlAudio::MusicError() { return 1; }

}  // namespace vortago

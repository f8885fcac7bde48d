// The SDL2_mixer sound system. Sounds play on channels of their own, each made ready for the mixer
// on a thread of its own; the mixer's channel-finished callback runs on the audio thread and only
// pushes an SDL event, which the main loop hands to the game. Music is one MIDI file at a time
// through our own FluidSynth synthesiser, pointed at a General MIDI soundfont, that the mixer asks
// for each block before it adds the sounds; the audio thread notes only the moment a piece ended.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/FileOps.h"

namespace vortago {

namespace {

// The mixer's converter leaves a sound in a buffer several times its length (room for every
// conversion step): keep the samples alone, in a buffer of their own size.
Mix_Chunk* Trimmed(Mix_Chunk* c) {
  if (c == nullptr || !c->allocated || c->alen == 0) return c;
  auto* samples = static_cast<Uint8*>(SDL_malloc(c->alen));
  if (samples == nullptr) return c;
  SDL_memcpy(samples, c->abuf, c->alen);
  SDL_free(c->abuf);
  c->abuf = samples;
  return c;
}

// Soundfonts that Debian's packages install, best first.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf3/default-GM.sf3",        "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",          "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/MuseScore_General.sf3",
};

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// The existing files of a ';'-separated list of soundfont paths.
std::vector<std::string> FilesIn(const std::string& paths) {
  std::vector<std::string> files;
  for (std::size_t start = 0; start <= paths.size();) {
    std::size_t end = std::min(paths.find(';', start), paths.size());
    if (FileExists(paths.substr(start, end - start)))
      files.push_back(paths.substr(start, end - start));
    start = end + 1;
  }
  return files;
}

// The soundfonts the player named in SDL_SOUNDFONTS, as for any SDL game; else the first of
// Debian's.
std::vector<std::string> SoundFonts() {
  if (EnvSet("SDL_SOUNDFONTS")) return FilesIn(std::getenv("SDL_SOUNDFONTS"));
  for (const char* path : kSoundFonts)
    if (FileExists(path)) return {path};
  return {};
}

// FluidSynth's gain for the mixer's 0..128, as SDL_mixer's own MIDI player sets it.
float GainOf(int level) { return float(level * 1.2 / MIX_MAX_VOLUME); }

// A 16-bit-per-channel volume pair to the mixer's 0..128: the louder channel counts.
int MixerLevel(uint32_t v) {
  const uint32_t loud = std::max(v & 0xFFFFu, v >> 16);
  return int(std::lround(loud * double(MIX_MAX_VOLUME) / 65535.0));
}

// Reads the wave's header and samples as the mixer will, so that damaged data is refused at
// once, with the reason.
bool WaveReadable(const std::vector<uint8_t>& riff, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(riff.data(), int(riff.size()));
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &format, &samples, &bytes) == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_FreeWAV(samples);
  return true;
}

void ChannelFinished(int channel) {  // audio thread: only hand the news to the main loop
  SDL_Event e{};
  e.type = SdlAudio::FinishedEventType();
  e.user.code = channel;
  SDL_PushEvent(&e);
}

// When the piece playing now stopped, by the SDL clock; kNotStopped while it plays. The mixer tells
// it from the audio thread, so a late look still sees how soon the piece gave up.
constexpr uint64_t kNotStopped = UINT64_MAX;
std::atomic<uint64_t> gMusicStoppedAt{kNotStopped};
int gOutputChannels = 2;  // of the open device, set before the music hook is

// Audio thread: the mixer cleared the block and adds the sounds after the music.
void MixMusic(void* music, Uint8* stream, int len) {
  const int frames = len / int(sizeof(int16_t)) / gOutputChannels;
  auto* out = reinterpret_cast<int16_t*>(stream);
  if (static_cast<FluidMusic*>(music)->Render(out, frames, gOutputChannels) ==
      FluidMusic::Block::Ended)
    gMusicStoppedAt = SDL_GetTicks64();
}

}  // namespace

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() { Shutdown(); }

uint32_t SdlAudio::FinishedEventType() {
  static const uint32_t type = SDL_RegisterEvents(1);
  return type;
}

bool SdlAudio::StartSubsystem() {
  if (FSubsystem) return true;
  if (FSubsystemFailed) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    FSubsystemFailed = true;
    FDeviceError = SDL_GetError();
    return false;
  }
  FSubsystem = true;
  return true;
}

bool SdlAudio::OpenDevice(std::string& error) {
  if (FDeviceOpen) return true;
  if (!FDeviceError.empty() || !StartSubsystem()) {  // a device that failed once stays failed
    error = FDeviceError;
    return false;
  }
  FinishedEventType();  // registered here, on the main thread
  if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, kOutputFrames) != 0) {
    FDeviceError = Mix_GetError();
    if (FDeviceError.empty()) FDeviceError = "unknown error";
    error = FDeviceError;
    return false;
  }
  FDeviceOpen = true;
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(ChannelFinished);
  Uint16 format = 0;
  if (Mix_QuerySpec(&FOutputRate, &format, &gOutputChannels) == 0 || format != AUDIO_S16SYS)
    FOutputRate = 0;  // no music on a device we cannot write
  else
    Mix_HookMusic(MixMusic, &FMusic);
  ApplyVolumes();
  return true;
}

void SdlAudio::ApplyVolumes() {
  if (!FDeviceOpen) return;
  Mix_Volume(-1, MixerLevel(FWaveVolume));
  FMusic.SetGain(GainOf(MixerLevel(FMidiVolume)));
}

bool SdlAudio::MidiAvailable() { return !SoundFonts().empty(); }

bool SdlAudio::StartSynth() {
  std::string error;
  if (!OpenDevice(error) || FOutputRate <= 0) return false;
  const std::vector<std::string> soundFonts = SoundFonts();
  return !soundFonts.empty() && FMusic.Start(FOutputRate, soundFonts);
}

void SdlAudio::Shutdown() {
  if (FDeviceOpen) {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
  }
  if (FDeviceOpen) Mix_HookMusic(nullptr, nullptr);  // the audio thread leaves the music alone
  FMusic.Stop();
  FMusicOpen = false;
  for (int slot = 0; slot < kSlots; ++slot) FreeWave(slot);
  if (FDeviceOpen) Mix_CloseAudio();
  FDeviceOpen = false;
  if (FSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
  FSubsystem = false;
}

int SdlAudio::WaveOutDevices() {
  if (FDeviceOpen) return 1;
  if (!StartSubsystem()) return 0;
  const int n = SDL_GetNumAudioDevices(0);
  return n < 0 ? 1 : n;  // -1: the driver cannot list its devices, but the default one may work
}

int SdlAudio::MidiOutDevices() { return WaveOutDevices() > 0 && MidiAvailable() ? 1 : 0; }

bool SdlAudio::OpenMixer(std::string& error) { return OpenDevice(error); }

bool SdlAudio::LoadWave(int slot, const std::vector<uint8_t>& riff, std::string& error) {
  if (slot < 0 || slot >= kSlots) {
    error = "sound slot " + std::to_string(slot) + " out of range";
    return false;
  }
  if (!OpenDevice(error)) return false;
  if (!WaveReadable(riff, error)) return false;
  FreeWave(slot);
  // Bringing the samples to the mixer's rate and format takes most of the start-up's time when
  // done here; it runs beside the game until the sound is first played.
  FConverting[slot] = std::async(std::launch::async, [riff] {
    SDL_RWops* rw = SDL_RWFromConstMem(riff.data(), int(riff.size()));
    return rw ? Trimmed(Mix_LoadWAV_RW(rw, 1)) : nullptr;
  });
  return true;
}

Mix_Chunk* SdlAudio::Chunk(int slot) {
  if (FConverting[slot].valid()) FChunks[slot] = FConverting[slot].get();
  return FChunks[slot];
}

void SdlAudio::PlayWave(int channel, int slot) {
  if (!FDeviceOpen || channel < 0 || channel >= kChannels || slot < 0 || slot >= kSlots ||
      Chunk(slot) == nullptr)
    return;
  Mix_PlayChannel(channel, FChunks[slot], 0);
}

void SdlAudio::FreeWave(int slot) {
  if (slot < 0 || slot >= kSlots || Chunk(slot) == nullptr) return;
  Mix_FreeChunk(FChunks[slot]);  // halts the channels that still play it
  FChunks[slot] = nullptr;
}

bool SdlAudio::GetWaveVolume(uint32_t& v) {
  v = FWaveVolume;
  return true;
}

void SdlAudio::SetWaveVolume(uint32_t v) {
  FWaveVolume = v;
  if (FDeviceOpen) Mix_Volume(-1, MixerLevel(v));
}

bool SdlAudio::GetMidiVolume(uint32_t& v) {
  v = FMidiVolume;
  return true;
}

void SdlAudio::SetMidiVolume(uint32_t v) {
  FMidiVolume = v;
  FMusic.SetGain(GainOf(MixerLevel(v)));
}

float SdlAudio::MusicGain() const { return FMusic.Gain(); }

bool SdlAudio::MusicOpen(const std::string& path) {
  FMusic.Stop();
  FMusicOpen = false;
  FMusicStarted = false;
  FMusicError = 1;
  if (!StartSynth()) return false;
  std::string piece;
  FileFailure failure;
  if (ReadWholeFile(path, kMaxPieceBytes, piece, failure) != FileStatus::Ok || piece.empty())
    return false;
  FMusic.Open(std::move(piece));
  FMusicOpen = true;
  FMusicError = 0;
  return true;
}

void SdlAudio::MusicPlay() {
  if (!FMusicOpen) {
    FMusicError = 1;
    return;
  }
  FMusicStarted = true;
  FMusicHalted = false;
  FMusicStartedAt = SDL_GetTicks64();
  gMusicStoppedAt = kNotStopped;
  FMusicError = FMusic.Play() ? 0 : 1;
}

void SdlAudio::MusicStop() {
  if (!FMusicOpen) return;
  FMusicHalted = true;
  FMusic.Stop();
}

AudioSystem::MusicMode SdlAudio::GetMusicMode() {
  if (!FMusicOpen) return MusicMode::NotReady;
  if (FMusic.Playing()) return MusicMode::Playing;
  if (!FMusicStarted) return MusicMode::Open;
  // FluidSynth takes any file and gives up on one it cannot read within a few audio buffers,
  // while even the shortest real piece rings on for seconds: stopped that soon, it failed.
  const uint64_t stoppedAt = gMusicStoppedAt;
  const uint64_t ranMs =
      (stoppedAt != kNotStopped ? stoppedAt : SDL_GetTicks64()) - FMusicStartedAt;
  if (!FMusicHalted && ranMs < kShortestPieceMs) FMusicError = 1;
  return MusicMode::Stopped;
}

int SdlAudio::MusicError() { return FMusicError; }

}  // namespace vortago

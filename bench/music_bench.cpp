// The background music's synthesis: our synthesiser against FluidSynth set up as SDL_mixer's own
// MIDI player sets it up for each piece, on the first 30 s of each of the build's pieces.
#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchTables.h"
#include "platform/sdl/FluidMusic.h"

namespace vortago {
namespace {

constexpr int kSeconds = int(kMusicSeconds);
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Our synthesiser, started once as the game starts it: each iteration plays the piece anew.
void BenchOurs(benchmark::State& state, const std::string& midi) {
  constexpr int kRate = 22050, kFrames = 512;
  FluidMusic music;
  if (!music.Start(kRate, {kSoundFont})) return state.SkipWithError("no soundfont");
  music.SetGain(1.2f);
  std::vector<int16_t> block(2 * kFrames);
  for (auto _ : state) {
    music.Open(midi);
    music.Play();
    for (int n = 0; n < kSeconds * kRate / kFrames; ++n) music.Render(block.data(), kFrames, 2);
    benchmark::DoNotOptimize(block.data());
  }
}

// What SDL_mixer does for a piece: a synthesiser of FluidSynth's defaults at the device's 44.1 kHz
// with the soundfont loaded anew, gain 1.2 for a full volume, blocks of the device's 1024 frames.
void BenchSdlMixer(benchmark::State& state, const std::string& midi) {
  constexpr int kRate = 44100, kFrames = 1024;
  std::vector<int16_t> block(2 * kFrames);
  for (auto _ : state) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, kSoundFont, 1);
    fluid_synth_set_gain(synth, 1.2f);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, midi.data(), midi.size());
    fluid_player_play(player);
    for (int n = 0; n < kSeconds * kRate / kFrames; ++n)
      fluid_synth_write_s16(synth, kFrames, block.data(), 0, 2, block.data(), 1, 2);
    benchmark::DoNotOptimize(block.data());
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
}

}  // namespace

void RegisterMusicBenchmarks() {
  if (!std::filesystem::exists(kSoundFont)) return;
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  for (const auto& entry : std::filesystem::directory_iterator(VORTAGO_RUN_DIR)) {
    if (entry.path().extension() != ".mid") continue;
    const std::string name = entry.path().stem().string(), midi = ReadAll(entry.path());
    benchmark::RegisterBenchmark(("Music/ours/" + name).c_str(), [midi](benchmark::State& s) {
      BenchOurs(s, midi);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Music/sdl_mixer/" + name).c_str(), [midi](benchmark::State& s) {
      BenchSdlMixer(s, midi);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace vortago

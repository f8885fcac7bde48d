// The FluidSynth synthesiser and MIDI player behind the background music.
#include "platform/sdl/FluidMusic.h"

#include <fluidsynth.h>

#include <algorithm>

#include "sound/MidiCheck.h"

namespace vortago {

namespace {

// Twice the most our pieces sound at once (74 voices); a bigger pool costs 11 kB a voice.
constexpr int kVoices = 128;

}  // namespace

struct FluidMusic::Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  ~Synth() {
    if (player != nullptr) delete_fluid_player(player);
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

FluidMusic::FluidMusic() = default;
FluidMusic::~FluidMusic() { FSynth.reset(); }  // before the soundfonts it reads

bool FluidMusic::Start(int sampleRate, const std::vector<std::string>& soundFonts, bool whole) {
  if (FSynth != nullptr || FStartFailed) return FSynth != nullptr;
  FStartFailed = true;
  auto s = std::make_unique<Synth>();
  if ((s->settings = new_fluid_settings()) == nullptr) return false;
  fluid_settings_setnum(s->settings, "synth.sample-rate", double(sampleRate));
  fluid_settings_setint(s->settings, "synth.polyphony", kVoices);
  // A General MIDI soundfont holds 128 instruments and a drum kit; a piece plays a handful.
  fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
  if ((s->synth = new_fluid_synth(s->settings)) == nullptr) return false;
  if (!whole && soundFonts.size() == 1) {
    auto subset = std::make_unique<SoundFontSubset>(soundFonts[0]);
    fluid_sfloader_t* loader = subset->Valid() ? SoundFontSubset::NewLoader(s->settings) : nullptr;
    if (loader != nullptr) {
      fluid_synth_add_sfloader(s->synth, loader);
      FSubset = std::move(subset);
    }
  }
  FSynth = std::move(s);  // not yet seen by the audio thread: nothing plays
  FSoundFonts = soundFonts;
  if (!LoadInstrumentsOf({})) {  // the piano and the drums: the soundfont works
    FSynth.reset();
    FSubset.reset();
    return false;
  }
  fluid_synth_set_gain(FSynth->synth, FGain);
  FStartFailed = false;
  return true;
}

bool FluidMusic::LoadInstrumentsOf(const std::string& midi) {
  if (FSubset != nullptr) {
    const std::string name = FSubset->Cut(MidiPrograms(midi));
    if (!name.empty() && name == FFontName) return true;
    // The last piece's instruments go first, so that two sets never load at once: no channel
    // keeps one of them, and the soundfont goes at once.
    if (FFontId >= 0) {
      for (int c = 0; c < fluid_synth_count_midi_channels(FSynth->synth); ++c)
        fluid_synth_unset_program(FSynth->synth, c);
      fluid_synth_sfunload(FSynth->synth, FFontId, 0);
    }
    const int id = name.empty() ? FLUID_FAILED : fluid_synth_sfload(FSynth->synth, name.c_str(), 0);
    FFontId = id;
    FFontName = name;
    if (id != FLUID_FAILED) return true;
    FSubset.reset();  // a soundfont we cannot cut down is loaded whole, as FluidSynth reads it
    FFontName.clear();
  }
  if (!FWholeTried) {
    FWholeTried = true;
    for (const std::string& path : FSoundFonts)
      FWholeLoaded =
          fluid_synth_sfload(FSynth->synth, path.c_str(), 1) != FLUID_FAILED || FWholeLoaded;
  }
  return FWholeLoaded;
}

void FluidMusic::Open(std::string midi) {
  Stop();
  FPiece = std::move(midi);
}

void FluidMusic::DeletePlayer() {
  if (FSynth->player == nullptr) return;
  delete_fluid_player(FSynth->player);
  FSynth->player = nullptr;
}

bool FluidMusic::Play() {
  if (FSynth == nullptr || FPiece.empty()) return false;
  std::lock_guard lock(FLock);
  Silence();
  if (!LoadInstrumentsOf(FPiece)) return false;
  // A new player starts the piece from its first event, on a synthesiser set back to its
  // defaults: no instrument, volume or pan of the last piece lingers (the player resets it only
  // when a piece comes to its end).
  fluid_synth_system_reset(FSynth->synth);
  fluid_player_t* player = new_fluid_player(FSynth->synth);
  if (player == nullptr) return false;
  FSynth->player = player;
  if (fluid_player_add_mem(player, FPiece.data(), FPiece.size()) != FLUID_OK ||
      fluid_player_play(player) != FLUID_OK) {
    DeletePlayer();
    return false;
  }
  ForgetAhead();
  FPlaying = true;
  return true;
}

void FluidMusic::ForgetAhead() {
  FAheadUsed = FAheadFrames = 0;
  FEndsInAhead = false;
}

void FluidMusic::Stop() {
  if (FSynth == nullptr) return;
  std::lock_guard lock(FLock);
  Silence();
  FPlaying = false;
}

void FluidMusic::Silence() {
  DeletePlayer();
  fluid_synth_all_sounds_off(FSynth->synth, -1);
  // The voices let go of their samples only once the synthesiser has worked past the cut: until
  // then a soundfont unloaded for the next piece waits on a thread of its own.
  int16_t silence[2 * 64];
  fluid_synth_write_s16(FSynth->synth, 64, silence, 0, 2, silence, 1, 2);
  ForgetAhead();
}

void FluidMusic::SetGain(float gain) {
  FGain = gain;
  if (FSynth != nullptr) fluid_synth_set_gain(FSynth->synth, gain);
}

bool FluidMusic::Ahead() {
  if (FEndsInAhead) return false;
  FAhead.resize(2 * kAheadFrames);
  fluid_synth_write_s16(FSynth->synth, kAheadFrames, FAhead.data(), 0, 2, FAhead.data(), 1, 2);
  FAheadUsed = 0;
  FAheadFrames = kAheadFrames;
  FEndsInAhead = fluid_player_get_status(FSynth->player) != FLUID_PLAYER_PLAYING;
  return true;
}

FluidMusic::Block FluidMusic::Render(int16_t* out, int frames, int channels) {
  std::lock_guard lock(FLock);
  if (!FPlaying || FSynth == nullptr) return Block::Silent;
  for (int done = 0; done < frames;) {
    if (FAheadUsed == FAheadFrames && !Ahead()) break;
    const int n = std::min(frames - done, FAheadFrames - FAheadUsed);
    const int16_t* from = FAhead.data() + 2 * FAheadUsed;
    int16_t* to = out + done * channels;
    for (int i = 0; i < n; ++i, from += 2, to += channels) {
      if (channels >= 2) {
        to[0] = from[0];
        to[1] = from[1];
      } else {
        to[0] = int16_t((from[0] + from[1]) / 2);
      }
    }
    FAheadUsed += n;
    done += n;
  }
  if (!FEndsInAhead || FAheadUsed < FAheadFrames) return Block::Played;
  FPlaying = false;
  return Block::Ended;
}

}  // namespace vortago

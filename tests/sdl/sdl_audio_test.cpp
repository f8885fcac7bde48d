// The SDL2_mixer sound system on SDL's dummy audio driver: the mixer opens, a sound's end comes
// back as the finished event with its channel, and a small MIDI file plays and is followed by the
// next piece when it ends.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlAudio.h"
#include "resources/Resources.h"
#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::CopyDataFiles;
using vortago::test::TempDir;
using vortago::test::WriteMidi;

namespace {

// Runs before any test: no real sound card is touched.
const bool kDummyDriver = [] { return ::setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

// The SDL sound system, counting the pieces of music it was asked to open.
class CountingAudio : public SdlAudio {
 public:
  int opens = 0;
  std::vector<std::string> opened;
  bool MusicOpen(const std::string& path) override {
    ++opens;
    opened.push_back(path.substr(path.find_last_of('/') + 1));
    return SdlAudio::MusicOpen(path);
  }
};

// The headless platform with the real SDL sound system in place of the recording one.
class SdlSoundPlatform : public HeadlessPlatform {
 public:
  CountingAudio sdl;
  AudioSystem& Audio() override { return sdl; }
};

// Hands finished-sound events to the game, for up to `ms` or until `done` holds.
template <class Done>
bool PumpUntil(TForm1& form, int ms, Done done) {
  const uint32_t end = SDL_GetTicks() + uint32_t(ms);
  while (!done()) {
    if (SDL_TICKS_PASSED(SDL_GetTicks(), end)) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SdlAudio::FinishedEventType()) form.OnSoundDone(e.user.code);
    SDL_Delay(5);
  }
  return true;
}

// Runs the game's timer in real time, as the platform would, until `done` holds or `ms` have gone.
template <class Done>
bool TickUntil(HeadlessPlatform& plat, TForm1& form, int ms, Done done) {
  const uint32_t end = SDL_GetTicks() + uint32_t(ms);
  while (!done()) {
    if (SDL_TICKS_PASSED(SDL_GetTicks(), end)) return false;
    plat.RunTicks(form, 1);
    SDL_Delay(50);
  }
  return true;
}

TEST(SdlSound, TheMixerOpensAndASoundsEndArrivesWithItsChannel) {
  ASSERT_TRUE(kDummyDriver);
  SdlSoundPlatform plat;
  TForm1 form{plat, "/tmp/vortago"};
  EXPECT_GE(plat.sdl.WaveOutDevices(), 1);
  form.SoundOn = 0;
  form.OpenWaveMix();
  ASSERT_TRUE(form.MixerOpen) << (plat.messages.empty() ? "" : plat.messages[0].text);
  EXPECT_EQ(form.SoundOn, 1);

  form.PlayNewWav(8);  // the tile click, 0.07 s
  form.PlayNewWav(2);  // the pickup, 0.25 s, at the same time
  EXPECT_EQ(Mix_Playing(8), 1);
  EXPECT_EQ(Mix_Playing(2), 1);
  EXPECT_TRUE(PumpUntil(form, 3000, [&] { return form.SoundBusy[8] == 0; }));
  EXPECT_EQ(form.SoundBusy[2], 1);  // still sounding
  EXPECT_TRUE(PumpUntil(form, 3000, [&] { return form.SoundBusy[2] == 0; }));
  form.PlayNewWav(8);  // free again: it plays anew
  EXPECT_EQ(Mix_Playing(8), 1);
  form.FreeWaves();
  plat.sdl.Shutdown();
}

TEST(SdlSound, DamagedWaveDataIsRefusedWithAMessage) {
  SdlAudio audio;
  std::string error;
  ASSERT_TRUE(audio.OpenMixer(error)) << error;
  EXPECT_FALSE(audio.LoadWave(0, {'R', 'I', 'F', 'F', 1, 2, 3}, error));
  EXPECT_FALSE(error.empty());
  audio.PlayWave(0, 0);  // nothing loaded there: nothing happens
  EXPECT_EQ(Mix_Playing(0), 0);
}

// Sounds are made ready for the mixer beside the game: each plays the very samples the mixer's
// own loader makes of it, and a slot loaded again or freed before it is ready is no trouble.
TEST(SdlSound, EverySoundPlaysWhatTheMixersLoaderMakesOfIt) {
  SdlAudio audio;
  std::string error;
  ASSERT_TRUE(audio.OpenMixer(error)) << error;
  std::vector<uint8_t> riff[9];
  for (int n = 0; n < 9; ++n) {
    ASSERT_TRUE(FindResource("WAVE" + std::to_string(n), riff[n]));
    ASSERT_TRUE(audio.LoadWave(n, riff[n], error)) << error;
  }
  ASSERT_TRUE(audio.LoadWave(9, riff[1], error));
  audio.FreeWave(9);                               // freed while it may still be made ready
  ASSERT_TRUE(audio.LoadWave(3, riff[5], error));  // slot 3 now holds sound 5
  Mix_Volume(-1, 0);
  for (int n = 0; n < 9; ++n) {
    audio.PlayWave(n, n);
    const Mix_Chunk* playing = Mix_GetChunk(n);
    ASSERT_NE(playing, nullptr) << n;
    Mix_Chunk* direct = Mix_LoadWAV_RW(
        SDL_RWFromConstMem(riff[n == 3 ? 5 : n].data(), int(riff[n == 3 ? 5 : n].size())), 1);
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(playing->alen, direct->alen) << n;
    EXPECT_TRUE(std::equal(playing->abuf, playing->abuf + playing->alen, direct->abuf)) << n;
    Mix_FreeChunk(direct);
  }
  audio.PlayWave(9, 9);  // freed: nothing plays
  EXPECT_EQ(Mix_Playing(9), 0);
  audio.Shutdown();
}

TEST(SdlSound, VolumesReadBackAsTheyWereSet) {
  SdlAudio audio;
  uint32_t v = 0;
  ASSERT_TRUE(audio.GetWaveVolume(v));
  EXPECT_EQ(v, 0xFFFFFFFFu);  // full until set
  audio.SetWaveVolume(0x7FFF7FFFu);
  audio.SetMidiVolume(0);
  std::string error;
  ASSERT_TRUE(audio.OpenMixer(error)) << error;
  ASSERT_TRUE(audio.GetWaveVolume(v));
  EXPECT_EQ(v, 0x7FFF7FFFu);
  EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
  ASSERT_TRUE(audio.GetMidiVolume(v));
  EXPECT_EQ(v, 0u);
  EXPECT_EQ(audio.MusicGain(), 0.f);
  audio.SetMidiVolume(0xFFFFu);  // full on one side: SDL_mixer's own gain for a full volume
  EXPECT_FLOAT_EQ(audio.MusicGain(), 1.2f);
}

TEST(SdlMusic, AMidiFilePlaysAndTheTickStartsTheNextWhenItEnds) {
  TempDir dir;
  CopyDataFiles(dir.path);
  WriteMidi(dir.path / "tiny.mid");
  SdlSoundPlatform plat;
  ASSERT_EQ(plat.sdl.MidiOutDevices(), 1) << "no MIDI decoder or soundfont";
  TForm1 form{plat, dir.str() + "vortago", dir.str()};
  form.FormCreate();  // starts the first piece
  ASSERT_EQ(plat.sdl.opens, 1);
  EXPECT_EQ(plat.sdl.GetMusicMode(), AudioSystem::MusicMode::Playing);
  EXPECT_EQ(form.MusicOn, 1);
  // Real time passes between the ticks, so the piece (and the synthesiser's tail) can end.
  EXPECT_TRUE(TickUntil(plat, form, 20000, [&] { return plat.sdl.opens >= 2; }));
  EXPECT_EQ(plat.sdl.opens, 2);
  EXPECT_EQ(plat.sdl.GetMusicMode(), AudioSystem::MusicMode::Playing);
  EXPECT_EQ(form.MusicOn, 1);
  form.FormDestroy();
  EXPECT_NE(plat.sdl.GetMusicMode(), AudioSystem::MusicMode::Playing);
}

// A file the synthesiser cannot read but that looks like music from outside (SMPTE timing, which
// it does not support): it opens and starts, then stops at once. The game takes that as a failure,
// passes the file over and plays the good one beside it; alone, it switches the music off. So it
// does when the game first looks at the music long after the start, as on a busy machine.
TEST(SdlMusic, APieceThatStopsAtOnceIsPassedOver) {
  std::string smpte = vortago::test::TinyMidi();
  smpte[12] = char(0xE7);  // 25 frames a second,
  smpte[13] = 40;          // 40 ticks a frame
  struct Case {
    bool withGood;
    int firstLookMs;  // how long after the start the game first looks at the music
  };
  for (Case c : {Case{true, 0}, Case{false, 0}, Case{true, 1500}, Case{false, 1500}}) {
    SCOPED_TRACE(std::string(c.withGood ? "with a good piece" : "alone") + ", first look after " +
                 std::to_string(c.firstLookMs) + " ms");
    TempDir dir;
    CopyDataFiles(dir.path);
    WriteMidi(dir.path / "smpte.mid", smpte);
    if (c.withGood) WriteMidi(dir.path / "tiny.mid");
    SdlSoundPlatform plat;
    ASSERT_EQ(plat.sdl.MidiOutDevices(), 1) << "no MIDI decoder or soundfont";
    TForm1 form{plat, dir.str() + "vortago", dir.str()};
    form.FormCreate();
    ASSERT_EQ(plat.sdl.opened, std::vector<std::string>{"smpte.mid"})
        << "the game's seed must draw the bad piece first";
    SDL_Delay(uint32_t(c.firstLookMs));
    const std::string bad = dir.str() + "smpte.mid";
    EXPECT_TRUE(TickUntil(plat, form, 20000, [&] {
      return c.withGood ? form.BadMidi.contains(bad) && form.MusicPiece.ends_with("tiny.mid")
                        : form.MusicOn == 0;
    }));
    EXPECT_EQ(std::count(plat.sdl.opened.begin(), plat.sdl.opened.end(), "smpte.mid"), 1);
    EXPECT_EQ(form.MusicOn, c.withGood ? 1 : 0);
    EXPECT_EQ(plat.sdl.GetMusicMode() == AudioSystem::MusicMode::Playing, c.withGood);
    form.FormDestroy();
    plat.sdl.Shutdown();
  }
}

}  // namespace

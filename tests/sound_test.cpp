// Sound effects: one play per sound until its end is reported, the sound switch, opening the mixer
// and its failures, the volume conversions, the slider drawing and freeing the waves.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

// A main window on the headless platform, not created, with the mixer opened.
struct MixerFixture : ::testing::Test {
  HeadlessPlatform plat;
  TForm1 form{plat, "/tmp/vortago"};
  HeadlessAudio& audio = plat.audio;
  void SetUp() override {
    form.SoundOn = 0;
    form.OpenWaveMix();
  }
};

TEST_F(MixerFixture, OpeningLoadsTheNineSoundsAndSwitchesSoundOn) {
  EXPECT_TRUE(form.MixerOpen);
  EXPECT_FALSE(form.MixerFailed);
  EXPECT_EQ(form.SoundOn, 1);
  EXPECT_EQ(audio.loadedSlots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(plat.messages.empty());
}

TEST_F(MixerFixture, ASoundStillPlayingIsNeitherRestartedNorQueued) {
  form.PlayNewWav(2);  // a fuel can
  form.PlayNewWav(2);  // a second can a moment later, the first sound still playing
  EXPECT_EQ(audio.played, (std::vector<int>{2}));
  form.MMWomDone(2);
  form.PlayNewWav(2);
  EXPECT_EQ(audio.played, (std::vector<int>{2, 2}));
}

TEST_F(MixerFixture, DifferentSoundsOverlap) {
  form.PlayNewWav(3);
  form.PlayNewWav(5);
  form.PlayNewWav(8);
  EXPECT_EQ(audio.played, (std::vector<int>{3, 5, 8}));
}

TEST_F(MixerFixture, SoundSwitchedOffPlaysNothingButKeepsTheMixer) {
  form.SoundOn = 0;
  form.PlayNewWav(0);
  EXPECT_TRUE(audio.played.empty());
  EXPECT_TRUE(form.MixerOpen);
  EXPECT_TRUE(audio.mixerOpen);
  form.SoundOn = 1;
  form.PlayNewWav(0);
  EXPECT_EQ(audio.played, (std::vector<int>{0}));
}

TEST_F(MixerFixture, SoundNumbersAndChannelsOutsideTheNineAreIgnored) {
  form.PlayNewWav(2);
  for (int bad : {-1, 9, 16, 1000}) {
    form.PlayNewWav(bad);
    form.MMWomDone(bad);
  }
  EXPECT_EQ(audio.played, (std::vector<int>{2}));
  EXPECT_EQ(form.SoundBusy[2], 1);
}

TEST_F(MixerFixture, WavesAreFreedLastFirstOnce) {
  form.FreeWaves();
  EXPECT_EQ(audio.freedSlots, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
  form.FreeWaves();
  form.PlayNewWav(1);
  EXPECT_EQ(audio.freedSlots.size(), 9u);
  EXPECT_TRUE(audio.played.empty());
}

TEST(SoundMixer, FailureShowsTheErrorAndLeavesSoundOff) {
  struct Case {
    bool mixerFails, waveFails;
    const char* text;  // the box says what failed in Russian, then the system's own words
  };
  for (Case c : {Case{true, false,
                      "Не удалось открыть звуковое устройство. Звуковые эффекты выключены.\n"
                      "Сообщение системы: no wave output device"},
                 Case{false, true,
                      "Не удалось загрузить звук WAVE0. Звуковые эффекты выключены.\n"
                      "Сообщение системы: cannot load wave"}}) {
    HeadlessPlatform plat;
    plat.audio.openMixerFails = c.mixerFails;
    plat.audio.loadWaveFails = c.waveFails;
    TForm1 form{plat, "/tmp/vortago"};
    form.SoundOn = 0;
    form.OpenWaveMix();
    EXPECT_TRUE(form.MixerFailed);
    EXPECT_FALSE(form.MixerOpen);
    EXPECT_EQ(form.SoundOn, 0);
    ASSERT_EQ(plat.messages.size(), 1u);
    EXPECT_EQ(plat.messages[0].text, c.text);
    form.SoundOn = 1;  // even if something switches it on, nothing plays
    form.PlayNewWav(2);
    EXPECT_TRUE(plat.audio.played.empty());
    form.FreeWaves();
    EXPECT_TRUE(plat.audio.freedSlots.empty());
  }
}

// Start-up opens the mixer only for a stored 1; any other digit is off and is written back as read.
TEST(SoundMixer, StartUpOpensTheMixerOnlyWhenSoundIsStoredAsOne) {
  const std::pair<char, bool> cases[] = {{'1', true}, {'0', false}, {'7', false}};
  for (auto [digit, opens] : cases) {
    GameFixture g;
    const std::string path = "keyboard set\\presets\\Key flags";
    const std::string stored = std::string(37, '{') + '1' + digit + "1}";
    g.plat.settings[path] = stored;
    TForm1& form = g.Create();
    EXPECT_EQ(form.MixerOpen, opens) << digit;
    EXPECT_EQ(g.plat.audio.mixerOpen, opens) << digit;
    EXPECT_EQ(form.SoundOn, digit - '0') << digit;
    form.FormDestroy();
    EXPECT_EQ(g.plat.settings[path], stored) << digit;
  }
}

TEST(SoundVolume, SystemVolumeToSlider) {
  struct Case {
    uint32_t system;
    int32_t slider;
    std::vector<uint32_t> writes;  // what goes back to the device
  };
  const Case cases[] = {
      {0xFFFFFFFFu, 160, {0xFFFFFFFFu}},  // both channels full
      {0x7FFF7FFFu, 80, {0x7FFF7FFFu}},   // both at half
      {0x0000FFFFu, 160, {0xFFFFFFFFu}},  // a mono value
      {0x00000000u, 0, {}},               // silence: the slider already shows it
  };
  for (const Case& c : cases) {
    for (int which : {0, 1}) {
      HeadlessPlatform plat;
      plat.audio.waveVolume = plat.audio.midiVolume = c.system;
      TForm1 form{plat, "/tmp/vortago"};
      form.GetSystemVolume(which);
      EXPECT_EQ(which == 0 ? form.WaveVolume : form.MidiVolume, c.slider) << c.system;
      EXPECT_EQ(which == 0 ? form.MidiVolume : form.WaveVolume, 0);
      EXPECT_EQ(which == 0 ? plat.audio.waveVolumeWrites : plat.audio.midiVolumeWrites, c.writes);
      EXPECT_TRUE((which == 0 ? plat.audio.midiVolumeWrites : plat.audio.waveVolumeWrites).empty());
    }
  }
}

TEST(SoundVolume, SliderAlreadyThereWritesNothing) {
  HeadlessPlatform plat;
  plat.audio.waveVolume = 0x7FFF7FFFu;
  TForm1 form{plat, "/tmp/vortago"};
  form.WaveVolume = 80;
  form.GetSystemVolume(0);
  EXPECT_TRUE(plat.audio.waveVolumeWrites.empty());
}

TEST(SoundVolume, UnreadableVolumeLeavesTheSlider) {
  HeadlessPlatform plat;
  plat.audio.waveVolumeReadable = plat.audio.midiVolumeReadable = false;
  TForm1 form{plat, "/tmp/vortago"};
  form.WaveVolume = 33;
  form.MidiVolume = 44;
  form.GetSystemVolume(0);
  form.GetSystemVolume(1);
  EXPECT_EQ(form.WaveVolume, 33);
  EXPECT_EQ(form.MidiVolume, 44);
  EXPECT_TRUE(plat.audio.waveVolumeWrites.empty());
  EXPECT_TRUE(plat.audio.midiVolumeWrites.empty());
}

TEST(SoundVolume, SliderToDeviceVolumeOnBothChannels) {
  const std::pair<int32_t, uint32_t> cases[] = {
      {160, 65535}, {80, 32767}, {1, 409}, {0, 0}, {159, 65125}};
  for (auto [pos, v] : cases) {
    HeadlessPlatform plat;
    TForm1 form{plat, "/tmp/vortago"};
    form.WaveVolume = pos;
    form.MidiVolume = pos;
    form.SetVolume(0);
    form.SetVolume(1);
    EXPECT_EQ(plat.audio.waveVolumeWrites, (std::vector<uint32_t>{v + v * 65536u})) << pos;
    EXPECT_EQ(plat.audio.midiVolumeWrites, (std::vector<uint32_t>{v + v * 65536u})) << pos;
  }
}

TEST(SoundSlider, DrawsOutlineNeedleAndDiamondInItsColour) {
  GameFixture g;
  TForm1& form = g.Create();
  TCanvas& c = form.Surface->GetCanvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = clBlack;
  c.FillRect({0, 0, 400, 300});
  form.DrawVolume(100, 200, 160, 16, 50, clSilver);
  EXPECT_EQ(c.GetPixel(100, 208), clSilver);  // left edge of the outline
  EXPECT_EQ(c.GetPixel(180, 200), clSilver);  // top edge
  EXPECT_EQ(c.GetPixel(150, 197), clSilver);  // the needle above the slider
  EXPECT_EQ(c.GetPixel(150, 218), clSilver);  // and below it
  EXPECT_EQ(c.GetPixel(152, 208), clSilver);  // inside the diamond
  EXPECT_EQ(c.GetPixel(140, 212), clBlack);   // the slider's inside stays clear
  EXPECT_EQ(c.Brush.Style, TBrushStyle::bsClear);
}

}  // namespace

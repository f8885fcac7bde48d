// Sound effects through the mixer, and the two volume sliders.
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "resources/Resources.h"

namespace vortago {

namespace {

const char* const kErrorCaption = "Vortago v1.7";  // the application's title heads its error boxes

bool ValidSound(int n) { return n >= 0 && n < kSoundCount; }

// Slider position 0..160 to a 16-bit device volume: 160 gives 65535, 80 gives 32767, 1 gives 409.
uint32_t SliderToVolume(int32_t pos) {
  if (pos == 0) return 0;
  return uint32_t(RoundHalfEven(pos * 16.0 / 160.0 * 4096.0) - 1);
}

// A device volume (left in the low 16 bits, right in the high 16) to a slider position 0..160.
int32_t VolumeToSlider(uint32_t r) {
  double v = r;
  if (r > 65536u) v = RoundHalfEven(v / 65536.0);
  return RoundHalfEven(v * 160.0 / 65536.0);
}

// The game's own words, then the system's (which come in its language) on a line of their own.
std::string SoundFailure(const Translator& translate, const std::string& what,
                         const std::string& systemText) {
  std::string text = FillIn(translate("%1. Звуковые эффекты выключены."), {what});
  if (!systemText.empty()) text += "\n" + FillIn(translate("Сообщение системы: %1"), {systemText});
  return text;
}

}  // namespace

void TForm1::OpenWaveMix() {
  MixerFailed = true;
  AudioSystem& audio = Plat.Audio();
  std::string error;
  if (!audio.OpenMixer(error)) {
    Plat.MessageBox(
        SoundFailure(Translation(), Translate("Не удалось открыть звуковое устройство"), error),
        kErrorCaption);
    return;
  }
  for (int n = 0; n < kSoundCount; ++n) {
    const std::string name = "WAVE" + std::to_string(n);
    std::vector<uint8_t> riff;
    if (FindResource(name, riff) && audio.LoadWave(n, riff, error)) {
      Waves[n] = n;
      continue;
    }
    Plat.MessageBox(SoundFailure(Translation(),
                                 FillIn(Translate("Не удалось загрузить звук %1"), {name}), error),
                    kErrorCaption);
    return;
  }
  MixerOpen = true;
  MixerFailed = false;
  SoundOn = 1;
}

void TForm1::PlayNewWav(int n) {
  if (!ValidSound(n) || !MixerOpen || SoundOn != 1 || SoundBusy[n] != 0) return;
  SoundBusy[n] = 1;
  Plat.Audio().PlayWave(n, Waves[n]);
}

void TForm1::MMWomDone(int channel) {
  if (ValidSound(channel)) SoundBusy[channel] = 0;
}

void TForm1::SetVolume(int which) {
  if (which != 0 && which != 1) return;
  const uint32_t v = SliderToVolume(which == 0 ? WaveVolume : MidiVolume);
  const uint32_t both = v + v * 65536u;
  if (which == 0)
    Plat.Audio().SetWaveVolume(both);
  else
    Plat.Audio().SetMidiVolume(both);
}

void TForm1::GetSystemVolume(int which) {
  if (which != 0 && which != 1) return;
  uint32_t r = 0;
  AudioSystem& audio = Plat.Audio();
  if (!(which == 0 ? audio.GetWaveVolume(r) : audio.GetMidiVolume(r))) return;  // slider unchanged
  int32_t& slider = which == 0 ? WaveVolume : MidiVolume;
  const int32_t p = VolumeToSlider(r);
  if (p == slider) return;
  slider = p;
  SetVolume(which);
}

void TForm1::DrawVolume(int X, int Y, int Width, int Height, int Pos, TColor color) {
  if (!Surface) return;
  TCanvas& c = Surface->GetCanvas();
  c.Pen.Color = color;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Rectangle(X, Y, X + Width, Y + Height);
  c.Font.Color = 0x808080;
  c.TextOut(X + 15, Y - 1, "min");
  c.TextOut(X + Width - 15 - c.TextWidth("max"), Y - 1, "max");
  c.MoveTo(X + Pos, Y - 3);
  c.LineTo(X + Pos, Y + Height + 3);
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = color;
  c.Polygon({{X + Pos, Y},
             {X + Pos + 4, Y + Height / 2},
             {X + Pos, Y + Height},
             {X + Pos - 4, Y + Height / 2}});
  c.Brush.Style = TBrushStyle::bsClear;
}

void TForm1::FreeWaves() {
  if (!MixerOpen) return;
  for (int n = kSoundCount - 1; n >= 0; --n) Plat.Audio().FreeWave(Waves[n]);
  MixerOpen = false;  // the handles are gone: nothing may play them again
}

}  // namespace vortago

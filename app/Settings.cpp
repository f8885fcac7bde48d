// The settings kept in the store between runs: one string value whose characters 38 to 40 are
// the digits of music, sound effects and tile rotation, ended by "}", and the positions of the
// two volume sliders, which the system here forgets when the game ends.
#include <charconv>
#include <string_view>

#include "app/SettingsNames.h"
#include "app/Unit1.h"

namespace vortago {

namespace {

constexpr size_t kPrefixLength = 37;

// Written when nothing usable was stored; the game never reads these characters back.
constexpr std::string_view kDefaultPrefix = "{Vortago key presets: arrows, mouse; ";
static_assert(kDefaultPrefix.size() == kPrefixLength);

// The option stored at `index`: its character code minus '0'; a character beyond the end
// counts as '0'. Any value other than 1 means off and is written back as it was read.
int32_t OptionAt(const std::string& s, size_t index) {
  return index < s.size() ? int32_t(uint8_t(s[index])) - '0' : 0;
}

char OptionChar(int32_t v) { return char(uint8_t('0' + v)); }

constexpr int32_t kSliderMax = 160;
// The sliders by the SetVolume number: 0 the effects, 1 the music.
constexpr const char* kVolumeNames[] = {kWaveVolumeValue, kMidiVolumeValue};

// A stored slider position: decimal 0..160, nothing else.
bool ReadSlider(Platform& plat, const char* name, int32_t& pos) {
  std::string s;
  if (!plat.ReadSetting(kSettingsKey, kSettingsSubkey, name, s)) return false;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > kSliderMax) return false;
  pos = v;
  return true;
}

}  // namespace

void TForm1::ReadSettings() {
  SettingsOpen = true;
  std::string s;
  if (!Plat.ReadSetting(kSettingsKey, kSettingsSubkey, kSettingsValue, s)) s.clear();
  SettingsPrefix = s.substr(0, kPrefixLength);
  if (s.size() > kPrefixLength + 1) {
    MusicOn = OptionAt(s, kPrefixLength);
    SoundOn = OptionAt(s, kPrefixLength + 1);
    Game.SetRotateOn(OptionAt(s, kPrefixLength + 2));
  } else {
    MusicOn = SoundOn = 1;
    Game.SetRotateOn(1);
  }
  // A stored slider sets the system's volume, which the start-up then reads back unchanged.
  for (int which : {0, 1})
    if (ReadSlider(Plat, kVolumeNames[which], which == 0 ? WaveVolume : MidiVolume))
      SetVolume(which);
}

void TForm1::WriteSettings() {
  if (!SettingsOpen) return;  // start-up never got as far as reading them
  if (SettingsPrefix.size() < kPrefixLength) SettingsPrefix = std::string(kDefaultPrefix);
  std::string value = SettingsPrefix;
  value += OptionChar(MusicOn);
  value += OptionChar(SoundOn);
  value += OptionChar(Game.RotateOn);
  value += '}';
  // All three in one go: the store is rewritten once.
  Plat.WriteSettings(kSettingsKey, kSettingsSubkey,
                     {{kSettingsValue, value},
                      {kVolumeNames[0], std::to_string(WaveVolume)},
                      {kVolumeNames[1], std::to_string(MidiVolume)}});
}

}  // namespace vortago

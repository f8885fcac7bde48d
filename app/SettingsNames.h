// Where the settings are kept in the settings store: the three options in one string value, and
// beside it the two volume sliders' positions and the window's scale and fullscreen.
#pragma once

namespace vortago {

inline constexpr const char* kSettingsKey = "keyboard set";
inline constexpr const char* kSettingsSubkey = "presets";
inline constexpr const char* kSettingsValue = "Key flags";
inline constexpr const char* kWaveVolumeValue = "Wave volume";  // 0..160 in decimal
inline constexpr const char* kMidiVolumeValue = "MIDI volume";
// The window's whole-number scale (0 = the largest that fits) and fullscreen (1) or not (0).
inline constexpr const char* kScaleValue = "Scale";
inline constexpr const char* kFullscreenValue = "Fullscreen";

}  // namespace vortago

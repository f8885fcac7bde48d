// Where the three options are kept in the settings store: one string value under these names.
#pragma once

namespace vortago {

inline constexpr const char* kSettingsKey = "keyboard set";
inline constexpr const char* kSettingsSubkey = "presets";
inline constexpr const char* kSettingsValue = "Key flags";

}  // namespace vortago

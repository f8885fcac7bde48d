// The recorded game's platform: the real one, with the seed pinned and, in a replay, the screen,
// the options, the pointer and the music taken from the recording.
#include "app/ReplayPlatform.h"

namespace vortago {

// Stands between the game and the real platform: each call is either passed on or answered from
// the recording, and replay_, set only by the replay constructor, decides where the two modes
// differ. Window, timer and file calls go through in both modes, so a replay is shown in a real
// window. During a replay, SetPointer supplies what GetCursorPos reports, and EndMusic stops the
// pretended music behind Audio. The real platform and its audio are held by reference and must
// outlive this object.
ReplayPlatform::ReplayPlatform(Platform& real, uint64_t seed)
    : real_(real), seed_(seed), audio_(real.Audio(), true) {}

// The settings and music are copied, so the recording need not outlive the platform.
ReplayPlatform::ReplayPlatform(Platform& real, const Recording& r)
    : real_(real),
      seed_(r.seed),
      replay_(true),
      screenW_(r.screenWidth),
      screenH_(r.screenHeight),
      settings_(r.settings),
      music_(r.music),
      audio_(real.Audio(), r.hasMidi) {}

void ReplayPlatform::SetPointer(const InputEvent& pointer) { pointer_ = pointer; }
void ReplayPlatform::EndMusic() { audio_.End(); }

int ReplayPlatform::ScreenWidth() { return replay_ ? screenW_ : real_.ScreenWidth(); }
int ReplayPlatform::ScreenHeight() { return replay_ ? screenH_ : real_.ScreenHeight(); }
void ReplayPlatform::SetWindowBounds(int left, int top, int width, int height) {
  real_.SetWindowBounds(left, top, width, height);
}
void ReplayPlatform::SetWindowRegion(const std::vector<PlatformPoint>& polygon) {
  real_.SetWindowRegion(polygon);
}
PlatformPoint ReplayPlatform::WindowPosition() { return real_.WindowPosition(); }
void ReplayPlatform::Invalidate() { real_.Invalidate(); }
void ReplayPlatform::Minimize() { real_.Minimize(); }
void ReplayPlatform::Close() {
  // Set before the call is passed on, so Closing() is already true for anything that runs inside
  // it.
  closing_ = true;
  real_.Close();
}
void ReplayPlatform::SetCursor(CursorShape c) { real_.SetCursor(c); }
void ReplayPlatform::ShowTooltip(const std::string& text1251, int left, int top, int width,
                                 int height) {
  real_.ShowTooltip(text1251, left, top, width, height);
}
void ReplayPlatform::HideTooltip() { real_.HideTooltip(); }
void ReplayPlatform::MessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  real_.MessageBox(textUtf8, captionUtf8);
}
void ReplayPlatform::Present(const uint8_t* pixels, int pitch, int width, int height,
                             const uint32_t* palette) {
  real_.Present(pixels, pitch, width, height, palette);
}

// The pointer of a replay is where the recording put it, relative to wherever the window is.
bool ReplayPlatform::GetCursorPos(PlatformPoint& p) {
  if (!replay_) return real_.GetCursorPos(p);
  // The window's position is read afresh on each call, so the pointer follows a window that is
  // moved: with the window at 200, 100, a recorded 412, 560 becomes 612, 660.
  const PlatformPoint w = real_.WindowPosition();
  p = {w.X + pointer_.x, w.Y + pointer_.y};
  // A pointer event with code 0 reports failure, though p has been filled in.
  return pointer_.code != 0;
}

void ReplayPlatform::SetTimerEnabled(bool on) { real_.SetTimerEnabled(on); }
uint64_t ReplayPlatform::ClockSeed() { return seed_; }
AudioSystem& ReplayPlatform::Audio() { return replay_ ? audio_ : real_.Audio(); }

// The game only ever lists the music; a replay finds the pieces the recorded game found.
std::vector<std::string> ReplayPlatform::ListFiles(const std::string& dir, const std::string& ext) {
  if (!replay_) return real_.ListFiles(dir, ext);
  // The folder must match the recorded text exactly, and one that was not recorded lists as empty.
  // ext is not consulted, as the files were already chosen when the recording was made.
  for (const Recording::MusicFolder& m : music_)
    if (m.dir == dir) return m.files;
  return {};
}

FileStatus ReplayPlatform::ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                                    FileFailure& failure) {
  return real_.ReadFile(path, maxBytes, data, failure);
}
bool ReplayPlatform::ReplaceFile(const std::string& path, const std::string& temp,
                                 const std::string& data, FileFailure& failure) {
  return real_.ReplaceFile(path, temp, data, failure);
}
bool ReplayPlatform::CreateNewFile(const std::string& path, const std::string& data,
                                   FileFailure& failure) {
  return real_.CreateNewFile(path, data, failure);
}

bool ReplayPlatform::ReadSetting(const std::string& key, const std::string& subkey,
                                 const std::string& name, std::string& value) {
  if (!replay_) return real_.ReadSetting(key, subkey, name, value);
  // Only the value's name is compared, because a recording keeps no key or subkey. A name it lacks
  // reads as not stored, and value is left alone.
  for (const auto& [stored, v] : settings_)
    if (stored == name) {
      value = v;
      return true;
    }
  return false;
}

void ReplayPlatform::WriteSettings(const std::string& key, const std::string& subkey,
                                   const std::vector<SettingValue>& values) {
  // Dropped in a replay, so the player's own options stay as they were, and a later ReadSetting
  // still gives the recorded value.
  if (!replay_) real_.WriteSettings(key, subkey, values);
}

void ReplayPlatform::Run(PlatformEvents& events) { real_.Run(events); }

}  // namespace vortago

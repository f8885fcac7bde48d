// The headless platform: a fixed screen, scripted mouse and clock, and a record of every call.
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "platform/FileList.h"

namespace vortago {

// Stands in for a window, screen, clock and settings store with plain fields that a test sets and
// reads directly. Nothing happens by itself: RunTicks drives the game's events, and the game's
// calls back into this class change the state that the next tick looks at. Many calls also leave a
// line in `calls`, while frequent ones such as Invalidate and Present only count and keep the
// latest state. File calls go to the shared file helpers, with scripted faults passed in as a
// hook.
HeadlessPlatform::HeadlessPlatform(int w, int h) : screenWidth(w), screenHeight(h) {}

void HeadlessPlatform::RunTicks(PlatformEvents& events, int ticks) {
  // `closed` is tested between ticks, so a Close made inside OnTimer still lets that tick paint if
  // the window was invalidated.
  for (int i = 0; i < ticks && !closed; ++i) {
    clockMs += 50;
    if (timerEnabled) events.OnTimer();
    if (invalidated) {
      // Cleared before OnPaint so that an Invalidate made while painting survives and brings
      // another paint on the next tick. Several Invalidates before a tick give a single paint.
      invalidated = false;
      events.OnPaint();
    }
  }
}

int HeadlessPlatform::ScreenWidth() { return screenWidth; }
int HeadlessPlatform::ScreenHeight() { return screenHeight; }

void HeadlessPlatform::SetWindowBounds(int left, int top, int width, int height) {
  bounds = {left, top, width, height};
  calls.push_back("SetWindowBounds " + std::to_string(left) + " " + std::to_string(top) + " " +
                  std::to_string(width) + " " + std::to_string(height));
}

void HeadlessPlatform::SetWindowRegion(const std::vector<PlatformPoint>& polygon) {
  region = polygon;
  ++regionSets;
  calls.push_back("SetWindowRegion " + std::to_string(polygon.size()));
}

PlatformPoint HeadlessPlatform::WindowPosition() { return {bounds.left, bounds.top}; }

void HeadlessPlatform::Invalidate() {
  ++invalidates;
  invalidated = true;
}

void HeadlessPlatform::Minimize() {
  minimized = true;
  calls.push_back("Minimize");
}

void HeadlessPlatform::Close() {
  closed = true;
  calls.push_back("Close");
}

void HeadlessPlatform::SetCursor(CursorShape c) { cursor = c; }

void HeadlessPlatform::ShowTooltip(const std::string& text1251, int left, int top, int width,
                                   int height) {
  tooltipVisible = true;
  tooltip = {text1251, left, top, width, height};
  calls.push_back("ShowTooltip");
}

void HeadlessPlatform::HideTooltip() {
  tooltipVisible = false;
  calls.push_back("HideTooltip");
}

void HeadlessPlatform::MessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  messages.push_back({textUtf8, captionUtf8});
  calls.push_back("MessageBox " + textUtf8);
}

void HeadlessPlatform::Present(const uint8_t* pixels, int pitch, int width, int height,
                               const uint32_t* pal) {
  ++presents;
  frameWidth = width;
  frameHeight = height;
  frame.resize(size_t(width) * std::max(height, 0));
  // Rows are copied one by one because `pitch` may be larger than `width`, while `frame` is
  // packed. With pitch 804 and width 800, row 2 is read from offset 1608 and stored at 1600.
  for (int y = 0; y < height; ++y)
    std::copy(pixels + size_t(y) * pitch, pixels + size_t(y) * pitch + width,
              frame.begin() + size_t(y) * width);
  // The palette is copied whole, so `pal` must point to 256 entries.
  palette.assign(pal, pal + 256);
}

bool HeadlessPlatform::GetCursorPos(PlatformPoint& p) {
  // The position is handed over even when the answer is false; callers must go by the result.
  p = mouse;
  return mouseReadable;
}

void HeadlessPlatform::SetTimerEnabled(bool on) {
  timerEnabled = on;
  calls.push_back(on ? "TimerOn" : "TimerOff");
}
uint64_t HeadlessPlatform::ClockSeed() { return seed; }
AudioSystem& HeadlessPlatform::Audio() { return audio; }

std::vector<std::string> HeadlessPlatform::ListFiles(const std::string& dir,
                                                     const std::string& ext) {
  return ListFilesWithExtension(dir, ext);
}

FileFaultHook HeadlessPlatform::FaultHook() const {
  // The hook holds `this` and searches fileFaults at each step, so it must not outlive the
  // platform.
  return [this](FileStep step, const std::string& path) {
    // With no slash, find_last_of gives npos and adding 1 wraps to 0, which keeps the whole path;
    // "saves/kelvo.sav" becomes "kelvo.sav".
    const std::string bare = path.substr(path.find_last_of('/') + 1);
    for (const FileFault& f : fileFaults)
      if (f.step == step && (f.name.empty() || f.name == bare)) return f.error;
    return 0;
  };
}

FileStatus HeadlessPlatform::ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                                      FileFailure& failure) {
  return ReadWholeFile(path, maxBytes, data, failure, FaultHook());
}

bool HeadlessPlatform::ReplaceFile(const std::string& path, const std::string& temp,
                                   const std::string& data, FileFailure& failure) {
  // Logged before the attempt, so a replacement that fails still shows in `calls`.
  calls.push_back("ReplaceFile " + path);
  return ReplaceWholeFile(path, temp, data, failure, FaultHook());
}

bool HeadlessPlatform::CreateNewFile(const std::string& path, const std::string& data,
                                     FileFailure& failure) {
  calls.push_back("CreateNewFile " + path);
  return CreateWholeFile(path, data, failure, FaultHook());
}

bool HeadlessPlatform::ReadSetting(const std::string& key, const std::string& subkey,
                                   const std::string& name, std::string& value) {
  auto it = settings.find(key + "\\" + subkey + "\\" + name);
  // A missing setting leaves `value` untouched.
  if (it == settings.end()) return false;
  value = it->second;
  return true;
}

// One call line for each write of the store, naming what it held: "WriteSettings a=1 b=2".
void HeadlessPlatform::WriteSettings(const std::string& key, const std::string& subkey,
                                     const std::vector<SettingValue>& values) {
  std::string call = "WriteSettings";
  // Values are merged into the store: names not listed here keep what they had, and an existing
  // name is overwritten.
  for (const SettingValue& v : values) {
    settings[key + "\\" + subkey + "\\" + v.name] = v.value;
    call += " " + v.name + "=" + v.value;
  }
  calls.push_back(call);
}

void HeadlessPlatform::Run(PlatformEvents&) {}

}  // namespace vortago

// The headless platform: a fixed screen, a scripted mouse and clock, and a record of every call
// the game made, for tests and tools/vortago-sim.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessAudio.h"

namespace vortago {

class HeadlessPlatform : public Platform {
 public:
  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };
  struct Message {
    std::string text, caption;  // UTF-8
  };
  // A file step that fails with `error` (an errno value) whenever it acts on a file of that bare
  // name (empty: any file), e.g. {FileStep::Open, "kelvo.sav", EACCES}.
  struct FileFault {
    FileStep step;
    std::string name;
    int error;
  };
  struct Tooltip {
    std::string text1251;
    int left = 0, top = 0, width = 0, height = 0;
  };

  explicit HeadlessPlatform(int screenWidth = 1024, int screenHeight = 768);

  // ---- script ----
  int screenWidth;
  int screenHeight;
  PlatformPoint mouse{-1000, -1000};  // global cursor position
  bool mouseReadable = true;
  uint64_t clockMs = 0;
  uint64_t seed = 12345;              // what ClockSeed answers
  std::vector<FileFault> fileFaults;  // real files, but these steps fail

  // ---- record ----
  std::vector<std::string>
      calls;      // one line per platform call, e.g. "SetWindowBounds 112 80 800 608"
  Bounds bounds;  // the window's current bounds
  std::vector<PlatformPoint> region;
  int regionSets = 0;
  int invalidates = 0;
  int presents = 0;
  bool minimized = false;
  bool closed = false;
  bool timerEnabled = false;
  CursorShape cursor = CursorShape::Arrow;
  bool tooltipVisible = false;
  Tooltip tooltip;
  std::vector<Message> messages;
  std::vector<uint8_t> frame;     // the last presented picture, width * height indices
  std::vector<uint32_t> palette;  // its palette, 256 entries 0x00BBGGRR
  int frameWidth = 0, frameHeight = 0;
  std::map<std::string, std::string> settings;  // "key\\subkey\\name" -> value
  HeadlessAudio audio;
  Catalogue catalogue;  // Russian until a test chooses another language

  // Puts the global cursor at window point (x, y) of the window's current bounds.
  void MoveMouseInWindow(int x, int y) { mouse = {bounds.left + x, bounds.top + y}; }

  // Runs `ticks` timer ticks: the clock moves 50 ms, OnTimer runs while the timer is enabled,
  // then OnPaint when the window was invalidated. Stops early when the window was closed.
  void RunTicks(PlatformEvents& events, int ticks);

  int ScreenWidth() override;
  int ScreenHeight() override;
  void SetWindowBounds(int left, int top, int width, int height) override;
  void SetWindowRegion(const std::vector<PlatformPoint>& polygon) override;
  PlatformPoint WindowPosition() override;
  void Invalidate() override;
  void Minimize() override;
  void Close() override;
  void SetCursor(CursorShape c) override;
  void ShowTooltip(const std::string& text1251, int left, int top, int width, int height) override;
  void HideTooltip() override;
  void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) override;
  void Present(const uint8_t* pixels, int pitch, int width, int height,
               const uint32_t* palette) override;
  bool GetCursorPos(PlatformPoint& p) override;
  void SetTimerEnabled(bool on) override;
  uint64_t ClockSeed() override;
  AudioSystem& Audio() override;
  std::vector<std::string> ListFiles(const std::string& dir, const std::string& ext) override;
  FileStatus ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                      FileFailure& failure) override;
  bool ReplaceFile(const std::string& path, const std::string& temp, const std::string& data,
                   FileFailure& failure) override;
  bool CreateNewFile(const std::string& path, const std::string& data,
                     FileFailure& failure) override;
  bool ReadSetting(const std::string& key, const std::string& subkey, const std::string& name,
                   std::string& value) override;
  void WriteSettings(const std::string& key, const std::string& subkey,
                     const std::vector<SettingValue>& values) override;
  std::string Translate(const std::string& textUtf8) override { return catalogue.Get(textUtf8); }
  void Run(PlatformEvents& events) override;  // returns at once; drive it with RunTicks

 private:
  bool invalidated = false;
  FileFaultHook FaultHook() const;  // the file steps fail as fileFaults say
};

}  // namespace vortago

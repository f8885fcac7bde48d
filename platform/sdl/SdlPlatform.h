// The platform on SDL2: a borderless shaped window, the 50 ms timer loop, keys and mouse, the
// present path, cursors, the tooltip, message boxes, files and the settings store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/IniStore.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPresent.h"
#include "platform/sdl/SdlTooltip.h"

namespace vortago {

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  // Starts SDL video and makes the main window (hidden until Run) with its caption; false and a
  // message when there is no display.
  bool Init(const std::string& caption, std::string& error);
  // Shows the window where the game put it (Run does this before its loop).
  void Show();
  // What the command line asked for, over the settings file: scale 1..8, 0 automatic, -1 not
  // given; fullscreen 1 or 0, -1 not given. Before the game sizes its window.
  void SetDisplayChoice(int scale, int fullscreen);
  // F11 and Alt+Enter: fullscreen at the largest whole scale that fits, or back to the window.
  void ToggleFullscreen();
  int Scale() const { return scale; }
  bool Fullscreen() const { return fullscreen; }
  // The main window (the present benchmark reads back what it shows).
  SDL_Window* Window() const { return window; }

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
  void Run(PlatformEvents& events) override;

  // Asked on every tick whether another copy wants this window brought to the front.
  void SetFrontRequests(std::function<bool()> requested) { frontRequested = std::move(requested); }

  Catalogue catalogue;  // the language the player chose, set before the window's texts are made

  // Drag rule of the window (called by SDL's hit test while events are pumped).
  bool IsCaptionAt(int x, int y);

 private:
  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };

  bool CreateMainWindow(const std::string& caption, std::string& error);
  // Scale, size, place and picture origin of the window from the game's 1x bounds and the mode.
  void Relayout();
  // The game's outline at the window's scale, or the whole window in fullscreen.
  void ApplyShape();
  void ReadDisplaySettings();
  void WriteDisplaySettings();
  // Between the two, written settings are kept and then stored in one rewrite of the file.
  void HoldSettings();
  void ReleaseSettings();
  void UpdateHandCursor();
  // Where the game's picture has its top-left corner on the screen.
  PlatformPoint PictureOrigin() const;
  // A point in the window's pixels to the game's 1x window pixels.
  PlatformPoint ToGamePoint(int x, int y) const;
  void Dispatch(PlatformEvents& events, const SDL_Event& e);
  void OnWindowEvent(const SDL_Event& e);
  void OnMouseButton(PlatformEvents& events, const SDL_Event& e);
  void PaintIfInvalid(PlatformEvents& events);
  void CheckFocusLoss(PlatformEvents& events);
  void BringToFront();
  void GiveFocusBack();
  uint32_t MainWindowId() const;

  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Cursor* arrowCursor = nullptr;
  SDL_Cursor* handCursor = nullptr;
  CursorShape cursorShown = CursorShape::Arrow;

  bool shaped = false;                     // made with SDL_CreateShapedWindow
  bool shapeValid = false;                 // the shape on the window fits its current size
  Bounds bounds;                           // the window on the screen, in screen pixels
  Bounds game;                             // what the game asked for, in its own 1x pixels
  std::vector<PlatformPoint> gamePolygon;  // the game's outline at 1x; empty: the whole window

  int scaleChoice = 0;   // 1..8, or 0: the largest that fits the usable area
  int scaleSetting = 0;  // the settings file's choice, written back at the end
  int scale = 1;         // the window's scale now
  int cursorScale = 0;   // the scale the hand cursor was made for
  bool fullscreen = false;
  bool fullscreenSetting = false;
  bool holdingSettings = false;
  std::vector<IniEntry> heldSettings;  // written while held, in order
  PlatformPoint origin;  // the picture's top-left in the window (fullscreen centres it)

  SdlPresenter presenter;

  bool timerOn = false;
  bool invalidated = false;
  bool closeRequested = false;
  bool focusLossPending = false;  // the main window lost the keyboard at focusLostAt
  uint64_t focusLostAt = 0;
  PlatformEvents* running = nullptr;  // the game while Run is active
  std::function<bool()> frontRequested;

  SdlTooltip tooltip;
  SdlAudio audio;
};

}  // namespace vortago

// The SDL2 platform's window: the shaped borderless window, its bounds and shape, the present
// path, cursors, the tooltip and message boxes.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>

#include "platform/sdl/PaletteConvert.h"
#include "platform/sdl/Scaling.h"
#include "platform/sdl/SdlCursor.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/WindowIcon.h"

namespace vortago {
namespace {

// The size the window has before the game first sizes it.
constexpr int kFirstWidth = 800;
constexpr int kFirstHeight = 610;

SDL_HitTestResult HitTest(SDL_Window*, const SDL_Point* area, void* data) {
  auto* platform = static_cast<SdlPlatform*>(data);
  return platform->IsCaptionAt(area->x, area->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

// The desktop mode of the display the window is on (the first display before there is a window).
bool DesktopMode(SDL_Window* window, SDL_DisplayMode& mode) {
  const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  return SDL_GetDesktopDisplayMode(display, &mode) == 0;
}

// The game's icon on its window (the task bar and the window switcher show it).
void SetGameIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(kWindowIconPixels), kWindowIconSide, kWindowIconSide, 32,
      kWindowIconSide * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool SamePoints(const std::vector<PlatformPoint>& a, const std::vector<PlatformPoint>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& p, auto& q) {
           return p.X == q.X && p.Y == q.Y;
         });
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  audio.Shutdown();
  tooltip.Destroy();
  if (window) SDL_DestroyWindow(window);
  if (handCursor) SDL_FreeCursor(handCursor);
  if (arrowCursor) SDL_FreeCursor(arrowCursor);
  if (videoStarted) SDL_Quit();
}

bool SdlPlatform::Init(const std::string& caption, std::string& error) {
  // Without this SDL recreates the X window for its framebuffer and the shape is lost; with it
  // the window surface is the X window's own shared-memory image.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that comes with the keyboard focus counts, as every other click does. SDL would drop
  // it, and without a window manager every tooltip that shows moves the focus away and back.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Audio is opened later by the sound system, so a missing sound card cannot stop the game.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoStarted = true;
  std::string reason;
  if (!OnRealDisplay(reason)) {
    error = "cannot open display: " + reason;
    return false;
  }
  if (!CreateMainWindow(caption, error)) return false;
  SDL_StopTextInput();
  arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  ReadDisplaySettings();
  UpdateHandCursor();
  return true;
}

bool SdlPlatform::CreateMainWindow(const std::string& caption, std::string& error) {
  const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  bounds = {(ScreenWidth() - kFirstWidth) / 2, (ScreenHeight() - kFirstHeight) / 2, kFirstWidth,
            kFirstHeight};
  window = SDL_CreateShapedWindow(caption.c_str(), 0, 0, kFirstWidth, kFirstHeight, flags);
  shaped = window != nullptr;
  if (!window)  // no shaping here (Wayland, some X servers): a plain rectangular window
    window = SDL_CreateWindow(caption.c_str(), bounds.left, bounds.top, kFirstWidth, kFirstHeight,
                              flags);
  if (!window) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowHitTest(window, HitTest, this);
  SetGameIcon(window);
  return true;
}

uint32_t SdlPlatform::MainWindowId() const { return window ? SDL_GetWindowID(window) : 0; }

int SdlPlatform::ScreenWidth() {
  SDL_DisplayMode mode;
  return DesktopMode(window, mode) ? mode.w : kFirstWidth;
}

int SdlPlatform::ScreenHeight() {
  SDL_DisplayMode mode;
  return DesktopMode(window, mode) ? mode.h : kFirstHeight;
}

void SdlPlatform::SetWindowBounds(int left, int top, int width, int height) {
  game = {left, top, std::max(width, 1), std::max(height, 1)};
  Relayout();
}

void SdlPlatform::SetWindowRegion(const std::vector<PlatformPoint>& polygon) {
  const bool same = SamePoints(polygon, gamePolygon);
  gamePolygon = polygon;
  if (!window || !shaped) return;
  // A reshape costs milliseconds and the X server's work: only a new outline or size needs one.
  if (!shapeValid || !same) ApplyShape();
  // Placed explicitly: SDL itself would not place a window at x = 0 or y = 0.
  SDL_SetWindowPosition(window, bounds.left, bounds.top);
}

PlatformPoint SdlPlatform::WindowPosition() { return PictureOrigin(); }

void SdlPlatform::Invalidate() { invalidated = true; }

void SdlPlatform::Minimize() {
  if (window) SDL_MinimizeWindow(window);
}

void SdlPlatform::Close() { closeRequested = true; }

void SdlPlatform::SetCursor(CursorShape c) {
  if (c == cursorShown) return;
  SDL_Cursor* cursor = c == CursorShape::Hand ? handCursor : arrowCursor;
  if (!cursor) return;
  SDL_SetCursor(cursor);
  cursorShown = c;
}

// Without a window manager the tooltip window takes the keyboard focus: it goes back to the
// main window after every show and hide.
void SdlPlatform::ShowTooltip(const std::string& text1251, int left, int top, int width,
                              int height) {
  const PlatformPoint at = PictureOrigin();
  if (tooltip.Show(text1251, ToScreen(left, at.X, scale), ToScreen(top, at.Y, scale), width, height,
                   scale))
    GiveFocusBack();
}

void SdlPlatform::HideTooltip() {
  if (!tooltip.Visible()) return;
  tooltip.Hide();
  GiveFocusBack();
  invalidated = true;
}

void SdlPlatform::GiveFocusBack() {
  if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) SDL_SetWindowInputFocus(window);
}

void SdlPlatform::MessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  ShowMessageBox(textUtf8, captionUtf8, window, videoStarted);
}

void SdlPlatform::Present(const uint8_t* pixels, int pitch, int width, int height,
                          const uint32_t* pal) {
  presenter.Present(window, pixels, pitch, width, height, pal);
}

bool SdlPlatform::GetCursorPos(PlatformPoint& p) {
  if (!videoStarted) return false;
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  const PlatformPoint at = PictureOrigin();
  p = {ToGame(x, at.X, scale), ToGame(y, at.Y, scale)};
  return true;
}

AudioSystem& SdlPlatform::Audio() { return audio; }

// The game's rim rule in its own pixels; a fullscreen window is never dragged.
bool SdlPlatform::IsCaptionAt(int x, int y) {
  if (!running || fullscreen) return false;
  const PlatformPoint p = ToGamePoint(x, y);
  return running->IsCaption(p.X, p.Y);
}

}  // namespace vortago

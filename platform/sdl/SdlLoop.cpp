// The SDL2 platform's message loop: the 50 ms timer on a fixed deadline, keys, mouse buttons,
// double clicks, repaints and the ends of sounds, all on the one main thread.
#include <SDL.h>

#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {
namespace {

constexpr uint64_t kTickMs = 50;
// Behind by more than this (the machine slept, a debugger stopped us): start counting afresh
// instead of running the missed ticks in a burst.
constexpr uint64_t kMaxLagMs = 1000;
// The tooltip takes the keyboard for a moment when it shows (no window manager gives it back):
// a loss counts only when the keyboard is still elsewhere this long after.
constexpr uint64_t kFocusGraceMs = 150;

bool IsFullscreenKey(SDL_Scancode key, uint16_t mod) {
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  return key == SDL_SCANCODE_F11 || (enter && (mod & KMOD_ALT));
}

bool ToButton(uint8_t sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      button = MouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      button = MouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      button = MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

}  // namespace

void SdlPlatform::SetTimerEnabled(bool on) { timerOn = on; }

void SdlPlatform::Show() {
  if (!window) return;
  if (shaped && !shapeValid) ApplyShape();  // never given a shape: the whole rectangle
  SDL_ShowWindow(window);
  SDL_SetWindowPosition(window, bounds.left, bounds.top);
}

void SdlPlatform::Run(PlatformEvents& events) {
  running = &events;
  Show();
  uint64_t next = SDL_GetTicks64() + kTickMs;
  while (!closeRequested) {
    const uint64_t now = SDL_GetTicks64();
    if (now >= next) {
      next = now - next > kMaxLagMs ? now + kTickMs : next + kTickMs;
      CheckFocusLoss(events);
      if (frontRequested && frontRequested()) BringToFront();
      if (timerOn) events.OnTimer();
      PaintIfInvalid(events);
      continue;
    }
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, int(next - now))) continue;
    Dispatch(events, e);
    while (!closeRequested && SDL_PollEvent(&e)) Dispatch(events, e);
    if (!closeRequested) PaintIfInvalid(events);
  }
  // What the game stores as it closes and the display's choices reach the file in one rewrite.
  HoldSettings();
  events.OnClose();
  WriteDisplaySettings();
  ReleaseSettings();
  running = nullptr;
  tooltip.Hide();
  if (window) SDL_HideWindow(window);
}

void SdlPlatform::CheckFocusLoss(PlatformEvents& events) {
  if (!focusLossPending || SDL_GetTicks64() - focusLostAt < kFocusGraceMs) return;
  focusLossPending = false;
  SDL_Window* focus = SDL_GetKeyboardFocus();
  const uint32_t id = focus ? SDL_GetWindowID(focus) : 0;
  if (id == 0 || (id != MainWindowId() && !tooltip.Owns(id))) events.OnDeactivate();
}

// A minimised window is restored first (a paused game stays paused); then it is raised and given
// the keyboard.
void SdlPlatform::BringToFront() {
  if (!window) return;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

void SdlPlatform::PaintIfInvalid(PlatformEvents& events) {
  if (!invalidated) return;
  invalidated = false;
  events.OnPaint();
}

void SdlPlatform::Dispatch(PlatformEvents& events, const SDL_Event& e) {
  const uint32_t soundDone = SdlAudio::FinishedEventType();
  if (soundDone != 0 && e.type == soundDone) {
    events.OnSoundDone(e.user.code);
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
      closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(e);
      break;
    case SDL_KEYDOWN: {
      // Keys count whatever window they were sent to (the tooltip may hold the focus), and a
      // held key repeats as new presses.
      // F11 and Alt+Enter belong to the window: they reach the game as nothing at all.
      if (IsFullscreenKey(e.key.keysym.scancode, e.key.keysym.mod)) {
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      const int vk = KeyToVirtualKey(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod);
      if (vk != 0) events.OnKeyDown(vk, ModifiersToShift(e.key.keysym.mod));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(events, e);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.windowID == MainWindowId() && e.wheel.y != 0)
        events.OnMouseWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    default:
      break;
  }
}

void SdlPlatform::OnWindowEvent(const SDL_Event& e) {
  if (tooltip.Owns(e.window.windowID)) {
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) tooltip.Redraw();
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focusLossPending = false;  // our own tooltip has it
      GiveFocusBack();
    }
    return;
  }
  if (e.window.windowID != MainWindowId()) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // What the window showed may be gone: everything is drawn and sent again.
      presenter.Forget();
      invalidated = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLossPending = true;
      focusLostAt = SDL_GetTicks64();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLossPending = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (running) running->OnDeactivate();
      break;
    case SDL_WINDOWEVENT_MOVED:
      // A shaped window waiting for its shape is parked off-screen: not where the game put it.
      if (!shaped || shapeValid) {
        bounds.left = e.window.data1;
        bounds.top = e.window.data2;
      }
      break;
    default:
      break;
  }
}

// A second click (SDL counts them) is a double click, reported after its button-down.
void SdlPlatform::OnMouseButton(PlatformEvents& events, const SDL_Event& e) {
  if (e.button.windowID != MainWindowId()) return;
  MouseButton button;
  if (!ToButton(e.button.button, button)) return;
  const unsigned shift = ModifiersToShift(uint16_t(SDL_GetModState()));
  const PlatformPoint p = ToGamePoint(e.button.x, e.button.y);
  if (e.type == SDL_MOUSEBUTTONUP) {
    events.OnMouseUp(button, shift, p.X, p.Y);
    return;
  }
  events.OnMouseDown(button, shift, p.X, p.Y);
  if (button == MouseButton::Left && e.button.clicks >= 2 && e.button.clicks % 2 == 0)
    events.OnDblClick();
}

}  // namespace vortago

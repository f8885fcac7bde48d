// The SDL2 platform's whole-number scaling and fullscreen: the game keeps its 1x window and
// picture, and this file turns them into the screen's pixels and back.
#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "app/SettingsNames.h"
#include "platform/ShapeMask.h"
#include "platform/sdl/Scaling.h"
#include "platform/sdl/SdlCursor.h"
#include "platform/sdl/SdlPlatform.h"

namespace vortago {
namespace {

// Presents sent whole after the window changed size, place or shape: about a second.
constexpr int kSettlePresents = 20;

int DisplayOf(SDL_Window* window) {
  return window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
}

// A stored number in [low, high], or `fallback`.
int StoredNumber(Platform& plat, const char* name, int low, int high, int fallback) {
  std::string s;
  if (!plat.ReadSetting(kSettingsKey, kSettingsSubkey, name, s)) return fallback;
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < low || v > high) return fallback;
  return v;
}

// A mask as an ARGB surface: opaque inside, transparent outside.
SDL_Surface* MaskSurface(const std::vector<uint8_t>& mask, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x)
      row[x] = mask[size_t(y) * size_t(width) + size_t(x)] ? 0xFFFFFFFFu : 0u;
  }
  return surface;
}

}  // namespace

void SdlPlatform::ReadDisplaySettings() {
  scaleSetting = StoredNumber(*this, kScaleValue, 0, kMaxScale, 0);
  fullscreenSetting = StoredNumber(*this, kFullscreenValue, 0, 1, 0) == 1;
  scaleChoice = scaleSetting;
  fullscreen = fullscreenSetting;
}

void SdlPlatform::WriteDisplaySettings() {
  WriteSettings(kSettingsKey, kSettingsSubkey,
                {{kScaleValue, std::to_string(scaleSetting)},
                 {kFullscreenValue, fullscreenSetting ? "1" : "0"}});
}

void SdlPlatform::SetDisplayChoice(int scaleAsked, int fullscreenAsked) {
  if (scaleAsked >= 0) scaleChoice = std::min(scaleAsked, kMaxScale);
  if (fullscreenAsked >= 0) fullscreen = fullscreenAsked == 1;
  if (game.width > 0) Relayout();
}

void SdlPlatform::ToggleFullscreen() {
  fullscreen = !fullscreen;
  fullscreenSetting = fullscreen;
  if (game.width <= 0) return;
  Relayout();
  if (shaped) ApplyShape();
  if (window) SDL_SetWindowPosition(window, bounds.left, bounds.top);
  if (window && fullscreen) SDL_RaiseWindow(window);
  WriteDisplaySettings();
}

// At 1x the window is exactly where and how big the game asked. Scaled, it is n times larger and
// centred the same way; fullscreen, it covers the display and the picture sits in its middle.
// Size first: a shaped window is parked off-screen by a new size until its next shape, so it is
// placed only once the shape fits (SetWindowRegion or the caller follows).
void SdlPlatform::Relayout() {
  SDL_Rect area{0, 0, ScreenWidth(), ScreenHeight()};
  if (fullscreen) {
    SDL_GetDisplayBounds(DisplayOf(window), &area);
    scale = FitScale(game.width, game.height, area.w, area.h);
    bounds = {area.x, area.y, area.w, area.h};
    origin = {std::max((area.w - game.width * scale) / 2, 0),
              std::max((area.h - game.height * scale) / 2, 0)};
  } else {
    SDL_Rect usable = area;
    SDL_GetDisplayUsableBounds(DisplayOf(window), &usable);
    scale = scaleChoice > 0 ? scaleChoice : FitScale(game.width, game.height, usable.w, usable.h);
    const PlatformPoint at =
        scale == 1 ? PlatformPoint{game.left, game.top}
                   : ScaledWindowPlace(area.w, area.h, game.width, game.height, scale);
    bounds = {at.X, at.Y, game.width * scale, game.height * scale};
    origin = {0, 0};
  }
  presenter.SetScale(scale);
  presenter.SetOrigin(origin.X, origin.Y);
  UpdateHandCursor();
  if (!window) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w != bounds.width || h != bounds.height) {
    SDL_SetWindowSize(window, bounds.width, bounds.height);
    shapeValid = false;
    presenter.Forget(kSettlePresents);
  }
  if (!shaped || shapeValid) SDL_SetWindowPosition(window, bounds.left, bounds.top);
}

// The 1x outline's mask, every pixel grown to an n x n block. Fullscreen, or while the window
// does not yet have the game's size, the whole rectangle.
void SdlPlatform::ApplyShape() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  std::vector<uint8_t> mask(size_t(w) * size_t(h), 1);
  if (!fullscreen && game.width * scale == w && game.height * scale == h) {
    mask = WindowShapeMask(gamePolygon, game.width, game.height);
    if (scale > 1) mask = ScaleMask(mask, game.width, game.height, scale);
  }
  SDL_Surface* surface = MaskSurface(mask, w, h);
  if (!surface) return;
  SDL_WindowShapeMode mode;
  mode.mode = ShapeModeBinarizeAlpha;
  mode.parameters.binarizationCutoff = 128;
  if (SDL_SetWindowShape(window, surface, &mode) == 0) {
    shapeValid = true;
    presenter.Forget(kSettlePresents);
  }
  SDL_FreeSurface(surface);
}

// The hand is drawn n times larger, as the rest of the window.
void SdlPlatform::UpdateHandCursor() {
  if (cursorScale == scale && handCursor) return;
  SDL_Cursor* old = handCursor;
  handCursor = CreateHandCursor(scale);
  cursorScale = scale;
  if (cursorShown == CursorShape::Hand && handCursor) SDL_SetCursor(handCursor);
  if (old) SDL_FreeCursor(old);
}

PlatformPoint SdlPlatform::PictureOrigin() const {
  return {bounds.left + origin.X, bounds.top + origin.Y};
}

PlatformPoint SdlPlatform::ToGamePoint(int x, int y) const {
  return {FloorDiv(x - origin.X, scale), FloorDiv(y - origin.Y, scale)};
}

}  // namespace vortago

// The tooltip window: made once, moved, sized and redrawn for every text, hidden in between.
#include "platform/sdl/SdlTooltip.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "graphics/Bitmap.h"
#include "platform/sdl/PaletteConvert.h"
#include "platform/sdl/Scaling.h"

namespace vortago {
namespace {

// Draws a text into an 8-bit bitmap, turns it into ARGB pixels and presents them in a small SDL
// window. Show creates the window on first use, places it and passes on to Render, which refills
// the texture and ends in Redraw. Hide keeps the window and texture for the next Show, while
// Destroy drops them.
constexpr TColor kTooltipBack = RGB(255, 255, 225);
constexpr TColor kTooltipInk = clBlack;
constexpr int kTooltipFontSize = 8;
constexpr int kTextLeft = 5;

// A ramp from the ink (index 0) to the background (index 255), so smoothed letters find
// their in-between shades.
TPaletteHandle TooltipPalette() {
  auto palette = std::make_shared<TPalette>();
  for (int i = 0; i < 256; ++i) {
    // Index 128 gives 255 * 128 / 255 = 128 for red and green and 225 * 128 / 255 = 112 for blue,
    // rounded down.
    auto mix = [i](int ink, int back) { return uint8_t(ink + (back - ink) * i / 255); };
    palette->Entries[i] = {mix(0, 255), mix(0, 255), mix(0, 225), 0};
  }
  return palette;
}

}  // namespace

std::vector<uint32_t> DrawTooltipPicture(const std::string& text1251, int width, int height) {
  TBitmap bitmap;
  bitmap.SetPalette(TooltipPalette());
  bitmap.SetPixelFormat(pf8bit);
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = kTooltipBack;
  canvas.FillRect({0, 0, width, height});
  canvas.Pen.Color = kTooltipInk;
  // With a clear brush the border and the letters go over the background already filled.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(0, 0, width, height);
  canvas.Font.Size = kTooltipFontSize;
  canvas.Font.Bold = false;
  canvas.Font.Color = kTooltipInk;
  canvas.TextOut(kTextLeft, (height - canvas.TextHeight(text1251)) / 2, text1251);

  uint32_t colors[256], argbTable[256];
  for (int i = 0; i < 256; ++i) colors[i] = bitmap.IndexColor(uint8_t(i));
  MakeArgbTable(colors, argbTable);
  std::vector<uint32_t> out(size_t(width) * size_t(height));
  ConvertIndexedToArgb(bitmap.Bits(), bitmap.Pitch(), width, height, argbTable, out.data());
  return out;
}

SdlTooltip::~SdlTooltip() { Destroy(); }

// The texture goes before its renderer and the renderer before its window. Nulling the pointers
// lets the destructor run this again after an explicit call.
void SdlTooltip::Destroy() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  textureWidth = textureHeight = 0;
  visible = false;
}

// Leaves both window and renderer or neither, so Show need only test the window.
bool SdlTooltip::Create(int left, int top, int width, int height) {
  window = SDL_CreateWindow(
      "", left, top, width, height,
      SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
  if (!window) return false;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  return true;
}

bool SdlTooltip::Show(const std::string& text1251, int left, int top, int width, int height,
                      int scale) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  scale = std::max(scale, 1);
  if (!window && !Create(left, top, width * scale, height * scale)) return false;
  SDL_SetWindowSize(window, width * scale, height * scale);
  SDL_SetWindowPosition(window, left, top);
  if (!visible) SDL_ShowWindow(window);
  // Set before Render, because Redraw presents nothing while this is false.
  visible = true;
  Render(text1251, width, height, scale);
  return true;
}

void SdlTooltip::Render(const std::string& text1251, int width, int height, int scale) {
  const int w = width * scale, h = height * scale;
  // The texture has the scaled size, so 100 x 20 at scale 2 needs 200 x 40 with rows of 800 bytes.
  // It is kept while that size stays the same; after a failed creation the zero sizes go with a
  // null texture, and the next call tries again.
  if (!texture || textureWidth != w || textureHeight != h) {
    if (texture) SDL_DestroyTexture(texture);
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    textureWidth = texture ? w : 0;
    textureHeight = texture ? h : 0;
  }
  if (!texture) return;
  argb = DrawTooltipPicture(text1251, width, height);
  if (scale > 1) argb = ScalePixels(argb, width, height, scale);
  SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
  Redraw();
}

void SdlTooltip::Redraw() {
  if (!texture || !visible) return;
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

void SdlTooltip::Hide() {
  if (window && visible) SDL_HideWindow(window);
  visible = false;
}

bool SdlTooltip::Owns(uint32_t windowId) const {
  // SDL returns id 0 for a null window, so the window test keeps 0 from matching when there is
  // none.
  return window && SDL_GetWindowID(window) == windowId;
}

}  // namespace vortago

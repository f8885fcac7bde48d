// The tooltip on SDL: a small borderless tooltip window with a light background, a one-pixel
// border and the text drawn with our own canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vortago {

class SdlTooltip {
 public:
  SdlTooltip() = default;
  SdlTooltip(const SdlTooltip&) = delete;
  SdlTooltip& operator=(const SdlTooltip&) = delete;
  ~SdlTooltip();

  // Shows the text (Windows-1251) at the screen point, drawn width x height and then grown
  // `scale` times; the window is made once and reused. False when no tooltip window can be made.
  bool Show(const std::string& text1251, int left, int top, int width, int height, int scale);
  void Hide();
  // Frees the window (before SDL shuts down); Show makes a new one.
  void Destroy();
  // Presents the last picture again (the window was uncovered).
  void Redraw();
  bool Visible() const { return visible; }
  // Whether an SDL window id is the tooltip's.
  bool Owns(uint32_t windowId) const;

 private:
  bool Create(int left, int top, int width, int height);
  void Render(const std::string& text1251, int width, int height, int scale);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  bool visible = false;
  std::vector<uint32_t> argb;
};

// The tooltip's picture as ARGB8888 pixels: background, border and text, width * height.
std::vector<uint32_t> DrawTooltipPicture(const std::string& text1251, int width, int height);

}  // namespace vortago

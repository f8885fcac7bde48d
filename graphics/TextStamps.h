// Texts drawn before, kept with the pixels they lay on and the pixels they left: drawing the same
// text on the same pixels again puts the kept result back instead of rendering every glyph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Bitmap.h"

namespace vortago {

// Everything besides the pixels beneath that decides what a TextOut leaves.
struct TTextKey {
  std::string Text;
  int X = 0, Y = 0, Size = 0;
  bool Bold = false;
  TColor Color = 0;
  bool Solid = false;  // a solid brush fills the text cell first
  TColor BrushColor = 0;
  uint64_t PaletteId = 0;

  bool operator==(const TTextKey&) const = default;
};

class TTextStamps {
 public:
  // When a text of this key left `area` before, over the same pixels as `area` holds now, puts
  // back what it left, sets penEnd and answers true.
  bool Replay(TBitmap& b, const TTextKey& key, const TRect& area, int& penEnd);
  // Around drawing a text: the pixels before, then the pixels after and the pen's end.
  void Begin(const TBitmap& b, const TTextKey& key, const TRect& area);
  void End(const TBitmap& b, int penEnd);

 private:
  struct TStamp {
    TTextKey Key;
    TRect Area;
    std::vector<uint8_t> Before, After;
    int PenEnd = 0;
    uint64_t LastUse = 0;
  };
  TStamp* Find(const TTextKey& key, const TRect& area);

  std::vector<TStamp> FStamps;
  TStamp FPending;
  bool FRecording = false;
  uint64_t FClock = 0;
};

}  // namespace vortago

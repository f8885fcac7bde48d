// Canvas text (placeholder until the font renderer lands).
#include "graphics/Bitmap.h"

namespace vortago {

void TCanvas::TextOut(int, int, const std::string&) {}
int TCanvas::TextWidth(const std::string&) { return 0; }
int TCanvas::TextHeight(const std::string&) { return 0; }

}  // namespace vortago

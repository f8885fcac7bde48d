// Tracing the outline of the picture on a bitmap, which becomes the window's shape.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "graphics/Bitmap.h"
#include "platform/Platform.h"

namespace vortago {

// Traces, clockwise, the outline of everything that differs in colour from pixel (0, 0), starting
// at the leftmost such pixel of row startY. Only the top-left width x height part of the bitmap
// counts; everything beyond it is background. Runs along a straight line are shortened to their
// ends as the trace goes, and the closing point (the start again) ends the list.
// No outline when row startY holds no picture, the trace gets stuck, it cannot come back to the
// start, or it needs more than maxPoints points.
std::optional<std::vector<PlatformPoint>> TraceOutline(const TBitmap& bitmap, int width, int height,
                                                       int startY, size_t maxPoints);

}  // namespace vortago

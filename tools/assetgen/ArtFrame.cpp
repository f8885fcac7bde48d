// The steel frame of the window and of the panels, the bars along the top and bottom, the
// dashboard's border and fill, the status line, the caption buttons, the sound button and the
// speed dial.
#include <cmath>
#include <vector>

#include "Catalogue.h"

namespace assetgen {

namespace {

// Cross-section of a 7-pixel steel bar, from its lit (top or left) side to its shaded side.
std::vector<Rgb> BarProfile(int width) {
  std::vector<Rgb> p;
  p.push_back(col::Outline);
  for (int i = 1; i < width - 1; ++i) {
    const double t = double(i - 1) / std::max(1, width - 3);
    p.push_back(Shade(col::Steel, t < 0.2 ? 1.65 : 1.35 - 0.85 * t));
  }
  p.push_back(col::Outline);
  return p;
}

// Paints a bar of the given profile along one axis of a rectangle.
void Bar(cairo_t* cr, double x, double y, double w, double h, bool vertical, int size) {
  const auto prof = BarProfile(size);
  for (int i = 0; i < size; ++i) {
    SetRgb(cr, prof[size_t(i)]);
    if (vertical)
      cairo_rectangle(cr, x + i, y, 1, h);
    else
      cairo_rectangle(cr, x, y + i, w, 1);
    cairo_fill(cr);
  }
}

void Rivet(cairo_t* cr, double cx, double cy, double r) {
  SetRgb(cr, col::Outline);
  cairo_arc(cr, cx, cy, r + 0.8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillWith(cr, BarGradient(cx - r, cy - r, cx + r, cy + r, col::Brass));
}

Picture EdgeH() {
  return Render(30, 8, [](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Bar(cr, 0, 0, 30, 8, false, 8);
  });
}

// Side bar, 7 wide, laid 9 px in from the outer edge on the left and flush on the right.
Picture EdgeV(int w, int barX) {
  return Render(w, 30, [barX](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Bar(cr, barX, 0, 7, 30, true, 7);
  });
}

// The dark steel band between a side bar and the window's outline, 9 pixels wide: an outline at
// the outer edge, then steel darkening towards the bar (the band along the top, turned).
void SideBand(cairo_t* cr, bool right, double height) {
  const double x0 = right ? 7 : 0;
  cairo_pattern_t* p = cairo_pattern_create_linear(right ? 16 : 0, 0, right ? 7 : 9, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.24, 0.27, 0.34);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.14, 0.19);
  cairo_rectangle(cr, x0, 0, 9, height);
  FillWith(cr, p);
  SetRgb(cr, col::Outline);
  cairo_rectangle(cr, right ? 15 : 0, 0, 1, height);
  cairo_fill(cr);
}

// A frame corner, 16 x 61: the 8-pixel horizontal bar, the 7-pixel side bar and a riveted plate
// where they meet. For the window corners the side band fills the rest out to the outline, and
// everything beyond the plate's rounded outer corner is the outside colour, which cuts the
// window's outline round; panel corners are open there.
Picture Corner(bool right, bool bottom, bool window) {
  const int barX = right ? 0 : 9, barY = bottom ? 53 : 0, plateY = bottom ? 45 : 0;
  Picture pic = Render(16, 61, [&](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (window) SideBand(cr, right, 61);
    Bar(cr, barX, 0, 7, 61, true, 7);
    Bar(cr, 0, barY, 16, 8, false, 8);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    SetRgb(cr, col::Outline);
    RoundRect(cr, 0, plateY, 16, 16, 7);
    cairo_fill(cr);
    RoundRect(cr, 1, plateY + 1, 14, 14, 6);
    FillWith(cr, BarGradient(1, plateY + 1, 15, plateY + 15, col::Steel));
    Rivet(cr, 8, plateY + 8, 2.6);
  });
  // Beyond the plate's rounded outer corner the square ends of the bars would show: a window
  // corner ends there (the outside colour), a panel corner lets the board show through.
  const uint8_t beyond = window ? kOutside : kKey;
  const double r = 7, cx = right ? 16 - r : r, cy = bottom ? 61 - r : r;
  for (int y = 0; y < 61; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inCorner =
          (right ? x + 0.5 > cx : x + 0.5 < cx) && (bottom ? y + 0.5 > cy : y + 0.5 < cy);
      if (inCorner && std::hypot(x + 0.5 - cx, y + 0.5 - cy) > r - 0.3) pic.at(x, y) = beyond;
    }
  return pic;
}

// The window's left and right frame pieces, 16 x 30: the side bar where the road columns lay
// their own bar pieces (x 9 on the left, flush on the right), and the side band from it out to
// the window's outline, so that no grass shows outside the bar.
Picture FrameSide(bool right) {
  return Render(16, 30, [right](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SideBand(cr, right, 30);
    Bar(cr, right ? 0 : 9, 0, 7, 30, true, 7);
  });
}

// The dark steel of the band along the top and the bottom of the window.
cairo_pattern_t* TopBarGradient() {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 30);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.24, 0.27, 0.34);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.17, 0.20, 0.26);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.14, 0.19);
  return p;
}

// Dark steel band along the top and the bottom of the window, 80 x 30, seamless at 80 px.
Picture TopBar() {
  Picture pic = Render(80, 30, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 80, 20);
    FillWith(cr, TopBarGradient());
    // Two rows of shadow; below them the bar is open, so at the top of the window it leaves the
    // first row of tiles alone, and at the bottom the frame edge covers the rest.
    SetRgb(cr, {10, 12, 16});
    cairo_rectangle(cr, 0, 20, 80, 2);
    cairo_fill(cr);
    Rivet(cr, 40, 14, 1.6);
  });
  return pic;
}

// Dashboard border, 10 x 30, uniform along its length (its pieces overlap).
Picture DashSide() {
  return Render(10, 30, [](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Bar(cr, 0, 0, 10, 30, true, 10);
  });
}

// Fill of the panels and the dashboard: dark blue steel with a faint grain repeating every 30 px.
Picture PanelFill() {
  Picture pic = Render(30, 30, [](cairo_t* cr) {
    SetRgb(cr, col::PanelDark);
    cairo_paint(cr);
  });
  const Palette& pal = GamePalette();
  const uint8_t hi = pal.Nearest(Shade(col::PanelDark, 1.12));
  // brushed grain: short horizontal streaks, a little lighter
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (Noise(x / 5, y, 7 + uint32_t(x % 5 < 2)) < 0.08) pic.at(x, y) = hi;
  return pic;
}

// The status line is a dark recessed display strip, 26 high: shadow at the top, lit lip below.
// Its face is black, so the fuel figure's black background box melts into it.
void DisplayStrip(cairo_t* cr, double x0, double x1) {
  const Rgb rows[] = {col::Outline, {8, 10, 14}};
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int i = 0; i < 2; ++i) {
    SetRgb(cr, rows[i]);
    cairo_rectangle(cr, x0, 2 + i, x1 - x0, 1);
    cairo_fill(cr);
  }
  SetRgb(cr, {0, 0, 0});
  cairo_rectangle(cr, x0, 4, x1 - x0, 18);
  cairo_fill(cr);
  SetRgb(cr, Shade(col::Steel, 1.45));
  cairo_rectangle(cr, x0, 22, x1 - x0, 1);
  cairo_fill(cr);
}

void StatusFrame(cairo_t* cr, double x0, double x1) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Bar(cr, x0, 0, x1 - x0, 2, false, 2);
  SetRgb(cr, col::SteelDark);
  cairo_rectangle(cr, x0, 23, x1 - x0, 2);
  cairo_fill(cr);
  SetRgb(cr, col::Outline);
  cairo_rectangle(cr, x0, 25, x1 - x0, 1);
  cairo_fill(cr);
}

Picture StatusBack() {
  return Render(20, 26, [](cairo_t* cr) {
    StatusFrame(cr, 0, 20);
    DisplayStrip(cr, 0, 20);
  });
}

// End of the status line: a steel cap (the left one holds the socket of the sound button).
Picture StatusEnd(bool right) {
  return Render(90, 26, [right](cairo_t* cr) {
    const double capX = right ? 40 : 0, capW = 50;
    StatusFrame(cr, 0, 90);
    DisplayStrip(cr, right ? 0 : 50, right ? 40 : 90);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_rectangle(cr, capX, 0, capW, 26);
    FillWith(cr, BarGradient(capX, 0, capX + 12, 26, col::Steel));
    SetRgb(cr, col::Outline);
    cairo_rectangle(cr, right ? capX : capX + capW - 1, 0, 1, 26);
    cairo_fill(cr);
    if (!right) {
      // socket of the sound button (drawn at columns 29..44, rows 5..19)
      SetRgb(cr, col::Outline);
      RoundRect(cr, 26, 3, 22, 20, 3);
      cairo_fill(cr);
      SetRgb(cr, col::Display);
      RoundRect(cr, 27, 4, 20, 18, 2.5);
      cairo_fill(cr);
      Rivet(cr, 12, 13, 2);
    } else {
      // two indicator lamps
      const Rgb lamps[] = {{40, 220, 80}, {250, 190, 30}};
      for (int i = 0; i < 2; ++i) {
        SetRgb(cr, col::Outline);
        cairo_arc(cr, 58 + 14 * i, 13, 4.2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 58 + 14 * i, 13, 3.2, 0, 2 * M_PI);
        FillWith(cr, BarGradient(55 + 14 * i, 10, 61 + 14 * i, 16, lamps[i]));
      }
    }
  });
}

// Speaker, with sound waves when on and a red cross when off, 16 x 15. Both stand on the same
// opaque ground, the face of the status line's socket, so that each covers the other whole.
Picture SoundButton(bool on) {
  return Render(16, 15, [on](cairo_t* cr) {
    SetRgb(cr, col::Display);
    cairo_paint(cr);
    SetRgb(cr, col::Outline);
    cairo_move_to(cr, 1, 4.5);
    cairo_line_to(cr, 4.5, 4.5);
    cairo_line_to(cr, 9, 0.5);
    cairo_line_to(cr, 9, 14.5);
    cairo_line_to(cr, 4.5, 10.5);
    cairo_line_to(cr, 1, 10.5);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 2, 5.5);
    cairo_line_to(cr, 5, 5.5);
    cairo_line_to(cr, 8, 2.8);
    cairo_line_to(cr, 8, 12.2);
    cairo_line_to(cr, 5, 9.5);
    cairo_line_to(cr, 2, 9.5);
    cairo_close_path(cr);
    FillWith(cr, BarGradient(2, 3, 8, 12, {180, 188, 200}));
    if (on) {
      SetRgb(cr, {90, 230, 110});
      // two one-pixel waves, the outer one still inside the picture's 16 columns
      cairo_set_line_width(cr, 1.1);
      for (double r : {3.5, 6.5}) {
        cairo_arc(cr, 8, 7.5, r, -0.75, 0.75);
        cairo_stroke(cr);
      }
    } else {
      SetRgb(cr, {255, 40, 30});
      cairo_set_line_width(cr, 1.8);
      cairo_move_to(cr, 10.5, 4.5);
      cairo_line_to(cr, 15, 10.5);
      cairo_move_to(cr, 15, 4.5);
      cairo_line_to(cr, 10.5, 10.5);
      cairo_stroke(cr);
    }
  });
}

// One caption button face, 15 x 15, raised or pressed, with its symbol.
void CaptionButton(cairo_t* cr, double x, double y, bool close, bool pressed) {
  const double d = pressed ? 1 : 0;
  SetRgb(cr, col::Outline);
  RoundRect(cr, x, y, 15, 15, 3);
  cairo_fill(cr);
  RoundRect(cr, x + 1, y + 1, 13, 13, 2.4);
  const Rgb face = close ? Rgb{176, 44, 34} : col::Steel;
  if (pressed) {
    cairo_pattern_t* p = BarGradient(x + 14, y + 14, x + 1, y + 1, Shade(face, 0.8));
    FillWith(cr, p);
  } else {
    FillWith(cr, BarGradient(x + 1, y + 1, x + 14, y + 14, face));
  }
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, {250, 250, 252});
  if (close) {
    cairo_move_to(cr, x + 4.5 + d, y + 4.5 + d);
    cairo_line_to(cr, x + 10.5 + d, y + 10.5 + d);
    cairo_move_to(cr, x + 10.5 + d, y + 4.5 + d);
    cairo_line_to(cr, x + 4.5 + d, y + 10.5 + d);
  } else {
    cairo_move_to(cr, x + 4 + d, y + 10.5 + d);
    cairo_line_to(cr, x + 11 + d, y + 10.5 + d);
  }
  cairo_stroke(cr);
}

// Minimise and close, both up, on a piece of the top frame; laid at (W - 60, 0), 44 wide, so the
// buttons lie at W - 49 and W - 33 (the pressed pictures are drawn there).
Picture CaptionButtons() {
  return Render(44, 20, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 44, 20);
    FillWith(cr, TopBarGradient());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Bar(cr, 0, 0, 44, 8, false, 8);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    CaptionButton(cr, 11, 3, false, false);
    CaptionButton(cr, 27, 3, true, false);
  });
}

Picture CaptionDown(bool close) {
  return Render(16, 18, [close](cairo_t* cr) { CaptionButton(cr, 0, 3, close, true); });
}

// Face of the speed dial, 47 x 25, its needle pivot at (23, 22); the scale runs from slow (left,
// blue) to fast (right, red), a tick at each of the five needle positions.
Picture Dial() {
  return Render(47, 25, [](cairo_t* cr) {
    const double cx = 23.5, cy = 22.5;
    SetRgb(cr, col::Outline);
    cairo_arc(cr, cx, cy, 22.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 47, 25);
    cairo_line_to(cr, 0, 25);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 21.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, 45.8, 24);
    cairo_line_to(cr, 1.2, 24);
    cairo_close_path(cr);
    FillWith(cr, BarGradient(0, 0, 47, 25, col::Steel));
    cairo_arc(cr, cx, cy, 18.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    SetRgb(cr, {12, 16, 24});
    cairo_fill(cr);
    // coloured scale
    const Rgb scale[] = {
        {40, 120, 240}, {40, 200, 100}, {240, 220, 40}, {250, 130, 30}, {240, 40, 30}};
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
      SetRgb(cr, scale[i]);
      cairo_arc(cr, cx, cy, 16.3, M_PI + i * M_PI / 5, M_PI + (i + 1) * M_PI / 5);
      cairo_stroke(cr);
    }
    // ticks where the needle stops (speed 5 .. 1)
    const double tips[][2] = {{-14, -4}, {-11, -11}, {0, -14}, {9, -11}, {14, -3}};
    SetRgb(cr, {245, 245, 240});
    cairo_set_line_width(cr, 1.2);
    for (auto& t : tips) {
      const double a = std::atan2(t[1], t[0]);
      cairo_move_to(cr, cx + 12 * std::cos(a), cy + 12 * std::sin(a));
      cairo_line_to(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
      cairo_stroke(cr);
    }
    SetRgb(cr, col::Outline);
    cairo_arc(cr, cx - 0.5, cy - 0.5, 3.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx - 0.5, cy - 0.5, 2.2, 0, 2 * M_PI);
    FillWith(cr, BarGradient(cx - 3, cy - 3, cx + 2, cy + 2, {210, 40, 30}));
  });
}

}  // namespace

void DrawFrames(Sheet& sheet) {
  sheet.Put(62, "SprPanelTopLeft", Corner(false, false, false));
  sheet.Put(63, "SprPanelTopRight", Corner(true, false, false));
  sheet.Put(64, "SprPanelBottomLeft", Corner(false, true, false));
  sheet.Put(65, "SprPanelBottomRight", Corner(true, true, false));
  sheet.Put(66, "SprEdgeH", EdgeH());
  sheet.Put(68, "SprEdgeLeft", EdgeV(7, 0));
  sheet.Put(69, "SprEdgeRight", EdgeV(7, 0));
  sheet.Put(70, "SprStatusRight", StatusEnd(true));
  sheet.Put(71, "SprStatusLeft", StatusEnd(false));
  sheet.Put(72, "SprSoundOff", SoundButton(false));
  sheet.Put(73, "SprSoundOn", SoundButton(true));
  sheet.Put(74, "SprStatusBack", StatusBack());
  sheet.Put(75, "SprDashLeft", DashSide());
  sheet.Put(76, "SprDashRight", DashSide());
  sheet.Put(77, "SprCaptionButtons", CaptionButtons());
  sheet.Put(78, "SprMinimizeDown", CaptionDown(false));
  sheet.Put(79, "SprCloseDown", CaptionDown(true));
  sheet.Put(83, "SprPanelFill", PanelFill());
  sheet.Put(86, "SprTopBar", TopBar());
  sheet.Put(88, "SprFrameTopLeft", Corner(false, false, true));
  sheet.Put(89, "SprFrameTopRight", Corner(true, false, true));
  sheet.Put(90, "SprFrameBottomLeft", Corner(false, true, true));
  sheet.Put(91, "SprFrameBottomRight", Corner(true, true, true));
  sheet.Put(92, "SprFrameLeft", FrameSide(false));
  sheet.Put(93, "SprFrameRight", FrameSide(true));
  sheet.Put(103, "SprDial", Dial());
}

}  // namespace assetgen

// Things lying on the tiles: the fuel can, the stop sign, the oil spill and the two roadside
// decorations (a bush and a few stones), small enough to stay inside a tile from any offset.
#include <algorithm>
#include <cmath>

#include "Catalogue.h"

namespace assetgen {

namespace {

// An ellipse path of radii (rx, ry) times `scale` around (cx, cy).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double scale) {
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, scale, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Red jerry can with a handle and an embossed cross, 20 x 24 (laid at (30, 20): centred on the
// lane).
Picture FuelCan() {
  return Render(20, 24, [](cairo_t* cr) {
    SetRgb(cr, col::Outline);
    RoundRect(cr, 1, 4, 18, 19, 3);
    cairo_fill(cr);
    RoundRect(cr, 2, 5, 16, 17, 2.5);
    FillWith(cr, BarGradient(2, 5, 18, 22, col::SignalRed));
    // handle and spout
    SetRgb(cr, col::Outline);
    cairo_rectangle(cr, 4, 0, 9, 5);
    cairo_rectangle(cr, 14, 1, 4, 4);
    cairo_fill(cr);
    SetRgb(cr, {150, 20, 16});
    cairo_rectangle(cr, 5, 1, 2, 3);
    cairo_rectangle(cr, 10, 1, 2, 3);
    cairo_rectangle(cr, 5, 1, 7, 1);
    cairo_fill(cr);
    SetRgb(cr, {190, 196, 206});
    cairo_rectangle(cr, 15, 2, 2, 2);
    cairo_fill(cr);
    // embossed cross
    cairo_set_line_width(cr, 2);
    SetRgb(cr, {255, 150, 130});
    cairo_move_to(cr, 5, 9);
    cairo_line_to(cr, 15, 19);
    cairo_move_to(cr, 15, 9);
    cairo_line_to(cr, 5, 19);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, {120, 12, 10});
    cairo_move_to(cr, 5.5, 10.5);
    cairo_line_to(cr, 14.5, 19.5);
    cairo_stroke(cr);
  });
}

// Red octagon with a white rim and "STOP", 24 x 24 (laid at (28, 28): centred on the lane).
Picture StopSign() {
  return Render(24, 24, [](cairo_t* cr) {
    auto octagon = [cr](double r) {
      cairo_new_path(cr);
      for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        cairo_line_to(cr, 12 + r * std::cos(a), 12 + r * std::sin(a));
      }
      cairo_close_path(cr);
    };
    octagon(12.9);
    SetRgb(cr, col::Outline);
    cairo_fill(cr);
    octagon(11.6);
    SetRgb(cr, {250, 250, 246});
    cairo_fill(cr);
    octagon(9.8);
    FillWith(cr, BarGradient(4, 3, 20, 21, col::SignalRed));
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 7.5);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "STOP", &e);
    // The lettering is squeezed to 16 px so all four letters sit inside the white rim.
    const double squeeze = std::min(1.0, 16 / e.width);
    SetRgb(cr, {255, 255, 255});
    cairo_save(cr);
    cairo_translate(cr, 12, 15);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, 0);
    cairo_show_text(cr, "STOP");
    cairo_restore(cr);
  });
}

// A flat black puddle with a rainbow sheen, 22 x 18 (laid at (30, 25): centred on the lane).
Picture OilSpill() {
  return Render(22, 18, [](cairo_t* cr) {
    const double blobs[][4] = {{11, 9, 9.5, 6.5}, {6, 11, 5, 5}, {16, 6, 5, 4.5}, {15, 13, 4, 3.5}};
    auto puddle = [&](double grow) {
      cairo_new_path(cr);
      for (auto& b : blobs) {
        Ellipse(cr, b[0], b[1], b[2] + grow, b[3] + grow, 1);
        cairo_close_path(cr);
      }
    };
    puddle(0.9);
    SetRgb(cr, {2, 2, 4});
    cairo_fill(cr);
    puddle(0);
    SetRgb(cr, {22, 20, 28});
    cairo_fill(cr);
    // the sheen: a bent streak running violet, teal and gold
    cairo_pattern_t* sheen = cairo_pattern_create_linear(4, 12, 18, 5);
    cairo_pattern_add_color_stop_rgb(sheen, 0, 0.45, 0.25, 0.70);
    cairo_pattern_add_color_stop_rgb(sheen, 0.5, 0.15, 0.55, 0.60);
    cairo_pattern_add_color_stop_rgb(sheen, 1, 0.75, 0.62, 0.22);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 4.5, 12);
    cairo_curve_to(cr, 8, 7, 12, 10, 17.5, 5.5);
    cairo_set_source(cr, sheen);
    cairo_stroke(cr);
    cairo_pattern_destroy(sheen);
    SetRgb(cr, {230, 236, 250});
    cairo_rectangle(cr, 7, 7, 2, 1);
    cairo_rectangle(cr, 15, 12, 1, 1);
    cairo_fill(cr);
  });
}

// A round bush, 12 x 9.
Picture Bush() {
  return Render(12, 9, [](cairo_t* cr) {
    const double blobs[][3] = {{3.5, 5, 3.4}, {8.5, 5, 3.4}, {6, 3.6, 3.6}};
    for (auto& b : blobs) Ellipse(cr, b[0], b[1], b[2] + 0.9, b[2] + 0.9, 1);
    SetRgb(cr, {14, 40, 12});
    cairo_fill(cr);
    for (auto& b : blobs) Ellipse(cr, b[0], b[1], b[2], b[2], 1);
    SetRgb(cr, {36, 104, 30});
    cairo_fill(cr);
    SetRgb(cr, {104, 176, 64});
    cairo_arc(cr, 4.5, 3.8, 1.3, 0, 2 * M_PI);
    cairo_arc(cr, 7, 2.6, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    SetRgb(cr, {230, 60, 70});
    cairo_rectangle(cr, 8, 5, 1, 1);
    cairo_rectangle(cr, 3, 6, 1, 1);
    cairo_fill(cr);
  });
}

// Three grey stones, 12 x 8.
Picture Stones() {
  return Render(12, 8, [](cairo_t* cr) {
    const double st[][4] = {{3.5, 4.5, 3.2, 2.6}, {8.6, 5.2, 2.6, 2.2}, {6.4, 2.6, 2.0, 1.7}};
    for (auto& s : st) {
      Ellipse(cr, s[0], s[1], s[2], s[3], 1.15);
      SetRgb(cr, {30, 32, 36});
      cairo_fill(cr);
      Ellipse(cr, s[0], s[1], s[2], s[3], 0.85);
      FillWith(cr,
               BarGradient(s[0] - s[2], s[1] - s[3], s[0] + s[2], s[1] + s[3], {140, 140, 136}));
    }
  });
}

}  // namespace

void DrawObjects(Sheet& sheet) {
  sheet.Put(96, "SprDecor0", Bush());
  sheet.Put(97, "SprDecor1", Stones());
  sheet.Put(99, "SprFuel", FuelCan());
  sheet.Put(100, "SprStop", StopSign());
  sheet.Put(101, "SprOil", OilSpill());
}

}  // namespace assetgen

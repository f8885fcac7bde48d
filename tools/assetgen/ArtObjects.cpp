// Things lying on the tiles: the fuel can, the stop sign, the oil spill and the two roadside
// decorations (a bush and a few stones), small enough to stay inside a tile from any offset.
#include <cmath>

#include "Catalogue.h"

namespace assetgen {

namespace {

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
    SetRgb(cr, {255, 255, 255});
    cairo_move_to(cr, 12 - e.width / 2 - e.x_bearing, 15);
    cairo_show_text(cr, "STOP");
  });
}

// A glossy black puddle with a blue-violet sheen, 20 x 26 (laid at (30, 25)).
Picture OilSpill() {
  return Render(20, 26, [](cairo_t* cr) {
    auto blob = [cr](double grow) {
      cairo_new_path(cr);
      const double pts[][2] = {{10, 1}, {16, 3}, {19, 9}, {17, 14}, {19, 20}, {14, 25},
                               {7, 24}, {2, 20}, {3, 13}, {1, 7},   {5, 2}};
      for (auto& p : pts) cairo_line_to(cr, 10 + (p[0] - 10) * grow, 13 + (p[1] - 13) * grow);
      cairo_close_path(cr);
    };
    blob(1.0);
    SetRgb(cr, {4, 4, 8});
    cairo_fill(cr);
    blob(0.82);
    SetRgb(cr, {20, 22, 34});
    cairo_fill(cr);
    SetRgb(cr, {92, 60, 150});
    cairo_arc(cr, 8, 10, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    SetRgb(cr, {60, 120, 190});
    cairo_arc(cr, 12, 17, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    SetRgb(cr, {220, 230, 250});
    cairo_rectangle(cr, 6, 8, 2, 1);
    cairo_rectangle(cr, 11, 16, 1, 1);
    cairo_fill(cr);
  });
}

// A round bush, 12 x 9.
Picture Bush() {
  return Render(12, 9, [](cairo_t* cr) {
    const double blobs[][3] = {{3.5, 5, 3.4}, {8.5, 5, 3.4}, {6, 3.6, 3.6}};
    for (auto& b : blobs) cairo_arc(cr, b[0], b[1], b[2] + 0.9, 0, 2 * M_PI), cairo_close_path(cr);
    SetRgb(cr, {14, 40, 12});
    cairo_fill(cr);
    for (auto& b : blobs) cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI), cairo_close_path(cr);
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
      cairo_save(cr);
      cairo_translate(cr, s[0], s[1]);
      cairo_scale(cr, s[2], s[3]);
      cairo_arc(cr, 0, 0, 1.15, 0, 2 * M_PI);
      cairo_restore(cr);
      SetRgb(cr, {30, 32, 36});
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, s[0], s[1]);
      cairo_scale(cr, s[2], s[3]);
      cairo_arc(cr, 0, 0, 0.85, 0, 2 * M_PI);
      cairo_restore(cr);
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

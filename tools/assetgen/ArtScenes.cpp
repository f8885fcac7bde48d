// The larger pictures: the two corner pictures beside the dashboard, the finale's decoration
// ribbon and the about panel's picture (a road into the dusk, cut into three 200-pixel parts).
#include <cmath>
#include <initializer_list>
#include <utility>

#include "Catalogue.h"

namespace assetgen {

namespace {

void Text(cairo_t* cr, const char* s, double size, double x, double y, Rgb c, bool centred) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s, &e);
  const double tx = centred ? x - e.width / 2 - e.x_bearing : x;
  SetRgb(cr, col::Outline);
  cairo_move_to(cr, tx + 1, y + 1);
  cairo_show_text(cr, s);
  SetRgb(cr, c);
  cairo_move_to(cr, tx, y);
  cairo_show_text(cr, s);
}

void Post(cairo_t* cr, double x, double top, double bottom) {
  SetRgb(cr, col::Outline);
  cairo_rectangle(cr, x - 2, top, 5, bottom - top);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 1, top, 3, bottom - top);
  FillWith(cr, BarGradient(x - 1, 0, x + 2, 0, {150, 156, 166}));
}

void TrafficLight(cairo_t* cr, double x, double y) {
  Post(cr, x + 8, y + 34, y + 84);
  SetRgb(cr, col::Outline);
  RoundRect(cr, x, y, 17, 38, 4);
  cairo_fill(cr);
  RoundRect(cr, x + 1, y + 1, 15, 36, 3);
  FillWith(cr, BarGradient(x, y, x + 17, y + 38, {60, 66, 76}));
  const Rgb lamps[] = {{60, 16, 14}, {84, 64, 10}, {60, 250, 110}};
  for (int i = 0; i < 3; ++i) {
    SetRgb(cr, col::Outline);
    cairo_arc(cr, x + 8.5, y + 7 + 12 * i, 4.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, x + 8.5, y + 7 + 12 * i, 3.6, 0, 2 * M_PI);
    FillWith(cr, BarGradient(x + 5, y + 3 + 12 * i, x + 12, y + 10 + 12 * i, lamps[i]));
  }
}

// A direction sign with the game's name, a traffic light and a cone: 150 x 92, at (22, H - 106).
Picture CornerLeft() {
  return Render(150, 92, [](cairo_t* cr) {
    Post(cr, 34, 30, 88);
    Post(cr, 98, 30, 88);
    SetRgb(cr, col::Outline);
    RoundRect(cr, 8, 8, 116, 30, 5);
    cairo_fill(cr);
    RoundRect(cr, 9, 9, 114, 28, 4);
    FillWith(cr, BarGradient(9, 9, 123, 37, {24, 120, 60}));
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, {240, 240, 232});
    RoundRect(cr, 11.5, 11.5, 109, 23, 3);
    cairo_stroke(cr);
    Text(cr, "VORTAGO", 15, 66, 29, {250, 250, 244}, true);
    TrafficLight(cr, 128, 4);
  });
}

void ChequeredFlag(cairo_t* cr) {
  Post(cr, 14, 6, 96);
  SetRgb(cr, col::Outline);
  cairo_rectangle(cr, 16, 6, 46, 30);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 6; ++j) {
      const double wave = std::sin(i * 0.7) * 1.5;
      SetRgb(cr, (i + j) % 2 ? Rgb{20, 20, 24} : Rgb{244, 244, 240});
      cairo_rectangle(cr, 17 + i * 5, 7 + j * 4.7 + wave, 5, 4.7);
      cairo_fill(cr);
    }
}

// Outline of the cup's bowl and foot around centre x, `grow` pixels larger for its outline.
void CupPath(cairo_t* cr, double cx, double grow) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 20 - grow, 28 - grow);
  cairo_line_to(cr, cx + 20 + grow, 28 - grow);
  cairo_curve_to(cr, cx + 20 + grow, 52, cx + 10, 60 + grow, cx + 4 + grow, 62);
  cairo_line_to(cr, cx + 4 + grow, 72);
  cairo_line_to(cr, cx + 12 + grow, 82 + grow);
  cairo_line_to(cr, cx - 12 - grow, 82 + grow);
  cairo_line_to(cr, cx - 4 - grow, 72);
  cairo_line_to(cr, cx - 4 - grow, 62);
  cairo_curve_to(cr, cx - 10, 60 + grow, cx - 20 - grow, 52, cx - 20 - grow, 28 - grow);
  cairo_close_path(cr);
}

void CupHandles(cairo_t* cr, double cx, double width, Rgb c) {
  SetRgb(cr, c);
  cairo_set_line_width(cr, width);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * 21, 40, 8, side < 0 ? M_PI / 2 : -M_PI / 2,
              side < 0 ? 3 * M_PI / 2 : M_PI / 2);
    cairo_stroke(cr);
  }
}

void Trophy(cairo_t* cr, double cx) {
  SetRgb(cr, col::Outline);
  RoundRect(cr, cx - 22, 82, 44, 14, 2);
  cairo_fill(cr);
  RoundRect(cr, cx - 21, 83, 42, 12, 2);
  FillWith(cr, BarGradient(cx - 21, 83, cx + 21, 95, {110, 60, 30}));
  CupHandles(cr, cx, 3.2, col::Outline);
  CupHandles(cr, cx, 1.6, col::Brass);
  CupPath(cr, cx, 1.2);
  SetRgb(cr, col::Outline);
  cairo_fill(cr);
  CupPath(cr, cx, 0);
  FillWith(cr, BarGradient(cx - 20, 28, cx + 20, 70, col::Gold));
  SetRgb(cr, {255, 250, 210});
  cairo_rectangle(cr, cx - 13, 32, 3, 18);
  cairo_fill(cr);
  SetRgb(cr, {120, 70, 0});
  Star(cr, cx + 2, 44, 7, 3, 5);
  cairo_fill(cr);
}

// A chequered flag beside a gold cup on its stand: 145 x 100, at (W - 165, H - 108).
Picture CornerRight() {
  return Render(145, 100, [](cairo_t* cr) {
    ChequeredFlag(cr);
    Trophy(cr, 98);
  });
}

// A ribbon piece of the congratulations panel, 42 x 18: a chequered band with a gold star, so the
// ten pieces in a row make one ribbon.
Picture FinaleDecor() {
  return Render(42, 18, [](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int i = 0; i < 14; ++i)
      for (int j = 0; j < 2; ++j) {
        SetRgb(cr, (i + j) % 2 ? Rgb{20, 20, 24} : Rgb{236, 236, 232});
        cairo_rectangle(cr, 3 * i, 6 + 3 * j, 3, 3);
        cairo_fill(cr);
      }
    SetRgb(cr, col::Brass);
    cairo_rectangle(cr, 0, 5, 42, 1);
    cairo_rectangle(cr, 0, 12, 42, 1);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    SetRgb(cr, col::Outline);
    Star(cr, 21, 9.5, 9.2, 4.0, 5);
    cairo_fill(cr);
    Star(cr, 21, 9.5, 7.8, 3.2, 5);
    FillWith(cr, BarGradient(13, 2, 29, 17, col::Gold));
  });
}

// Centre of the about picture's road at t = 0 (its foot) .. 1 (the horizon).
double RoadX(double t) { return 262 + 70 * std::sin(t * 4.0) * (1 - 0.5 * t); }

// A row of dark fir trees along a hill line.
void Trees(cairo_t* cr, double x0, double x1, double base, uint32_t seed) {
  SetRgb(cr, {10, 26, 20});
  for (int i = 0; x0 + i * 9 < x1; ++i) {
    const double x = x0 + i * 9 + Noise(i, 1, seed) * 5, h = 10 + Noise(i, 2, seed) * 9;
    cairo_move_to(cr, x - 4, base);
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, x + 4, base);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

// A vertical gradient over a rectangle, from (offset, colour) stops.
void VerticalGradient(cairo_t* cr, double y0, double y1,
                      std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [t, c] : stops)
    cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  cairo_rectangle(cr, 0, y0, 600, y1 - y0);
  FillWith(cr, p);
}

void NightSky(cairo_t* cr) {
  VerticalGradient(
      cr, 0, 150,
      {{0, {5, 8, 26}}, {0.55, {18, 26, 72}}, {0.85, {102, 56, 76}}, {1, {235, 118, 36}}});
  for (int i = 0; i < 70; ++i) {
    const double x = Noise(i, 1, 77) * 600, y = Noise(i, 2, 77) * 95;
    if (y < 56 && x > 150 && x < 450) continue;  // keep the title area calm
    SetRgb(cr, Noise(i, 3, 77) < 0.3 ? Rgb{250, 240, 190} : Rgb{200, 210, 240});
    cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    cairo_fill(cr);
  }
  // a crescent moon
  SetRgb(cr, {250, 244, 210});
  cairo_arc(cr, 520, 52, 14, 0, 2 * M_PI);
  cairo_fill(cr);
  SetRgb(cr, {10, 14, 40});
  cairo_arc(cr, 527, 47, 12, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Hills(cairo_t* cr, double base, double amp, double f, double ph, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 240);
  for (int x = 0; x <= 600; x += 4)
    cairo_line_to(
        cr, x, base - amp * (0.6 * std::sin(x * f + ph) + 0.4 * std::sin(x * f * 2.3 + ph * 1.7)));
  cairo_line_to(cr, 600, 240);
  cairo_close_path(cr);
  SetRgb(cr, c);
  cairo_fill(cr);
}

void Landscape(cairo_t* cr) {
  Hills(cr, 142, 16, 0.012, 1.0, {30, 30, 62});
  Hills(cr, 156, 12, 0.019, 2.5, {18, 44, 34});
  VerticalGradient(cr, 162, 240, {{0, {31, 77, 36}}, {1, {10, 26, 13}}});
  Hills(cr, 166, 6, 0.03, 0.3, {22, 56, 28});
  Trees(cr, 8, 150, 160, 5);
  Trees(cr, 440, 590, 158, 9);
}

// Where the road is at t = 0 (the picture's foot) .. 1 (the horizon): centre, y and width.
struct RoadPoint {
  double x, y, w;
};
RoadPoint RoadAt(double t) { return {RoadX(t), 240 - t * 84, 150 - 140 * t}; }

// The road as a ribbon narrowing towards the horizon; `widen` > 1 gives its white verge.
void RoadRibbon(cairo_t* cr, double widen, Rgb c) {
  cairo_new_path(cr);
  constexpr int n = 40;
  for (int k = 0; k <= 2 * n + 1; ++k) {
    const bool back = k > n;  // out along the left edge, back along the right
    const RoadPoint p = RoadAt(double(back ? 2 * n + 1 - k : k) / n);
    cairo_line_to(cr, p.x + (back ? 1 : -1) * (p.w * widen + 1) / 2, p.y);
  }
  cairo_close_path(cr);
  SetRgb(cr, c);
  cairo_fill(cr);
}

// The credits lie right-aligned at the foot of the picture's right part; a marker post there
// would read as one more letter.
bool InCredits(double x, double top, double bottom) { return x > 370 && bottom > 190 && top < 240; }

void Road(cairo_t* cr) {
  RoadRibbon(cr, 1.08, {200, 200, 196});
  RoadRibbon(cr, 1.0, {58, 60, 70});
  SetRgb(cr, {230, 220, 150});
  for (int i = 1; i < 20; i += 2) {
    const RoadPoint a = RoadAt(i / 20.0), b = RoadAt((i + 0.6) / 20.0);
    if (std::abs(a.x - 300) < 45 && a.y > 200 && b.y < 235) continue;  // the panel's "Ok" lies here
    cairo_set_line_width(cr, 3.5 * (1 - i / 20.0 * 0.8));
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
  }
  // marker posts on both verges
  for (int i = 0; i < 6; ++i) {
    const RoadPoint p = RoadAt(0.08 + i * 0.15);
    const double off = p.w * 0.62 + 4, h = 12 * (p.w / 150) + 2;
    for (double side : {-1.0, 1.0}) {
      if (InCredits(p.x + side * off, p.y - h, p.y)) continue;
      SetRgb(cr, {230, 230, 226});
      cairo_rectangle(cr, p.x + side * off - 1, p.y - h, 2, h);
      cairo_fill(cr);
      SetRgb(cr, {230, 40, 30});
      cairo_rectangle(cr, p.x + side * off - 1, p.y - h, 2, h / 3);
      cairo_fill(cr);
    }
  }
}

// The first car seen from behind, driving into the night with its headlights on.
void CarFromBehind(cairo_t* cr) {
  const RoadPoint p = RoadAt(0.42);
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, -40);
  cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.7, 0.55);
  cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.7, 0.0);
  cairo_move_to(cr, -8, -6);
  cairo_line_to(cr, -26, -40);
  cairo_line_to(cr, 26, -40);
  cairo_line_to(cr, 8, -6);
  cairo_close_path(cr);
  FillWith(cr, beam);
  SetRgb(cr, col::Outline);
  RoundRect(cr, -13, -8, 26, 15, 4);
  cairo_fill(cr);
  RoundRect(cr, -12, -7, 24, 13, 3.5);
  FillWith(cr, BarGradient(-12, -7, 12, 6, col::Gold));
  SetRgb(cr, {20, 26, 40});
  RoundRect(cr, -8, -6, 16, 5, 1.5);
  cairo_fill(cr);
  SetRgb(cr, {255, 40, 30});
  cairo_rectangle(cr, -11, 1, 4, 2);
  cairo_rectangle(cr, 7, 1, 4, 2);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The about picture, 600 x 240: a night sky over hills, a road winding from the foot of the
// panel to the horizon, a car on it. The top is dark for the title, the foot for the credits.
void AboutScene(cairo_t* cr) {
  NightSky(cr);
  Landscape(cr);
  Road(cr);
  CarFromBehind(cr);
}

}  // namespace

void DrawScenes(Sheet& sheet) {
  sheet.Put(84, "SprCornerArtLeft", CornerLeft());
  sheet.Put(85, "SprCornerArtRight", CornerRight());
  sheet.Put(87, "SprFinaleDecor", FinaleDecor());
  const Picture about = Render(600, 240, AboutScene, true);
  for (int part = 0; part < 3; ++part) {
    Picture p{200, 240, std::vector<uint8_t>(200 * 240)};
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 200; ++x) p.at(x, y) = about.at(200 * part + x, y);
    sheet.Put(104 + part, "SprAboutPart" + std::to_string(part + 1), std::move(p));
  }
}

}  // namespace assetgen

// The two cars (one drawing turned to sixteen headings, each inside a 60 x 60 box centred on the
// lane), the flag pole, both flags in seven waving frames and the still flag icons.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "Catalogue.h"

namespace assetgen {

namespace {

struct CarPaint {
  Rgb body;
  Rgb stripe;
};

// A closed polygon path from points.
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  cairo_new_path(cr);
  for (const auto& [x, y] : pts) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

void Wheels(cairo_t* cr) {
  SetRgb(cr, {10, 10, 12});
  for (double sx : {-1.0, 1.0})
    for (double wy : {-13.0, 12.0}) {
      RoundRect(cr, sx * 12 - 3, wy - 5, 6, 10, 1.5);
      cairo_fill(cr);
    }
}

// Body with its outline and the two racing stripes.
void Body(cairo_t* cr, const CarPaint& paint, cairo_pattern_t* light) {
  SetRgb(cr, col::Outline);
  RoundRect(cr, -11.5, -21.5, 23, 43, 7);
  cairo_fill(cr);
  cairo_set_source(cr, light);
  RoundRect(cr, -10.5, -20.5, 21, 41, 6);
  cairo_fill(cr);
  SetRgb(cr, paint.stripe);
  cairo_rectangle(cr, -3.5, -20.5, 2.2, 41);
  cairo_rectangle(cr, 1.3, -20.5, 2.2, 41);
  cairo_fill(cr);
}

// Windscreen and rear window, and the roof between them in the body's paint.
void Cabin(cairo_t* cr, cairo_pattern_t* light, cairo_pattern_t* glass) {
  cairo_set_source(cr, glass);
  Polygon(cr, {{-8.5, -5}, {-7, -11}, {7, -11}, {8.5, -5}});
  cairo_fill(cr);
  Polygon(cr, {{-7.5, 9}, {7.5, 9}, {6.5, 13}, {-6.5, 13}});
  cairo_fill(cr);
  cairo_set_source(cr, light);
  RoundRect(cr, -7.5, -5, 15, 14, 2.5);
  cairo_fill(cr);
}

void Lights(cairo_t* cr) {
  SetRgb(cr, {255, 252, 220});
  RoundRect(cr, -9, -20.2, 4, 2.4, 1);
  RoundRect(cr, 5, -20.2, 4, 2.4, 1);
  cairo_fill(cr);
  SetRgb(cr, {230, 20, 16});
  cairo_rectangle(cr, -9, 18.6, 4, 1.8);
  cairo_rectangle(cr, 5, 18.6, 4, 1.8);
  cairo_fill(cr);
}

// A sports car seen from above, nose up, centred on the origin: 22 wide, 42 long, turned by
// `angle`. Its shading stays in the picture's frame, so the light is at the top-left whatever
// the heading.
void CarBody(cairo_t* cr, const CarPaint& paint, double angle) {
  cairo_pattern_t* light = BarGradient(-16, -16, 16, 16, paint.body);
  cairo_pattern_t* glass = cairo_pattern_create_linear(-10, -10, 10, 10);
  cairo_pattern_add_color_stop_rgb(glass, 0, 0.55, 0.70, 0.86);
  cairo_pattern_add_color_stop_rgb(glass, 0.5, 0.12, 0.18, 0.28);
  cairo_pattern_add_color_stop_rgb(glass, 1, 0.04, 0.06, 0.10);
  cairo_matrix_t m;  // undoes the turn for the gradients
  cairo_matrix_init_rotate(&m, angle);
  cairo_pattern_set_matrix(light, &m);
  cairo_pattern_set_matrix(glass, &m);
  cairo_rotate(cr, angle);
  Wheels(cr);
  Body(cr, paint, light);
  Cabin(cr, light, glass);
  Lights(cr);
  cairo_pattern_destroy(light);
  cairo_pattern_destroy(glass);
}

Picture Car(const CarPaint& paint, int heading) {
  return Render(60, 60, [&](cairo_t* cr) {
    cairo_translate(cr, 30, 30);
    CarBody(cr, paint, heading * M_PI / 8);
  });
}

// The pole: a 2-pixel shaft with a knob, 4 x 30, laid 2 px left of the flag.
Picture Pole() {
  return Render(4, 30, [](cairo_t* cr) {
    SetRgb(cr, col::Outline);
    cairo_rectangle(cr, 0, 2, 3, 28);
    cairo_fill(cr);
    SetRgb(cr, {226, 230, 236});
    cairo_rectangle(cr, 1, 2, 1, 27);
    cairo_fill(cr);
    SetRgb(cr, col::Brass);
    cairo_arc(cr, 1.5, 1.8, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
  });
}

// Cloth 18 x 14 hanging from the pole's top, its wave moved on by one seventh per frame.
void Cloth(cairo_t* cr, Rgb c, int frame, double width, double height) {
  const double phase = frame * 2 * M_PI / 7;
  auto wave = [&](double x) { return 1.6 * std::sin(phase - x * 0.42) * (x / width); };
  cairo_new_path(cr);
  for (double x = 0; x <= width; x += 1) cairo_line_to(cr, x, 2 + wave(x));
  for (double x = width; x >= 0; x -= 1)
    cairo_line_to(cr, x, 2 + height * (1 - 0.12 * x / width) + wave(x));
  cairo_close_path(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  SetRgb(cr, col::Outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, width, 0);
  for (int i = 0; i <= 8; ++i) {
    const double x = width * i / 8;
    const double lit = 1.0 + 0.28 * std::cos(phase - x * 0.42);
    const Rgb s = Shade(c, lit);
    cairo_pattern_add_color_stop_rgb(p, i / 8.0, s.r / 255.0, s.g / 255.0, s.b / 255.0);
  }
  FillWith(cr, p);
}

Picture Flag(Rgb c, int frame) {
  return Render(20, 17, [&](cairo_t* cr) {
    cairo_translate(cr, 0.5, 0);
    Cloth(cr, c, frame, 17, 11);
  });
}

// A still flag for the status line: pole and a small pennant, 8 x 14.
Picture FlagIcon(Rgb c) {
  return Render(8, 14, [&](cairo_t* cr) {
    SetRgb(cr, {210, 214, 222});
    cairo_rectangle(cr, 0, 0, 1, 14);
    cairo_fill(cr);
    SetRgb(cr, col::Outline);
    cairo_rectangle(cr, 1, 0, 7, 7);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, 6, 5);
    FillWith(cr, BarGradient(1, 1, 7, 6, c));
  });
}

}  // namespace

void DrawVehicles(Sheet& sheet) {
  const CarPaint first{col::Gold, {30, 30, 34}};
  const CarPaint second{col::Azure, {240, 244, 248}};
  for (int h = 0; h < 16; ++h) {
    sheet.Put(h, "SprCar1+" + std::to_string(h), Car(first, h));
    sheet.Put(16 + h, "SprCar2+" + std::to_string(h), Car(second, h));
  }
  sheet.Put(47, "SprFlagPole", Pole());
  for (int f = 0; f < 7; ++f) {
    sheet.Put(48 + f, "SprFlag1+" + std::to_string(f), Flag(col::Gold, f));
    sheet.Put(55 + f, "SprFlag2+" + std::to_string(f), Flag(col::Azure, f));
  }
  sheet.Put(98, "SprFlagIcon1", FlagIcon({250, 204, 30}));
  sheet.Put(102, "SprFlagIcon2", FlagIcon({40, 200, 240}));
}

}  // namespace assetgen

// The ten tiles (grass with asphalt roads that meet each edge in its middle, lanes on the car
// paths), the tile frame, the edges around the board, the dark square and the start line.
#include <cmath>
#include <utility>
#include <vector>

#include "Catalogue.h"

namespace assetgen {

namespace {

constexpr double kRoadHalf = 16;  // asphalt 32 wide; white lines and a dark kerb outside it
constexpr double kInset = 12;     // a curve runs straight for 12 px, then turns on a 28 px radius

struct Pt {
  double x, y;
};
using Line = std::vector<Pt>;

// Centre line of a straight road (vertical or horizontal), reaching a little past both edges.
Line Straight(bool vertical) {
  if (vertical) return {{40, -6}, {40, 86}};
  return {{-6, 40}, {86, 40}};
}

// Centre line of a curve around tile corner (cx, cy): along the car paths' 12 px straights and
// a quarter circle of radius 28 between them.
Line Curve(double cx, double cy) {
  const double sx = cx == 0 ? 1 : -1, sy = cy == 0 ? 1 : -1;
  const Pt centre{cx + sx * kInset, cy + sy * kInset};
  Line l{{40, cy - sy * 6}, {40, centre.y}};
  const double a0 = std::atan2(0, 40 - centre.x), a1 = std::atan2(40 - centre.y, 0);
  double da = a1 - a0;
  while (da > M_PI) da -= 2 * M_PI;
  while (da < -M_PI) da += 2 * M_PI;
  const double r = std::abs(40 - centre.x);
  for (int i = 1; i < 24; ++i) {
    const double a = a0 + da * i / 24;
    l.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  l.push_back({centre.x, 40});
  l.push_back({cx - sx * 6, 40});
  return l;
}

// The roads of each tile kind (kind 1 has none), as TurnTab joins the sides.
std::vector<Line> RoadsOf(int kind) {
  switch (kind) {
    case 2:
      return {Straight(false)};
    case 3:
      return {Straight(true)};
    case 4:
      return {Straight(true), Straight(false)};
    case 5:
      return {Curve(0, 80)};
    case 6:
      return {Curve(0, 0)};
    case 7:
      return {Curve(80, 0)};
    case 8:
      return {Curve(80, 80)};
    case 9:
      return {Curve(80, 80), Curve(0, 0)};
    case 10:
      return {Curve(0, 80), Curve(80, 0)};
    default:
      return {};
  }
}

void PathOf(cairo_t* cr, const Line& l) {
  cairo_new_path(cr);
  for (const Pt& p : l) cairo_line_to(cr, p.x, p.y);
}

void StrokeAll(cairo_t* cr, const std::vector<Line>& roads, double width, Rgb c) {
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, c);
  for (const Line& l : roads) {
    PathOf(cr, l);
    cairo_stroke(cr);
  }
}

// Point and direction at arc length s along a line.
std::pair<Pt, Pt> AlongLine(const Line& l, double s) {
  for (size_t i = 1; i < l.size(); ++i) {
    const double dx = l[i].x - l[i - 1].x, dy = l[i].y - l[i - 1].y;
    const double len = std::hypot(dx, dy);
    if (s <= len || i + 1 == l.size())
      return {{l[i - 1].x + dx * s / len, l[i - 1].y + dy * s / len}, {dx / len, dy / len}};
    s -= len;
  }
  return {l.back(), {1, 0}};
}

double LengthOf(const Line& l) {
  double total = 0;
  for (size_t i = 1; i < l.size(); ++i)
    total += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
  return total;
}

// White dashes along the middle of each road, kept off the tile edges (and out of the middle of a
// crossing, where two roads' dashes would meet).
void Dashes(cairo_t* cr, const std::vector<Line>& roads, bool crossing) {
  SetRgb(cr, col::LaneWhite);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const Line& l : roads) {
    const double len = LengthOf(l);
    // Straight roads carry dashes every 20 px from x (or y) 10 to 70, so the rhythm runs on
    // unbroken from tile to tile; curves three dashes about their middle.
    const bool straight = l.size() == 2;
    for (double off :
         straight ? std::vector<double>{-30, -10, 10, 30} : std::vector<double>{-20, 0, 20}) {
      auto [p, d] = AlongLine(l, len / 2 + off);
      if (crossing && std::abs(p.x - 40) < 18 && std::abs(p.y - 40) < 18) continue;
      cairo_move_to(cr, p.x - d.x * 4.5, p.y - d.y * 4.5);
      cairo_line_to(cr, p.x + d.x * 4.5, p.y + d.y * 4.5);
      cairo_stroke(cr);
    }
  }
}

// Speckles the pixels of one colour with its ramp neighbours: grass and asphalt get a texture.
void Speckle(Picture& pic, uint8_t base, uint8_t darker, uint8_t lighter, uint32_t seed,
             double amount) {
  for (int y = 0; y < pic.h; ++y)
    for (int x = 0; x < pic.w; ++x) {
      if (pic.at(x, y) != base) continue;
      const double n = Noise(x, y, seed);
      if (n < amount / 2)
        pic.at(x, y) = darker;
      else if (n > 1 - amount / 2)
        pic.at(x, y) = lighter;
    }
}

// A few tiny flowers in the grass, drawn before the roads so the roads cover those in the way.
void Flowers(cairo_t* cr, uint32_t seed) {
  const Rgb petals[] = {{250, 236, 90}, {250, 250, 244}, {236, 120, 200}};
  for (int i = 0; i < 5; ++i) {
    const double x = std::floor(4 + Noise(i, 5, seed) * 72),
                 y = std::floor(4 + Noise(i, 6, seed) * 72);
    SetRgb(cr, petals[i % 3]);
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    SetRgb(cr, col::GrassDark);
    cairo_rectangle(cr, x, y + 1, 1, 1);
    cairo_fill(cr);
  }
}

// Little grass blades, placed from a fixed seed, avoiding the roads (they are drawn first).
void GrassBlades(cairo_t* cr, uint32_t seed) {
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 22; ++i) {
    const double x = 3 + Noise(i, 1, seed) * 74, y = 4 + Noise(i, 2, seed) * 72;
    SetRgb(cr, Noise(i, 3, seed) < 0.5 ? col::GrassLight : col::GrassDark);
    cairo_move_to(cr, std::floor(x) + 0.5, std::floor(y));
    cairo_line_to(cr, std::floor(x) + 0.5 + (Noise(i, 4, seed) < 0.5 ? -1 : 1), std::floor(y) - 3);
    cairo_stroke(cr);
  }
}

Picture Tile(int kind) {
  const auto roads = RoadsOf(kind);
  const uint32_t seed = 100 + uint32_t(kind);
  Picture pic = Render(80, 80, [&](cairo_t* cr) {
    SetRgb(cr, col::Grass);
    cairo_paint(cr);
    GrassBlades(cr, seed);
    Flowers(cr, seed);
    // A crossing shares its asphalt, so both roads are laid layer by layer; the two curves of
    // kinds 9 and 10 are separate roads, each laid whole, so a white line parts them.
    const bool separate = kind == 9 || kind == 10;
    for (size_t i = 0; i < (separate ? roads.size() : 1); ++i) {
      const std::vector<Line> layer = separate ? std::vector<Line>{roads[i]} : roads;
      StrokeAll(cr, layer, kRoadHalf * 2 + 6, col::Kerb);
      StrokeAll(cr, layer, kRoadHalf * 2 + 4, col::LaneWhite);
      StrokeAll(cr, layer, kRoadHalf * 2, Shade(col::Asphalt, 0.85));
      StrokeAll(cr, layer, kRoadHalf * 2 - 4, col::Asphalt);
    }
    Dashes(cr, roads, kind == 4);
  });
  const Palette& pal = GamePalette();
  Speckle(pic, pal.Nearest(col::Grass), pal.Nearest(Shade(col::Grass, 0.86)),
          pal.Nearest(Shade(col::Grass, 1.12)), seed, 0.35);
  Speckle(pic, pal.Nearest(col::Asphalt), pal.Nearest(Shade(col::Asphalt, 0.82)),
          pal.Nearest(Shade(col::Asphalt, 1.14)), seed + 50, 0.3);
  if (kind == 1) {
    // The plain tile has no bevel of its own (the tile frame gives the movable ones theirs), so a
    // row of them reads as one lawn. Two colours of the game's texts hide in its grass: a pale
    // flower at the corner (the text colour) and a dark pebble (the text shadow).
    for (int dx = -1; dx <= 1; ++dx) pic.at(48 + dx, 23) = kTileB;
    pic.at(48, 22) = kTileB;
    pic.at(0, 0) = kTileA;
  }
  return pic;
}

// Thin bevel around a movable tile: light top and left, dark bottom and right.
Picture TileFrame() {
  return Render(80, 80, [](cairo_t* cr) {
    auto band = [cr](double inset, Rgb lit, Rgb dark) {
      SetRgb(cr, lit);
      cairo_move_to(cr, inset, 80 - inset);
      cairo_line_to(cr, inset, inset);
      cairo_line_to(cr, 80 - inset, inset);
      cairo_line_to(cr, 79 - inset, inset + 1);
      cairo_line_to(cr, inset + 1, inset + 1);
      cairo_line_to(cr, inset + 1, 79 - inset);
      cairo_close_path(cr);
      cairo_fill(cr);
      SetRgb(cr, dark);
      cairo_move_to(cr, 80 - inset, inset);
      cairo_line_to(cr, 80 - inset, 80 - inset);
      cairo_line_to(cr, inset, 80 - inset);
      cairo_line_to(cr, inset + 1, 79 - inset);
      cairo_line_to(cr, 79 - inset, 79 - inset);
      cairo_line_to(cr, 79 - inset, inset + 1);
      cairo_close_path(cr);
      cairo_fill(cr);
    };
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    band(0, Mix(col::GrassLight, {255, 255, 255}, 0.45), {16, 34, 14});
    band(1, col::GrassLight, col::GrassDark);
  });
}

// A 2-pixel groove: `first` then `second` colour across its width (or height).
Picture Groove(int w, int h, Rgb first, Rgb second) {
  return Render(w, h, [&](cairo_t* cr) {
    SetRgb(cr, first);
    cairo_rectangle(cr, 0, 0, w > h ? w : 1, w > h ? 1 : h);
    cairo_fill(cr);
    SetRgb(cr, second);
    cairo_rectangle(cr, w > h ? 0 : 1, w > h ? 1 : 0, w > h ? w : 1, w > h ? 1 : h);
    cairo_fill(cr);
  });
}

// Four of these blank a board cell; the faint texture repeats every 10 px, so squares laid at any
// multiple of 10 meet seamlessly.
Picture Dark() {
  Picture pic = Render(40, 40, [](cairo_t* cr) {
    SetRgb(cr, {18, 20, 26});
    cairo_paint(cr);
  });
  const uint8_t alt = GamePalette().Nearest({26, 28, 36});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if ((x % 10 == 2 && y % 10 == 2) || (x % 10 == 7 && y % 10 == 7)) pic.at(x, y) = alt;
  return pic;
}

// Chequered start and finish line across the left road, with a post at each end.
Picture Finish() {
  return Render(48, 8, [](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 2; ++j) {
        SetRgb(cr, (i + j) % 2 ? col::Outline : Rgb{240, 240, 236});
        cairo_rectangle(cr, 4 + 4 * i, 4 * j, 4, 4);
        cairo_fill(cr);
      }
    for (double x : {0.0, 44.0}) {
      SetRgb(cr, col::Outline);
      cairo_rectangle(cr, x, 0, 4, 8);
      cairo_fill(cr);
      SetRgb(cr, col::SignalRed);
      cairo_rectangle(cr, x + 1, 1, 2, 6);
      cairo_fill(cr);
      SetRgb(cr, {255, 150, 130});
      cairo_rectangle(cr, x + 1, 1, 1, 3);
      cairo_fill(cr);
    }
  });
}

}  // namespace

void DrawTiles(Sheet& sheet) {
  sheet.Put(32, "SprTile", Tile(1));
  for (int kind = 2; kind <= 10; ++kind)
    sheet.Put(31 + kind, "SprTile+" + std::to_string(kind - 1), Tile(kind));
  sheet.Put(42, "SprTileFrame", TileFrame());
  sheet.Put(43, "SprRightRoadEdge", Groove(2, 80, {16, 34, 14}, col::GrassDark));
  sheet.Put(44, "SprBoardBottomEdge",
            Groove(84, 2, Mix(col::GrassLight, {255, 255, 255}, 0.3), col::GrassLight));
  sheet.Put(45, "SprLeftRoadEdge", Groove(2, 80, col::GrassDark, {16, 34, 14}));
  sheet.Put(46, "SprBoardTopEdge", Groove(84, 2, col::Outline, {16, 34, 14}));
  sheet.Put(82, "SprFinish", Finish());
  sheet.Put(94, "SprDark", Dark());
}

}  // namespace assetgen

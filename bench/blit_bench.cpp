// Our Blit8 against SDL2's RLE colour-key blit of the same 8-bit pictures of the game's sprite
// sheet, after checking that both leave the same pixels; and a short canvas text.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "bench/BenchTables.h"
#include "graphics/Sprites.h"

namespace vortago {
namespace {

// Both screens are made this size, and Background and SamePixels walk exactly these bounds, so the
// comparison covers every pixel a blit can reach.
constexpr int kScreenW = 800, kScreenH = 608;
constexpr int kAt = 100;  // where the pictures land; the x offset moves by 0..7 between draws

struct Picture {
  std::string name;
  // The sprite number passed to sheet.Item().
  int number;
};

// The pictures the board draws most: the opaque tiles, the tile frame, every car heading, and
// objects with transparent parts.
std::vector<Picture> Pictures() {
  std::vector<Picture> list;
  // Pads to two digits, so 7 gives "07": the results are kept in a map ordered by name, and car02
  // must come before car10.
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  for (int i = 0; i <= 9; ++i) list.push_back({"tile" + std::to_string(i), SprTile + i});
  list.push_back({"tileframe", SprTileFrame});
  for (int h = 0; h < 16; ++h) list.push_back({"car" + two(h), SprCar1 + h});
  list.push_back({"fuel", SprFuel});
  list.push_back({"stop", SprStop});
  list.push_back({"oil", SprOil});
  list.push_back({"decor0", SprDecor0});
  return list;
}

// Every picture, our surface and SDL's twin of it, kept for the whole run.
struct BlitWorld {
  TSprite sheet;
  TPaletteHandle palette;
  TDrawSurface screen;
  // The raw SDL pointers below are owned here. They stay null, and the list short, until Load
  // reaches them, so the destructor also suits a Load that stopped halfway.
  SDL_Palette* sdlPalette = nullptr;
  SDL_Surface* sdlScreen = nullptr;
  std::vector<SDL_Surface*> sdlPictures;  // by picture, in the order of Pictures()

  bool Load(std::string& error);
  ~BlitWorld();
};

// The picture's pixels on a key index it does not use, as SDL wants a colour-keyed surface.
SDL_Surface* SdlTwin(const TSpriteImage* image, SDL_Palette* palette) {
  const int w = int(image->Width), h = int(image->Height);
  TDrawSurface flat;
  flat.SetWidth(w);
  flat.SetHeight(h);
  flat.SetPixelFormat(pf8bit);
  bool used[256] = {};
  // The runs follow the header without gaps: three bytes, the third being the pixel count, then
  // that many palette indexes. A run of 5 pixels therefore takes 8 bytes.
  const uint8_t* run = reinterpret_cast<const uint8_t*>(image) + sizeof(TSpriteImage);
  for (uint32_t n = 0; n < image->RunCount; ++n) {
    for (int j = 0; j < run[2]; ++j) used[run[3 + j]] = true;
    run += 3 + run[2];
  }
  // Takes the lowest free index: with 0, 1 and 3 in use the key is 2.
  int key = 0;
  while (key < 256 && used[key]) ++key;
  // A picture using all 256 indexes leaves none for transparency; the null makes Load fail.
  if (key == 256) return nullptr;
  // The fill must come before Blit8, since pixels that no run covers have to keep the key.
  for (int y = 0; y < h; ++y) std::fill_n(flat.Rows()[y], w, uint8_t(key));
  Blit8(flat, 0, 0, image);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
  if (!s) return nullptr;
  // Copied row by row because SDL's pitch may be larger than the width.
  for (int y = 0; y < h; ++y)
    std::copy_n(flat.Rows()[y], w, static_cast<uint8_t*>(s->pixels) + y * s->pitch);
  // Twins and SDL screen share one palette, so SDL copies indexes unchanged and the raw bytes can
  // be compared.
  SDL_SetSurfacePalette(s, palette);
  // Set after the pixels are in place, because SDL encodes from them at the first blit.
  // CheckSamePixels makes that blit, which keeps the encoding out of the timings.
  SDL_SetColorKey(s, SDL_RLEACCEL, Uint32(key));
  return s;
}

bool BlitWorld::Load(std::string& error) {
  std::ifstream spr(std::string(VORTAGO_RUN_DIR) + "kelvo.spr", std::ios::binary);
  std::ifstream pal(std::string(VORTAGO_RUN_DIR) + "kelvo.pal", std::ios::binary);
  if (!spr || !pal || !sheet.LoadFromFile(spr)) {
    error = "kelvo.spr or kelvo.pal missing in " VORTAGO_RUN_DIR;
    return false;
  }
  palette = ReadPalette(pal);
  screen.SetWidth(kScreenW);
  screen.SetHeight(kScreenH);
  screen.SetPixelFormat(pf8bit);
  screen.SetPalette(palette);
  sdlPalette = SDL_AllocPalette(256);
  SDL_Color colors[256];
  for (int i = 0; i < 256; ++i)
    colors[i] = {palette->Entries[i].Red, palette->Entries[i].Green, palette->Entries[i].Blue, 255};
  SDL_SetPaletteColors(sdlPalette, colors, 0, 256);
  sdlScreen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_SetSurfacePalette(sdlScreen, sdlPalette);
  for (const Picture& p : Pictures()) {
    const TSpriteImage* image = sheet.Item(p.number);
    SDL_Surface* twin = image ? SdlTwin(image, sdlPalette) : nullptr;
    if (!twin) {
      error = "picture " + p.name + " cannot be made for SDL";
      return false;
    }
    // The position in this list is the only link to the picture, so Pictures() must return the
    // same order on every call.
    sdlPictures.push_back(twin);
  }
  return true;
}

BlitWorld::~BlitWorld() {
  for (SDL_Surface* s : sdlPictures) SDL_FreeSurface(s);
  if (sdlScreen) SDL_FreeSurface(sdlScreen);
  if (sdlPalette) SDL_FreePalette(sdlPalette);
}

// The same background in both screens, so that what a blit leaves can be compared.
void Background(BlitWorld& w) {
  for (int y = 0; y < kScreenH; ++y) {
    uint8_t* ours = w.screen.Rows()[y];
    uint8_t* theirs = static_cast<uint8_t*>(w.sdlScreen->pixels) + y * w.sdlScreen->pitch;
    // The sum wraps at 256: x = 100, y = 100 gives 1000, stored as 232. Neighbours in a row differ
    // by 7, so a pixel shifted or wrongly left alone shows up.
    for (int x = 0; x < kScreenW; ++x) ours[x] = theirs[x] = uint8_t(x * 7 + y * 3);
  }
}

void SdlBlit(BlitWorld& w, size_t k, int x) {
  // SDL ignores the width and height here and writes the clipped rectangle back, hence a fresh one
  // for each call.
  SDL_Rect at{x, kAt, 0, 0};
  SDL_BlitSurface(w.sdlPictures[k], nullptr, w.sdlScreen, &at);
}

bool SamePixels(BlitWorld& w) {
  for (int y = 0; y < kScreenH; ++y) {
    const uint8_t* theirs = static_cast<uint8_t*>(w.sdlScreen->pixels) + y * w.sdlScreen->pitch;
    if (!std::equal(theirs, theirs + kScreenW, w.screen.Rows()[y])) return false;
  }
  return true;
}

// Both blits of every picture at every offset leave identical screens.
bool CheckSamePixels(BlitWorld& w, const std::vector<Picture>& pictures, std::string& error) {
  for (size_t k = 0; k < pictures.size(); ++k)
    for (int dx = 0; dx < 8; ++dx) {
      // Redrawn for each offset, otherwise pixels left by the previous draw could hide a missing
      // one.
      Background(w);
      Blit8(w.screen, kAt + dx, kAt, w.sheet.Item(pictures[k].number));
      SdlBlit(w, k, kAt + dx);
      if (!SamePixels(w)) {
        error = "our blit and SDL's differ on " + pictures[k].name;
        return false;
      }
    }
  return true;
}

}  // namespace

void RegisterBlitBenchmarks() {
  // Static because the registered lambdas use it after this function has returned.
  static BlitWorld world;
  static const std::vector<Picture> pictures = Pictures();
  std::string error;
  // On failure nothing is registered, and the blit table printed after the run has no rows.
  if (!world.Load(error) || !CheckSamePixels(world, pictures, error)) {
    std::fprintf(stderr, "blit benchmarks skipped: %s\n", error.c_str());
    return;
  }
  for (size_t k = 0; k < pictures.size(); ++k) {
    const TSpriteImage* image = world.sheet.Item(pictures[k].number);
    // PrintBlitTable pairs the two results by these prefixes and the common picture name.
    benchmark::RegisterBenchmark(("Blit/ours/" + pictures[k].name).c_str(),
                                 [image](benchmark::State& state) {
                                   int dx = 0;
                                   for (auto _ : state) {
                                     Blit8(world.screen, kAt + dx, kAt, image);
                                     // Steps through 0..7 and wraps, as 8 & 7 is 0, so the time
                                     // averages over all alignments within eight bytes.
                                     dx = (dx + 1) & 7;
                                     // Keeps the compiler from dropping pixel writes that nothing
                                     // reads.
                                     benchmark::ClobberMemory();
                                   }
                                 });
    benchmark::RegisterBenchmark(("Blit/sdl/" + pictures[k].name).c_str(),
                                 [k](benchmark::State& state) {
                                   int dx = 0;
                                   for (auto _ : state) {
                                     SdlBlit(world, k, kAt + dx);
                                     dx = (dx + 1) & 7;
                                     benchmark::ClobberMemory();
                                   }
                                 });
  }
}

namespace {

void BM_TextOutShort(benchmark::State& state) {
  TDrawSurface s;
  s.SetWidth(kScreenW);
  s.SetHeight(kScreenH);
  s.SetPixelFormat(pf8bit);
  TCanvas& c = s.GetCanvas();
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Size = 10;
  c.Font.Bold = true;
  c.Font.Color = clSilver;
  // Converted once outside the timed loop, so only TextOut is measured.
  static const std::string text = Utf8ToCp1251("Очки: 12345");
  for (auto _ : state) {
    c.TextOut(100, 200, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutShort);

}  // namespace
}  // namespace vortago

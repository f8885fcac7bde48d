// assetgen: draws every picture of the game, and writes the palette kelvo.pal and the sprite sheet
// kelvo.spr into the folder given as its argument, and a contact sheet PNG of all pictures (into
// that folder too, unless a second argument names the file). With --icons DIR it writes the
// program's icons instead.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "Catalogue.h"
#include "Icons.h"
#include "graphics/Sprites.h"

namespace {

using namespace assetgen;

// An 8-bit bitmap of the picture with one extra key-coloured column on the right, whose top pixel
// serves as the key point when cutting.
std::unique_ptr<vortago::TBitmap> ToBitmap(const Picture& p, int w, int h) {
  auto bmp = std::make_unique<vortago::TBitmap>();
  bmp->SetPixelFormat(vortago::pf8bit);
  bmp->SetWidth(w + 1);
  bmp->SetHeight(h);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = bmp->ScanLine(y);
    for (int x = 0; x <= w; ++x) row[x] = x < p.w && y < p.h ? p.at(x, y) : uint8_t(kKey);
  }
  return bmp;
}

void AddPicture(vortago::TSprite& sprites, const std::optional<Picture>& pic) {
  if (pic) {
    const auto bmp = ToBitmap(*pic, pic->w, pic->h);
    sprites.AddFromBitmap(*bmp, {0, 0, pic->w, pic->h}, {pic->w, 0});
  } else {
    // An empty entry: the maker refuses a rectangle wider than 255, which adds an empty frame.
    const auto bmp = ToBitmap(Picture{}, 256, 1);
    sprites.AddFromBitmap(*bmp, {0, 0, 256, 1}, {256, 0});
  }
}

// Writes a file through a temporary beside it, so a failed run never leaves half a file behind.
bool WriteVia(const std::string& path, const std::function<bool(std::ostream&)>& write) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f || !write(f) || !f.flush()) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool WritePalette(const std::string& path) {
  return WriteVia(path, [](std::ostream& f) {
    const std::string bytes = GamePalette().FileBytes();
    return bool(f.write(bytes.data(), std::streamsize(bytes.size())));
  });
}

bool WriteSprites(const Sheet& sheet, const std::string& path) {
  vortago::TSprite sprites;
  for (const auto& pic : sheet.pics) AddPicture(sprites, pic);
  return WriteVia(path, [&](std::ostream& f) { return sprites.SaveToFile(f); });
}

}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc > 1 && std::string(argv[1]) == "--icons";
  if (argc < 2 + (icons ? 1 : 0)) {
    std::fprintf(stderr, "usage: assetgen OUTDIR [CONTACT_SHEET_PNG] | assetgen --icons OUTDIR\n");
    return 2;
  }
  std::string dir = argv[icons ? 2 : 1];
  if (!dir.empty() && dir.back() != '/') dir += '/';
  const Sheet sheet = BuildSheet();
  if (icons) {
    if (WriteIcons(sheet, dir)) return 0;
    std::fprintf(stderr, "assetgen: cannot write the icons into %s\n", dir.c_str());
    return 1;
  }
  if (!WritePalette(dir + "kelvo.pal")) {
    std::fprintf(stderr, "assetgen: cannot write %skelvo.pal\n", dir.c_str());
    return 1;
  }
  if (!WriteSprites(sheet, dir + "kelvo.spr")) {
    std::fprintf(stderr, "assetgen: cannot write %skelvo.spr\n", dir.c_str());
    return 1;
  }
  const std::string contactSheet = argc > 2 ? argv[2] : dir + "contact-sheet.png";
  if (!WriteContactSheet(sheet, contactSheet))
    std::fprintf(stderr, "assetgen: cannot write the contact sheet\n");
  return 0;
}

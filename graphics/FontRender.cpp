// FreeType and fontconfig behind the canvas text: faces found once, glyphs rendered once.
#include "graphics/FontRender.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Bitmap.h"

namespace vortago {

namespace {

constexpr double kDpi = 96.0;
// Anti-aliased glyphs, resolved against the palette by the canvas; monochrome when false.
constexpr bool kAntiAlias = true;

// The faces we look for, best first. The layout's texts were placed for a face as narrow as
// Liberation Sans (the metrics of the most common Windows face; Arimo has the same); DejaVu Sans
// is wider and only a fallback; the last entry takes whatever sans-serif face there is.
struct FaceChoice {
  const char* request;
  std::vector<std::string> accepted;  // families a match may have; empty = any
};

const std::vector<FaceChoice>& FaceChoices() {
  static const std::vector<FaceChoice> choices = {
      {"Liberation Sans", {"Liberation Sans", "Arimo"}},
      {"DejaVu Sans", {"DejaVu Sans"}},
      {"sans-serif", {}},
  };
  return choices;
}

bool HasFamily(FcPattern* match, const std::vector<std::string>& accepted) {
  if (accepted.empty()) return true;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    for (const std::string& a : accepted)
      if (a == reinterpret_cast<const char*>(family)) return true;
  return false;
}

// The font file fontconfig matches for one choice and weight; empty when the match is some other
// family (fontconfig always answers with something).
std::string MatchFile(FcConfig* config, const FaceChoice& choice, bool bold, int& index,
                      std::string& family) {
  std::string path;
  const std::string name = std::string(choice.request) + (bold ? ":bold" : ":regular");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) return path;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* first = nullptr;
    if (HasFamily(match, choice.accepted) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      path = reinterpret_cast<const char*>(file);
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      if (FcPatternGetString(match, FC_FAMILY, 0, &first) == FcResultMatch && first)
        family = reinterpret_cast<const char*>(first);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

// The font file of a weight, through our own fontconfig configuration (the library's global one
// is never freed, ours goes with the cache): the first face of the choices that is installed.
std::string FontFile(FcConfig* config, bool bold, int& index, std::string& family) {
  index = 0;
  if (!config) return {};
  for (const FaceChoice& choice : FaceChoices()) {
    std::string path = MatchFile(config, choice, bold, index, family);
    if (!path.empty()) return path;
  }
  return {};
}

// The process-wide FreeType library and the faces opened from it, one per weight and size.
class TFontCache {
 public:
  TFontCache() : FConfig(FcInitLoadConfigAndFonts()) {
    if (FT_Init_FreeType(&FLibrary) != 0) {
      FLibrary = nullptr;
      return;
    }
    // The classic TrueType hinter snaps stems to whole pixels in both directions: crisp letters
    // that keep their shape once mapped to a 256-colour palette.
    FT_UInt version = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(FLibrary, "truetype", "interpreter-version", &version);
  }
  ~TFontCache() {
    for (auto& [key, entry] : FFonts)
      if (entry.second) FT_Done_Face(entry.second);
    if (FLibrary) FT_Done_FreeType(FLibrary);
    if (FConfig) FcConfigDestroy(FConfig);
  }
  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;

  TSizedFont* Find(int points, bool bold) {
    const auto key = std::make_pair(points, bold);
    auto it = FFonts.find(key);
    if (it == FFonts.end()) it = FFonts.emplace(key, Open(points, bold)).first;
    return it->second.second ? it->second.first.get() : nullptr;
  }

  const std::string& Family() {
    Find(9, true);  // a face is looked up on first use
    return FFamily;
  }

  FT_Face FaceOf(const TSizedFont& font) {
    for (auto& [key, entry] : FFonts)
      if (entry.first.get() == &font) return entry.second;
    return nullptr;
  }

 private:
  using TEntry = std::pair<std::unique_ptr<TSizedFont>, FT_Face>;

  TEntry Open(int points, bool bold) {
    TEntry entry{std::make_unique<TSizedFont>(), nullptr};
    if (!FLibrary || points <= 0) return entry;
    int index = 0;
    const std::string path = FontFile(FConfig, bold, index, FFamily);
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(FLibrary, path.c_str(), index, &face) != 0) return entry;
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(points) * 64, FT_UInt(kDpi), FT_UInt(kDpi)) != 0 ||
        face->units_per_EM == 0) {
      FT_Done_Face(face);
      return entry;
    }
    // The cell spans ascender to descender at the exact (unrounded) size, rounded up.
    const double scale = points * kDpi / 72.0 / face->units_per_EM;
    entry.first->Ascender = int(std::lround(face->ascender * scale));
    entry.first->Height = int(std::ceil((face->ascender - face->descender) * scale - 1e-9));
    entry.second = face;
    return entry;
  }

  FcConfig* FConfig = nullptr;
  FT_Library FLibrary = nullptr;
  std::string FFamily;  // of the face found last
  std::map<std::pair<int, bool>, TEntry> FFonts;
};

TFontCache& Cache() {
  static TFontCache cache;
  return cache;
}

void CopyCoverage(const FT_Bitmap& bm, TGlyph& g) {
  g.Width = int(bm.width);
  g.Rows = int(bm.rows);
  g.Coverage.assign(size_t(g.Width) * g.Rows, 0);
  for (int y = 0; y < g.Rows; ++y) {
    const uint8_t* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
    for (int x = 0; x < g.Width; ++x) {
      const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
      const uint8_t v = mono ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : src[x];
      g.Coverage[size_t(y) * g.Width + x] = v;
    }
  }
}

std::unique_ptr<TGlyph> Render(FT_Face face, uint8_t byte1251) {
  auto g = std::make_unique<TGlyph>();
  const char32_t code = Cp1251ToUnicode(std::string(1, char(byte1251)))[0];
  const FT_Int32 load = kAntiAlias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (!face || FT_Load_Char(face, code, FT_LOAD_DEFAULT | load) != 0) return g;
  FT_GlyphSlot slot = face->glyph;
  g->Advance = int((slot->advance.x + 32) >> 6);
  if (FT_Render_Glyph(slot, kAntiAlias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
    return g;
  g->Left = slot->bitmap_left;
  g->Top = slot->bitmap_top;
  CopyCoverage(slot->bitmap, *g);
  return g;
}

}  // namespace

TSizedFont* FindFont(int points, bool bold) { return Cache().Find(points, bold); }

const std::string& FontFamily() { return Cache().Family(); }

const TGlyph& GlyphOf(TSizedFont& font, uint8_t byte1251) {
  auto& slot = font.Glyphs[byte1251];
  if (!slot) slot = Render(Cache().FaceOf(font), byte1251);
  return *slot;
}

}  // namespace vortago

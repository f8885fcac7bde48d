// Cutting a SoundFont 2 file's preset tables down to some programs, and the file callbacks
// through which FluidSynth reads the result: the original's header and sample data, new tables.
#include "platform/sdl/SoundFontSubset.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace vortago {

namespace {

// The tables of the preset data, in the order of the file, with the size of one record each.
constexpr int kTableCount = 9;
const char* const kTableTags[kTableCount] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                             "ibag", "imod", "igen", "shdr"};
constexpr size_t kRecordSizes[kTableCount] = {38, 4, 10, 4, 22, 4, 10, 4, 46};
enum Table { kPhdr, kPbag, kPmod, kPgen, kInst, kIbag, kImod, kIgen, kShdr };
constexpr size_t kPresetProgram = 20, kPresetBag = 24, kInstBag = 20;  // offsets in a record
constexpr uint16_t kInstrumentGenerator = 41;

uint32_t Little(const char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
  return v;
}
uint16_t U16(const std::string& s, size_t at) { return uint16_t(Little(s.data() + at, 2)); }
void Put16(std::string& s, size_t at, size_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char(v >> 8 & 0xFF);
}
void Append32(std::string& s, size_t v) {
  for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xFF);
}
std::string ChunkHeader(const char* tag, size_t bytes) {
  std::string h(tag, 4);
  Append32(h, bytes);
  return h;
}

// A cut-down soundfont as FluidSynth reads it: `prefix`, then `fileBytes` of the original file
// from `fileOffset` (its sample data), then `suffix`.
struct VirtualFont {
  std::string path, prefix, suffix;
  uint64_t fileOffset = 0, fileBytes = 0;
  uint64_t Size() const { return prefix.size() + fileBytes + suffix.size(); }
};

std::mutex gFontsLock;  // FluidSynth opens fonts on the game's thread and on the audio thread
std::map<std::string, std::shared_ptr<const VirtualFont>>& Fonts() {
  static std::map<std::string, std::shared_ptr<const VirtualFont>> fonts;
  return fonts;
}

// An open file: a cut-down soundfont (`font` set) or any other file, read as it is.
struct Handle {
  std::shared_ptr<const VirtualFont> font;
  FILE* file = nullptr;
  uint64_t pos = 0;
};

void* Open(const char* name) {
  auto h = std::make_unique<Handle>();
  {
    std::lock_guard lock(gFontsLock);
    const auto it = Fonts().find(name);
    if (it != Fonts().end()) h->font = it->second;
  }
  h->file = std::fopen(h->font ? h->font->path.c_str() : name, "rb");
  return h->file == nullptr ? nullptr : h.release();
}

// Copies the part of [from, from + size) that lies in `part` (which starts at `partStart`).
void CopyFrom(const std::string& part, uint64_t partStart, uint64_t from, uint64_t size, char* to) {
  const uint64_t begin = std::max(from, partStart),
                 end = std::min(from + size, partStart + part.size());
  if (begin < end) std::memcpy(to + (begin - from), part.data() + (begin - partStart), end - begin);
}

int Read(void* buf, fluid_long_long_t count, void* handle) {
  auto* h = static_cast<Handle*>(handle);
  if (count < 0) return FLUID_FAILED;
  const auto n = uint64_t(count);
  if (!h->font) return std::fread(buf, 1, n, h->file) == n ? FLUID_OK : FLUID_FAILED;
  const VirtualFont& f = *h->font;
  if (n > f.Size() - std::min(h->pos, f.Size())) return FLUID_FAILED;
  auto* to = static_cast<char*>(buf);
  CopyFrom(f.prefix, 0, h->pos, n, to);
  CopyFrom(f.suffix, f.prefix.size() + f.fileBytes, h->pos, n, to);
  const uint64_t begin = std::max(h->pos, uint64_t(f.prefix.size()));
  const uint64_t end = std::min(h->pos + n, f.prefix.size() + f.fileBytes);
  if (begin < end) {
    const uint64_t at = f.fileOffset + (begin - f.prefix.size());
    if (fseeko(h->file, off_t(at), SEEK_SET) != 0 ||
        std::fread(to + (begin - h->pos), 1, end - begin, h->file) != end - begin)
      return FLUID_FAILED;
  }
  h->pos += n;
  return FLUID_OK;
}

int Seek(void* handle, fluid_long_long_t offset, int origin) {
  auto* h = static_cast<Handle*>(handle);
  if (!h->font) return fseeko(h->file, off_t(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
  const int64_t size = int64_t(h->font->Size());
  const int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? int64_t(h->pos) : size;
  if (offset < -base || offset > size - base) return FLUID_FAILED;
  h->pos = uint64_t(base + offset);
  return FLUID_OK;
}

fluid_long_long_t Tell(void* handle) {
  auto* h = static_cast<Handle*>(handle);
  return h->font ? fluid_long_long_t(h->pos) : fluid_long_long_t(ftello(h->file));
}

int Close(void* handle) {
  auto* h = static_cast<Handle*>(handle);
  std::fclose(h->file);
  delete h;
  return FLUID_OK;
}

}  // namespace

struct SoundFontSubset::Tables {
  std::string info;                            // the whole INFO list, its header included
  uint64_t sampleOffset = 0, sampleBytes = 0;  // the sdta list in the file, header included
  std::string table[kTableCount];
  size_t Records(int t) const { return table[t].size() / kRecordSizes[t]; }
  // Field `at` of record `i` of table `t`.
  uint16_t Field(int t, size_t i, size_t at) const {
    return U16(table[t], i * kRecordSizes[t] + at);
  }
};

namespace {

// The pdta list's tables, each whole records with a closing record.
bool ReadTables(const std::string& pdta, SoundFontSubset::Tables& t) {
  size_t at = 0;
  for (int i = 0; i < kTableCount; ++i) {
    if (pdta.size() - at < 8 || pdta.compare(at, 4, kTableTags[i]) != 0) return false;
    const uint32_t bytes = Little(pdta.data() + at + 4, 4);
    const size_t fewest = i == kPmod || i == kImod ? 1 : 2;  // with the closing record
    if (bytes > pdta.size() - at - 8 || bytes % kRecordSizes[i] != 0 ||
        bytes < fewest * kRecordSizes[i])
      return false;
    t.table[i] = pdta.substr(at + 8, bytes);
    at += 8 + bytes;
  }
  return true;
}

// A soundfont of version 2 (its "ifil"), with plain samples. Version 3 compresses them: every
// piece would decode its instruments again (four times the CPU of loading the whole soundfont
// once, and more memory, measured with MuseScore_General_Lite.sf3), so such a soundfont is
// loaded whole.
bool Uncompressed(const std::string& info) {
  for (size_t at = 12; at + 8 <= info.size();) {
    const uint32_t bytes = Little(info.data() + at + 4, 4);
    if (info.compare(at, 4, "ifil") == 0)
      return bytes >= 2 && at + 10 <= info.size() && U16(info, at + 8) == 2;
    at += 8 + uint64_t(bytes) + (bytes & 1);
  }
  return false;
}

bool ReadFile(const std::string& path, SoundFontSubset::Tables& t) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char head[12];
  bool ok = fseeko(f, 0, SEEK_END) == 0;
  const uint64_t fileBytes = ok ? uint64_t(ftello(f)) : 0;
  ok = ok && fseeko(f, 0, SEEK_SET) == 0 && std::fread(head, 1, 12, f) == 12 &&
       std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0;
  bool haveInfo = false, haveSamples = false, haveTables = false;
  for (uint64_t at = 12; ok && !haveTables;) {
    char list[12];
    if (fseeko(f, off_t(at), SEEK_SET) != 0 || std::fread(list, 1, 12, f) != 12 ||
        std::memcmp(list, "LIST", 4) != 0) {
      ok = false;
      break;
    }
    const uint32_t bytes = Little(list + 4, 4);
    const std::string form(list + 8, 4);
    if (bytes < 4 || bytes > fileBytes - at - 8) {  // a list holds its form, within the file
      ok = false;
      break;
    }
    if (form == "sdta") {
      t.sampleOffset = at;
      t.sampleBytes = 8 + uint64_t(bytes);
      haveSamples = true;
    } else if (form == "INFO" || form == "pdta") {
      std::string whole(8 + size_t(bytes), '\0');
      ok = fseeko(f, off_t(at), SEEK_SET) == 0 &&
           std::fread(whole.data(), 1, whole.size(), f) == whole.size();
      if (ok && form == "INFO") {
        t.info = whole;
        haveInfo = Uncompressed(whole);
      } else if (ok) {
        haveTables = ReadTables(whole.substr(12), t);
        ok = haveTables;
      }
    }
    // The lists follow one another without the padding byte RIFF asks after an odd size: so
    // FluidSynth reads them, and so soundfonts with an odd sample list are written.
    at += 8 + uint64_t(bytes);
  }
  std::fclose(f);
  return ok && haveInfo && haveSamples && haveTables;
}

// Appends the zones of bags [first, last) of `bag` (with their generators and modulators) to the
// new tables; `onGenerator` may rewrite each generator as it is copied.
template <class OnGenerator>
bool CopyZones(const SoundFontSubset::Tables& t, int bag, int gen, int mod, size_t first,
               size_t last, std::string* out, OnGenerator onGenerator) {
  if (first > last || last >= t.Records(bag)) return false;
  for (size_t b = first; b < last; ++b) {
    const size_t g0 = t.Field(bag, b, 0), g1 = t.Field(bag, b + 1, 0);
    const size_t m0 = t.Field(bag, b, 2), m1 = t.Field(bag, b + 1, 2);
    if (g0 > g1 || g1 >= t.Records(gen) || m0 > m1 || m1 > t.Records(mod) - 1) return false;
    std::string record(4, '\0');
    Put16(record, 0, out[gen].size() / 4);
    Put16(record, 2, out[mod].size() / 10);
    out[bag] += record;
    out[mod] += t.table[mod].substr(m0 * 10, (m1 - m0) * 10);
    for (size_t g = g0; g < g1; ++g) {
      std::string generator = t.table[gen].substr(g * 4, 4);
      if (!onGenerator(generator)) return false;
      out[gen] += generator;
    }
  }
  return true;
}

// Closes the new bag, generator and modulator tables as the originals are closed.
void CloseZones(const SoundFontSubset::Tables& t, int bag, int gen, int mod, std::string* out) {
  std::string record(4, '\0');
  Put16(record, 0, out[gen].size() / 4);
  Put16(record, 2, out[mod].size() / 10);
  out[bag] += record;
  out[gen] += t.table[gen].substr(t.table[gen].size() - 4);
  out[mod] += t.table[mod].substr(t.table[mod].size() - std::min<size_t>(10, t.table[mod].size()));
}

// The closing record of header table `t` pointing past the last new bag.
std::string Closing(const SoundFontSubset::Tables& t, int table, size_t bagField, size_t bags) {
  std::string record = t.table[table].substr(t.table[table].size() - kRecordSizes[table]);
  Put16(record, bagField, bags);
  return record;
}

// The new pdta list for `programs`, or nothing when the original's tables do not hold together.
std::string CutTables(const SoundFontSubset::Tables& t, const std::bitset<128>& programs) {
  std::string out[kTableCount];
  std::vector<int> newIndex(t.Records(kInst), -1);
  std::vector<size_t> kept;  // the instruments the kept presets play, in their new order
  const auto instrument = [&](std::string& g) {
    if (U16(g, 0) != kInstrumentGenerator) return true;
    const size_t i = U16(g, 2);
    if (i + 1 >= t.Records(kInst)) return false;
    if (newIndex[i] < 0) {
      newIndex[i] = int(kept.size());
      kept.push_back(i);
    }
    Put16(g, 2, size_t(newIndex[i]));
    return true;
  };
  for (size_t p = 0; p + 1 < t.Records(kPhdr); ++p) {
    const uint16_t program = t.Field(kPhdr, p, kPresetProgram);
    if (program > 127 || !programs[program]) continue;
    std::string record = t.table[kPhdr].substr(p * 38, 38);
    Put16(record, kPresetBag, out[kPbag].size() / 4);
    out[kPhdr] += record;
    if (!CopyZones(t, kPbag, kPgen, kPmod, t.Field(kPhdr, p, kPresetBag),
                   t.Field(kPhdr, p + 1, kPresetBag), out, instrument))
      return {};
  }
  out[kPhdr] += Closing(t, kPhdr, kPresetBag, out[kPbag].size() / 4);
  CloseZones(t, kPbag, kPgen, kPmod, out);
  for (size_t i : kept) {
    std::string record = t.table[kInst].substr(i * 22, 22);
    Put16(record, kInstBag, out[kIbag].size() / 4);
    out[kInst] += record;
    if (!CopyZones(t, kIbag, kIgen, kImod, t.Field(kInst, i, kInstBag),
                   t.Field(kInst, i + 1, kInstBag), out, [](std::string&) { return true; }))
      return {};
  }
  out[kInst] += Closing(t, kInst, kInstBag, out[kIbag].size() / 4);
  CloseZones(t, kIbag, kIgen, kImod, out);
  out[kShdr] = t.table[kShdr];  // the samples keep their numbers
  std::string body = "pdta";
  for (int i = 0; i < kTableCount; ++i) body += ChunkHeader(kTableTags[i], out[i].size()) + out[i];
  return ChunkHeader("LIST", body.size()) + body;
}

}  // namespace

SoundFontSubset::SoundFontSubset(const std::string& path)
    : FPath(path), FTables(std::make_unique<Tables>()) {
  static std::atomic<int> serial{0};
  FSerial = ++serial;
  if (!ReadFile(path, *FTables)) FTables.reset();
}

// Files FluidSynth still has open keep their soundfont until they are closed.
SoundFontSubset::~SoundFontSubset() {
  const std::string mine = NamePrefix();
  std::lock_guard lock(gFontsLock);
  for (auto it = Fonts().begin(); it != Fonts().end();)
    it = it->first.rfind(mine, 0) == 0 ? Fonts().erase(it) : std::next(it);
}

bool SoundFontSubset::Valid() const { return FTables != nullptr; }

std::string SoundFontSubset::NamePrefix() const {
  return FPath + "#" + std::to_string(FSerial) + "#";
}

std::string SoundFontSubset::Cut(std::bitset<128> programs) {
  if (!FTables) return {};
  programs.set(0);  // the piano every channel starts with, and the standard drum kit
  const std::string name = NamePrefix() + programs.to_string();
  std::lock_guard lock(gFontsLock);
  if (Fonts().count(name)) return name;
  auto font = std::make_shared<VirtualFont>();
  font->suffix = CutTables(*FTables, programs);
  if (font->suffix.empty()) return {};
  font->path = FPath;
  font->fileOffset = FTables->sampleOffset;
  font->fileBytes = FTables->sampleBytes;
  font->prefix =
      ChunkHeader("RIFF", 4 + FTables->info.size() + font->fileBytes + font->suffix.size()) +
      "sfbk" + FTables->info;
  Fonts()[name] = font;
  return name;
}

fluid_sfloader_t* SoundFontSubset::NewLoader(fluid_settings_t* settings) {
  fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
  if (loader != nullptr) fluid_sfloader_set_callbacks(loader, Open, Read, Seek, Tell, Close);
  return loader;
}

}  // namespace vortago

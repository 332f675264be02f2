/*
 * Identifies pictures by their headers and hands out shared objects that know their format and
 * size without decoding pixels. Load caches by path and keeps only the header facts, and Encoded
 * reads the file again when the bytes are wanted. Pictures made from bytes in memory own those
 * bytes instead and do not enter the cache. Outside bytes pass stricter checks before they take
 * the same FromBytes route. Nine-slice borders come from a YAML table that is read once and
 * attached during Load.
 */
#include "platform/render/picture.h"

#include <yaml-cpp/yaml.h>

#include <atomic>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"

namespace pouty {
namespace {

// Art is small; a larger file is a mistake or hostile, not a picture.
constexpr size_t kMaxPictureBytes = 32u << 20;

// Ids start at 1, and the atomic counter keeps them distinct even when pictures are made on
// several threads.
std::atomic<uint64_t> g_nextId{1};

std::map<std::string, PictureRef>& Cache() {
  static std::map<std::string, PictureRef> cache;
  return cache;
}

// PNG and JPEG store numbers with the high byte first, so they are put together by hand, whatever
// the machine's byte order. The casts to uint32_t come before the shifts because a byte of 0x80 or
// more shifted by 24 does not fit an int.
uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool PngSize(const std::vector<uint8_t>& b, int* w, int* h) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the 8 of the signature, 4 of chunk length, 4 of "IHDR" and 4 each for width
  // and height, so the reads at 16 and 20 stay inside.
  if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(&b[12], "IHDR", 4) != 0)
    return false;
  *w = static_cast<int>(Be32(&b[16]));
  *h = static_cast<int>(Be32(&b[20]));
  return true;
}

// Walks the marker segments from just after the start marker until a frame header gives the size.
// The loop's bound covers the furthest read, the width's second byte at i + 8.
bool JpegSize(const std::vector<uint8_t>& b, int* w, int* h) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return false;
    uint8_t m = b[i + 1];
    // Extra 0xFF bytes may pad the space before a marker; stepping by one skips them.
    if (m == 0xFF) { ++i; continue; }
    size_t len = Be16(&b[i + 2]);
    // Frame headers use C0 to CF except C4, C8 and CC, which are Huffman tables, a reserved code
    // and arithmetic coding settings. Taking one of those for a frame would read a size out of
    // unrelated data.
    bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (sof) {
      *h = Be16(&b[i + 5]);
      *w = Be16(&b[i + 7]);
      return true;
    }
    // The length counts its own two bytes, so less than 2 is malformed. The step adds 2 more for
    // the marker itself.
    if (len < 2) return false;
    i += 2 + len;
  }
  return false;
}

// The value of attribute `name` inside the opening <svg ...> tag.
std::string_view Attr(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // The name must start the tag or follow white space, so "width" does not match inside
    // "stroke-width".
    bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' || tag[pos - 1] == '\r';
    size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (boundary && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        size_t end = tag.find(tag[q], q + 1);
        if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

std::optional<double> Length(std::string_view v) {
  v = Trim(v);
  if (EndsWith(v, "px")) v.remove_suffix(2);
  // A percentage has no pixel size of its own; returning nothing sends SvgSize on to the viewBox.
  // "24px" has lost its suffix by now and reads as 24.
  if (v.empty() || v.back() == '%') return std::nullopt;
  return ParseDouble(v);
}

bool SvgSize(const std::vector<uint8_t>& b, int* w, int* h) {
  // Only the first 8 KB are searched, so an <svg tag that starts later is not recognised.
  std::string_view text(reinterpret_cast<const char*>(b.data()), std::min<size_t>(b.size(), 8192));
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = text.find('>', open);
  std::string_view tag = text.substr(open + 4, close == std::string_view::npos ? std::string_view::npos : close - open - 4);
  auto wv = Length(Attr(tag, "width")), hv = Length(Attr(tag, "height"));
  if (wv && hv) {
    *w = static_cast<int>(*wv + 0.5);
    *h = static_cast<int>(*hv + 0.5);
    return true;
  }
  std::string vb(Attr(tag, "viewBox"));
  for (char& c : vb)
    if (c == ',') c = ' ';
  std::vector<double> nums;
  for (auto& part : Split(vb, ' '))
    if (auto d = ParseDouble(part)) nums.push_back(*d);
  // The last two of the four numbers are the width and height: "0,0,23.6,16" becomes 24 x 16.
  if (nums.size() == 4) {
    *w = static_cast<int>(nums[2] + 0.5);
    *h = static_cast<int>(nums[3] + 0.5);
    return true;
  }
  *w = *h = 100;  // no size declared: what SVG viewers assume is arbitrary too
  return true;
}

}  // namespace

bool Picture::ReadHeader(const std::vector<uint8_t>& bytes, PictureFormat* format, int* w, int* h) {
  int pw = 0, ph = 0;
  PictureFormat f = PictureFormat::Unknown;
  // SVG is tried last because its test is the loosest: it accepts any bytes with "<svg" near the
  // start, while the other two demand fixed leading bytes.
  if (PngSize(bytes, &pw, &ph)) f = PictureFormat::Png;
  else if (JpegSize(bytes, &pw, &ph)) f = PictureFormat::Jpeg;
  else if (SvgSize(bytes, &pw, &ph)) f = PictureFormat::Svg;
  // A PNG side with its top bit set arrives here as a negative int and is refused with the zero
  // sizes. The outputs are written only after this check, so a failed call leaves the caller's
  // values alone.
  if (f == PictureFormat::Unknown || pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) return false;
  *format = f;
  *w = pw;
  *h = ph;
  return true;
}

PictureRef Picture::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  auto p = std::make_shared<Picture>();
  if (!ReadHeader(bytes, &p->format_, &p->width_, &p->height_)) {
    Log::Error(Cat("Picture '", name, "' is not a PNG, JPEG or SVG image"));
    return nullptr;
  }
  p->name_ = std::move(name);
  p->id_ = g_nextId++;
  p->owned_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return p;
}

// Does not return null: a failed read gives an empty buffer, so callers must check for emptiness.
Picture::Bytes Picture::Encoded() const {
  if (owned_) return owned_;
  // file_ does not keep the bytes alive. Callers whose use overlaps share one read, and the memory
  // is freed when the last of them lets go.
  if (Bytes held = file_.lock()) return held;
  std::string err;
  auto data = ReadWholeFileCapped(path_, kMaxPictureBytes, &err);
  if (!data) {
    Log::Error(Cat("Picture '", name_, "' could not be read again: ", err));
    return std::make_shared<const std::vector<uint8_t>>();
  }
  Bytes read = std::make_shared<const std::vector<uint8_t>>(data->begin(), data->end());
  file_ = read;
  return read;
}

// A bad entry is reported and skipped while the good ones are kept; an unreadable file or invalid
// YAML gives an empty table. An empty file is not an error.
std::map<std::string, PictureBorder> Picture::ReadBorderTable(const std::filesystem::path& file,
                                                               std::vector<std::string>* errors) {
  std::map<std::string, PictureBorder> out;
  auto fail = [&](const std::string& e) {
    if (errors) errors->push_back(Cat(file.string(), ": ", e));
  };
  std::string err;
  auto text = ReadWholeFileCapped(file, 64 * 1024, &err);
  if (!text) {
    fail(err);
    return out;
  }
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text->begin(), text->end()));
  } catch (const YAML::Exception& e) {
    fail(Cat("not valid YAML: ", e.what()));
    return out;
  }
  if (!root.IsMap()) {
    if (!root.IsNull()) fail("expected a map of picture: [left, top, right, bottom]");
    return out;
  }
  for (const auto& kv : root) {
    // yaml-cpp counts lines from 0, people from 1.
    const int line = kv.first.Mark().line + 1;
    const std::string name = kv.first.as<std::string>("");
    const YAML::Node& v = kv.second;
    PictureBorder b;
    bool ok = v.IsSequence() && v.size() == 4;
    float f[4] = {};
    for (size_t i = 0; ok && i < 4; ++i) {
      try {
        f[i] = v[i].as<float>();
      } catch (const YAML::Exception&) {
        ok = false;
      }
      // Stated as what must hold, so a NaN fails it as well.
      ok = ok && f[i] >= 0 && f[i] <= 4096;
    }
    if (!ok || name.empty()) {
      fail(Cat("line ", line, ": '", name, "' wants [left, top, right, bottom], each 0..4096"));
      continue;
    }
    b = {f[0], f[1], f[2], f[3]};
    out[name] = b;
  }
  return out;
}

namespace {
// The shipped insets, read once from content/art with the first picture.
const std::map<std::string, PictureBorder>& Borders() {
  // The initialiser runs once, so errors are logged once and later edits to the file are not seen
  // by the running program. A missing file simply means no borders.
  static const std::map<std::string, PictureBorder> table = [] {
    std::vector<std::string> errors;
    std::filesystem::path file = Paths::ContentDir() / "art" / "slices.yaml";
    std::map<std::string, PictureBorder> t;
    if (std::filesystem::exists(file)) t = Picture::ReadBorderTable(file, &errors);
    for (const auto& e : errors) Log::Error(e);
    return t;
  }();
  return table;
}
}  // namespace

namespace {
// A function-local static exists by the time it is first used, so a check can be registered even
// during static initialisation.
Picture::DecodeCheck& DecodeChecker() {
  static Picture::DecodeCheck check;
  return check;
}
}  // namespace

void Picture::SetDecodeCheck(DecodeCheck check) { DecodeChecker() = std::move(check); }

// The size limit is tested before the decode check, so an oversized picture is refused without
// being decoded. With no check registered, the header alone decides. A check that fails without
// giving a reason gets a general one.
PictureRef Picture::FromOutsideBytes(std::vector<uint8_t> bytes, std::string name, std::string* error) {
  PictureFormat format = PictureFormat::Unknown;
  int w = 0, h = 0;
  std::string why;
  if (!ReadHeader(bytes, &format, &w, &h) || format == PictureFormat::Svg)
    why = "it is not a PNG or JPEG picture";
  else if (w > kMaxOutsideSide || h > kMaxOutsideSide)
    why = Cat("it is ", w, " x ", h, " pixels, more than ", kMaxOutsideSide, " a side");
  else if (DecodeChecker() && !DecodeChecker()(bytes, format, &why) && why.empty())
    why = "it does not decode";
  if (!why.empty()) {
    if (error) *error = why;
    return nullptr;
  }
  return FromBytes(std::move(bytes), std::move(name));
}

PictureRef Picture::Load(const std::string& path) {
  auto& cache = Cache();
  // The key is the path exactly as passed, so two spellings of one file are cached as two
  // pictures. Failures are not stored, and the next call tries the file again.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::filesystem::path full = std::filesystem::path(path).is_absolute() ? std::filesystem::path(path)
                                                                          : Paths::ContentDir() / path;
  std::string err;
  auto data = ReadWholeFileCapped(full, kMaxPictureBytes, &err);
  if (!data) {
    Log::Error(Cat("Picture '", path, "' could not be read: ", err));
    return nullptr;
  }
  PictureRef p = FromBytes(std::vector<uint8_t>(data->begin(), data->end()), path);
  if (p) {
    // Only its header is needed until it is drawn.
    p->owned_.reset();
    p->path_ = full;
  }
  // The table's names are relative to art/, so "art/ui/box.png" is looked up as "ui/box.png".
  if (p && path.rfind("art/", 0) == 0)
    if (auto b = Borders().find(path.substr(4)); b != Borders().end()) p->border = b->second;
  if (p) cache[path] = p;
  return p;
}

void Picture::UnloadUnused() {
  // A count of 1 is the cache's own reference, so pictures held elsewhere stay.
  std::erase_if(Cache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

bool Picture::Unload(const std::string& path) {
  auto it = Cache().find(path);
  // False means either that the path is not cached or that someone still holds the picture.
  if (it == Cache().end() || it->second.use_count() != 1) return false;
  Cache().erase(it);
  return true;
}

size_t Picture::cachedCount() { return Cache().size(); }

}  // namespace pouty

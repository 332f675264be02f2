/*
 * Picks the font files in three stages, each tried only when the one before does not apply: the
 * configured path, fontconfig's answer, then a fixed list of paths. Fontconfig returns its nearest
 * face even for a request it cannot meet, so both query methods check the match against the
 * request before they return its path. An empty string means no usable face throughout.
 */
#include "platform/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

#include "platform/engine/settings.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

// Lets unique_ptr release fontconfig patterns, so the early returns in the query methods need no
// cleanup of their own.
struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Judges by file type and extension and does not read the font. The comparison is case sensitive,
// with .TTF the one upper-case form let in, so collections (.ttc) are turned down. The error_code
// overload reports a missing or unreadable path as false instead of throwing.
bool Opens(const std::string& path) {
  std::error_code ec;
  const std::string ext = std::filesystem::path(path).extension().string();
  return std::filesystem::is_regular_file(path, ec) && (ext == ".ttf" || ext == ".otf" || ext == ".TTF");
}

}  // namespace

const std::vector<std::string>& FontLocator::Candidates() {
  static const std::vector<std::string> list = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
  };
  return list;
}

std::string FontLocator::Ask(const std::string& family, const std::string& lang, int weight,
                             std::string* matchedFamily) {
  if (!FcInit()) return {};
  Pattern pattern(FcPatternCreate());
  if (!pattern) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
  // The pattern stored its own copy of the set, so this one is released here.
  FcLangSetDestroy(langs);
  // Matching needs both substitutions first: this one applies the user's configuration rules, such
  // as what "sans-serif" stands for, and the next fills in the properties still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return {};
  // fontconfig always answers with something: take it only if it really
  // covers the language and has about the weight asked for.
  FcLangSet* has = nullptr;
  if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &has) != FcResultMatch ||
      FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>(lang.c_str())) == FcLangDifferentLang)
    return {};
  int got = 0;
  // Asked for 80, a face of 40 to 120 passes and a bold one at 200 does not. A face that reports
  // no weight is accepted.
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &got) == FcResultMatch && (got < weight - 40 || got > weight + 40))
    return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  // The string belongs to the match pattern, so it is copied before that pattern is freed on
  // return.
  std::string path(reinterpret_cast<const char*>(file));
  if (!Opens(path)) return {};
  if (matchedFamily) {
    FcChar8* fam = nullptr;
    *matchedFamily = FcPatternGetString(match.get(), FC_FAMILY, 0, &fam) == FcResultMatch && fam
                         ? std::string(reinterpret_cast<const char*>(fam))
                         : std::string();
  }
  return path;
}

std::string FontLocator::Covering(const std::u32string& chars) {
  if (chars.empty() || !FcInit()) return {};
  Pattern pattern(FcPatternCreate());
  FcCharSet* want = FcCharSetCreate();
  if (!pattern || !want) {
    if (want) FcCharSetDestroy(want);
    return {};
  }
  // Repeated characters are harmless, since the set holds each one once.
  for (char32_t c : chars) FcCharSetAddChar(want, c);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, want);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  std::string path;
  FcCharSet* has = nullptr;
  FcChar8* file = nullptr;
  // The match is only the nearest face: take it if it really has them all.
  if (match && result == FcResultMatch && FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) == FcResultMatch &&
      FcCharSetIsSubset(want, has) && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch && file)
    path = reinterpret_cast<const char*>(file);
  // Released only now because the subset test above still reads it. The later steps have no early
  // return, so this line is reached whenever the set was created along with the pattern.
  FcCharSetDestroy(want);
  return Opens(path) ? path : std::string();
}

FontLocator::Faces FontLocator::FindFaces(std::string* error) {
  const std::string& set = Settings::Get().font_path;
  if (!set.empty()) {
    // A configured path ends the search either way: a bad one gives an error, not a quiet fallback
    // to another font.
    if (Opens(set)) return {set, {}};
    if (error) *error = Cat("the font set in font_path does not exist: ", set);
    return {};
  }
  std::string family;
  std::string regular = Ask("sans-serif", "ru", FC_WEIGHT_REGULAR, &family);
  if (!regular.empty()) {
    std::string heavyFamily;
    std::string heavy = family.empty() ? std::string() : Ask(family, "ru", FC_WEIGHT_BOLD, &heavyFamily);
    // Fontconfig may answer the bold request from another family or with the regular file itself.
    // Either way the heavy face stays empty, which means emboldening the regular one.
    if (heavyFamily != family || heavy == regular) heavy.clear();
    return {regular, heavy};
  }
  for (const std::string& p : Candidates())
    if (Opens(p)) return {p, {}};
  if (error)
    *error = Cat("no Cyrillic-capable font found (asked fontconfig for a sans-serif face covering Russian, "
                 "looked for ", Join(Candidates(), ", "), "); install fonts-dejavu-core or set font_path");
  return {};
}

}  // namespace pouty

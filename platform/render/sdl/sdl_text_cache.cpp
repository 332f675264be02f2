/*
 * Turns a text and a size into a white texture or a width, and remembers both between frames. Runs
 * splits the text into stretches by face, taking the main one from Font and asking Covering for
 * characters it lacks. Render joins the stretches into one surface for Get to upload, while
 * Measure adds up their widths. A size may carry the kHeavy flag beside its pixel count, and the
 * flag stays part of the cache keys.
 */
#include "platform/render/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/font_locator.h"
#include "platform/render/renderer.h"

namespace pouty {
namespace {

struct CodePoint {
  char32_t c;
  size_t at, bytes;  // where it stands in the line
};

// The code points of a UTF-8 line; a broken byte reads as U+FFFD.
std::vector<CodePoint> CodePoints(std::string_view s) {
  std::vector<CodePoint> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The first byte's high bits give the length: 0xE2 >> 4 is 14, so three bytes. A stray
    // continuation byte matches no case and gives 0.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    // The mask keeps the first byte's payload bits, 0x0F for three bytes. E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({cp, i, n});
    i += n;
  }
  return out;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* r, std::string fontPath, std::string heavyFontPath)
    : r_(r), fontPath_(std::move(fontPath)), heavyFontPath_(std::move(heavyFontPath)) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(Cat("Text cannot be drawn: ", TTF_GetError()));
}

SdlTextCache::~SdlTextCache() {
  // The renderer must still exist here, since destroying it frees its textures too; likewise
  // SDL_ttf must still be running when the fonts close.
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  for (auto& [k, f] : covering_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* SdlTextCache::Font(int size) {
  const bool heavy = Renderer::IsHeavy(size);
  // The flag is put back after clamping, so regular and heavy faces of the same pixel size get
  // separate entries in fonts_.
  size = std::clamp(Renderer::PixelsOf(size), 1, 512) | (heavy ? Renderer::kHeavy : 0);
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  // Sizes opened before the failure are still served by the lookup above; no new size is tried
  // after it.
  if (fontFailed_) return nullptr;
  // Without a heavy face of its own the regular one is emboldened.
  const std::string& path = heavy && !heavyFontPath_.empty() ? heavyFontPath_ : fontPath_;
  TTF_Font* f = TTF_OpenFont(path.c_str(), Renderer::PixelsOf(size));
  if (!f) {
    fontFailed_ = true;  // say it once, not every frame
    Log::Error(Cat("Font '", path, "' cannot be opened: ", TTF_GetError()));
    return nullptr;
  }
  if (heavy && heavyFontPath_.empty()) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  fonts_[size] = f;
  return f;
}

TTF_Font* SdlTextCache::Covering(char32_t c, int size) {
  // An empty answer is stored as well, so a character without a face costs one search, not one per
  // frame.
  auto [path, asked] = coveringPath_.try_emplace(c);
  if (asked) path->second = FontLocator::Covering(std::u32string(1, c));
  if (path->second.empty()) return nullptr;
  // The null entry stays if opening fails, which keeps the file from being tried again at this
  // size.
  auto [font, opened] = covering_.try_emplace({path->second, size}, nullptr);
  if (opened) {
    font->second = TTF_OpenFont(path->second.c_str(), Renderer::PixelsOf(size));
    if (font->second && Renderer::IsHeavy(size)) TTF_SetFontStyle(font->second, TTF_STYLE_BOLD);
  }
  // The face is checked for the glyph itself; on null, Runs leaves the character in the main face.
  return font->second && TTF_GlyphIsProvided32(font->second, c) ? font->second : nullptr;
}

std::vector<SdlTextCache::Run> SdlTextCache::Runs(std::string_view s, int size) {
  TTF_Font* f = Font(size);
  if (!f) return {};
  // Plain ASCII skips the glyph lookups and stays one run in the main face, as does an empty text.
  if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return {{f, std::string(s)}};
  std::vector<Run> runs;
  for (const CodePoint& p : CodePoints(s)) {
    TTF_Font* face = f;
    if (!TTF_GlyphIsProvided32(f, p.c))
      if (TTF_Font* other = Covering(p.c, size)) face = other;
    // Neighbours in the same face share a run: one missing symbol between two letters makes three
    // runs.
    if (runs.empty() || runs.back().font != face) runs.push_back({face, {}});
    runs.back().text.append(s.substr(p.at, p.bytes));
  }
  return runs;
}

const SdlTextCache::Line& SdlTextCache::Get(const std::string& s, int size, long frame) {
  auto key = std::make_pair(size, s);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line l;
    // A failed render is cached too, with a null texture, so it is not repeated until Evict
    // removes the line.
    if (SDL_Surface* surf = Render(Runs(key.second, size))) {
      l.tex = SDL_CreateTextureFromSurface(r_, surf);
      l.w = surf->w;
      l.h = surf->h;
      SDL_FreeSurface(surf);
    }
    it = lines_.emplace(std::move(key), l).first;
  }
  it->second.lastUsed = frame;
  return it->second;
}

// Runs in other faces stand on the main face's baseline.
SDL_Surface* SdlTextCache::Render(const std::vector<Run>& runs) {
  const SDL_Color white{255, 255, 255, 255};
  if (runs.size() == 1) return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), white);
  int width = 0, ascent = 0, descent = 0;
  std::vector<SDL_Surface*> parts;
  for (const Run& r : runs) {
    SDL_Surface* part = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), white);
    parts.push_back(part);
    if (!part) continue;
    width += part->w;
    ascent = std::max(ascent, TTF_FontAscent(r.font));
    // Tallest parts above and below the baseline are kept apart. Ascents 20 and 24 with heights 26
    // and 30 give 24 + 6 = 30 rows, and the first part starts at row 4.
    descent = std::max(descent, part->h - TTF_FontAscent(r.font));
  }
  SDL_Surface* line = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                                : nullptr;
  int x = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) continue;
    if (line) {
      // Copies the glyphs' alpha unchanged; blending onto the clear surface would darken their
      // soft white edges.
      SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
      SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), parts[i]->w, parts[i]->h};
      SDL_BlitSurface(parts[i], nullptr, line, &at);
    }
    x += parts[i]->w;
    SDL_FreeSurface(parts[i]);
  }
  return line;
}

float SdlTextCache::Measure(std::string_view s, int size) {
  if (s.empty()) return 0;
  // The size takes a fixed number of bytes in front, so no size and text can run together into
  // another pair's key.
  std::string key(sizeof size, '\0');
  std::memcpy(key.data(), &size, sizeof size);
  key += s;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (!Font(size)) return 0;
  int total = 0;
  for (const Run& r : Runs(s, size)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
  }
  // A typing line or a ticking counter measures a new text every frame;
  // starting over now and then keeps that from growing without end.
  if (widths_.size() >= 4096) widths_.clear();
  widths_.emplace(std::move(key), static_cast<float>(total));
  return static_cast<float>(total);
}

float SdlTextCache::LineHeight(int size) {
  TTF_Font* f = Font(size);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size) * 1.2f;
}

void SdlTextCache::Evict(long frame, long keepFrames) {
  for (auto it = lines_.begin(); it != lines_.end();) {
    // With keepFrames 60, a line last used in frame 100 survives frame 160 and goes in 161.
    if (frame - it->second.lastUsed > keepFrames) {
      SDL_DestroyTexture(it->second.tex);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pouty

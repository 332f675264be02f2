#include "platform/render/sdl/sdl_text_cache.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/font_locator.h"
#include "platform/render/renderer.h"

namespace pouty {
namespace {

// The code points of a UTF-8 line; a broken sequence reads as U+FFFD.
std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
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
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  for (auto& [k, f] : covering_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* SdlTextCache::Font(int size) {
  const bool heavy = Renderer::IsHeavy(size);
  size = std::clamp(Renderer::PixelsOf(size), 1, 512) | (heavy ? Renderer::kHeavy : 0);
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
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

TTF_Font* SdlTextCache::FontFor(std::string_view s, int size) {
  TTF_Font* f = Font(size);
  if (!f || std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return f;
  std::u32string missing;
  for (char32_t c : CodePoints(s))
    if (!TTF_GlyphIsProvided32(f, c)) missing.push_back(c);
  if (missing.empty()) return f;
  // One face for the whole line, so its letters stay alike: the face of its
  // first missing character, if that face has the others too.
  auto [it, added] = coveringPath_.try_emplace(missing.front());
  if (added) it->second = FontLocator::Covering(std::u32string(1, missing.front()));
  if (it->second.empty()) return f;
  auto [font, opened] = covering_.try_emplace({it->second, size}, nullptr);
  if (opened) {
    font->second = TTF_OpenFont(it->second.c_str(), Renderer::PixelsOf(size));
    if (font->second && Renderer::IsHeavy(size)) TTF_SetFontStyle(font->second, TTF_STYLE_BOLD);
  }
  if (!font->second) return f;
  for (char32_t c : missing)
    if (!TTF_GlyphIsProvided32(font->second, c)) return f;
  return font->second;
}

const SdlTextCache::Line& SdlTextCache::Get(const std::string& s, int size, long frame) {
  auto key = std::make_pair(size, s);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line l;
    if (TTF_Font* font = FontFor(key.second, size)) {
      if (SDL_Surface* surf =
              TTF_RenderUTF8_Blended(font, key.second.c_str(), SDL_Color{255, 255, 255, 255})) {
        l.tex = SDL_CreateTextureFromSurface(r_, surf);
        l.w = surf->w;
        l.h = surf->h;
        SDL_FreeSurface(surf);
      }
    }
    it = lines_.emplace(std::move(key), l).first;
  }
  it->second.lastUsed = frame;
  return it->second;
}

float SdlTextCache::Measure(std::string_view s, int size) {
  TTF_Font* f = FontFor(s, size);
  if (!f || s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
  return static_cast<float>(w);
}

float SdlTextCache::LineHeight(int size) {
  TTF_Font* f = Font(size);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size) * 1.2f;
}

void SdlTextCache::Evict(long frame, long keepFrames) {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame - it->second.lastUsed > keepFrames) {
      SDL_DestroyTexture(it->second.tex);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pouty

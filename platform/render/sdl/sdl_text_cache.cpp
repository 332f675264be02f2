#include "platform/render/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/renderer.h"

namespace pouty {

SdlTextCache::SdlTextCache(SDL_Renderer* r, std::string fontPath, std::string heavyFontPath)
    : r_(r), fontPath_(std::move(fontPath)), heavyFontPath_(std::move(heavyFontPath)) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(Cat("Text cannot be drawn: ", TTF_GetError()));
}

SdlTextCache::~SdlTextCache() {
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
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

const SdlTextCache::Line& SdlTextCache::Get(const std::string& s, int size, long frame) {
  auto key = std::make_pair(size, s);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line l;
    if (TTF_Font* font = Font(size)) {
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
  if (s.empty()) return 0;
  std::string key(sizeof size, '\0');
  std::memcpy(key.data(), &size, sizeof size);
  key += s;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = Font(size);
  if (!f) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, key.c_str() + sizeof size, &w, &h);
  // A typing line or a ticking counter measures a new text every frame;
  // starting over now and then keeps that from growing without end.
  if (widths_.size() >= 4096) widths_.clear();
  widths_.emplace(std::move(key), static_cast<float>(w));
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

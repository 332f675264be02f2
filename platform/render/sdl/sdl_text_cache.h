// SdlTextCache: text lines through SDL2_ttf, one TrueType file at every
// pixel size asked for, and its heavier face for sizes with
// Renderer::kHeavy (another file, or the same one emboldened). Each line becomes a texture, drawn white once (the
// colour is applied per draw) and cached by size and text; lines not drawn
// for a while are freed, so changing counters do not pile up. Characters
// the face lacks (symbols) are measured and drawn in a face that has them
// (fontconfig's answer, asked once per character), not as empty boxes.
// Widths are kept too: layout measures the same lines every frame, and
// shaping them again each time was most of what an idle frame cost.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pouty {

class SdlTextCache {
 public:
  struct Line {
    SDL_Texture* tex = nullptr;  // null: the line cannot be drawn
    int w = 0, h = 0;
    long lastUsed = 0;
  };

  // `renderer` is not owned. `fontPath`: a TrueType file; `heavyFontPath`
  // its heavier face (empty: the regular one emboldened).
  SdlTextCache(SDL_Renderer* renderer, std::string fontPath, std::string heavyFontPath = {});
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The line's texture, marked as used in `frame`.
  const Line& Get(const std::string& utf8, int pixelSize, long frame);
  float Measure(std::string_view utf8, int pixelSize);
  float LineHeight(int pixelSize);
  // Frees the lines last used more than `keepFrames` before `frame`.
  void Evict(long frame, long keepFrames);
  size_t size() const { return lines_.size(); }

 private:
  TTF_Font* Font(int pixelSize);
  // A stretch of a line in one face.
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  // The line cut where a character needs another face than Font(pixelSize).
  std::vector<Run> Runs(std::string_view utf8, int pixelSize);
  // A face that has `c` (null: none), asked of fontconfig once.
  TTF_Font* Covering(char32_t c, int pixelSize);
  static SDL_Surface* Render(const std::vector<Run>& runs);

  SDL_Renderer* r_;
  std::string fontPath_;
  std::string heavyFontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<char32_t, std::string> coveringPath_;              // empty: no face has it
  std::map<std::pair<std::string, int>, TTF_Font*> covering_;  // by path and size
  std::map<std::pair<int, std::string>, Line> lines_;
  std::unordered_map<std::string, float> widths_;  // pixel size's bytes + text
  bool fontFailed_ = false;
};

}  // namespace pouty

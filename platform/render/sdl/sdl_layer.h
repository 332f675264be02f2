// SdlLayer: a layer's texture (BeginLayer/EndLayer) and the calls it was
// composed from. The renderer draws the texture instead of the calls while
// they stay the same, relative to the layer's bounds: moved, or stretched by
// at most kStretch (a breath), the texture still shows them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/sdl/sdl_draw_call.h"

namespace pouty {

struct SdlLayer {
  static constexpr float kStretch = 0.02f;
  // How far (composed pixels) a part may sit from where it was composed.
  static constexpr float kNear = 0.5f;

  SDL_Texture* tex = nullptr;
  int texW = 0, texH = 0;  // the texture
  int w = 0, h = 0;        // the part of it composed
  RectF bounds{};
  Vector2 origin{};  // the screen pixel at its bottom-left corner
  std::vector<SdlDrawCall> cmds;
  bool complete = false;  // false: a part was still being rasterised
  // SDL's software renderer cannot blend premultiplied colour: there the
  // composed texture is read back once, turned into straight alpha and cut
  // to its visible pixels (`content`, y down in the composed part), and
  // `view` is what gets drawn. `serial` names each composition of it.
  SDL_Texture* view = nullptr;
  SDL_Rect content{};
  uint64_t slot = 0, serial = 0;
  long lastUsed = 0;  // the renderer's frame it was last drawn in

  // Whether this layer's texture shows `c`'s calls.
  bool Shows(const SdlDrawCall& c) const;
  // Whether a layer of these calls can be drawn from a texture at all
  // (clips and nested layers are drawn part by part).
  static bool Cacheable(const SdlDrawCall& c);
  // A texture of at least w x h, with room to grow by a breath so it is not
  // made anew each time; false when the renderer cannot make one.
  bool Fit(SDL_Renderer* r, int w, int h, SDL_BlendMode blend);
  void Free();
};

}  // namespace pouty

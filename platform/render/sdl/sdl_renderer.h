// SdlRenderer: the Renderer on an SDL2 renderer, with pictures through
// SDL2_image (SVG rasterised at the drawn size) and text through SDL2_ttf
// (SdlTextCache). Text lines and pictures become textures cached by content;
// entries not drawn for a while are freed, so changing counters do not pile
// up. A picture's texture goes a little while (kKeepPresents presents or
// kKeepMs, whichever comes first) after it left the screen (its screen
// closed, or it is drawn at another size now), even while nothing else
// moves, and the picture's file is not kept either: a closed screen costs
// no pixels, and the freed memory goes back to the system. Pictures off
// screen keep at most offScreenBudget bytes meanwhile (the ones shown most
// lately), so screens opened one after another do not pile up either.
//
// A frame's calls are recorded and sent to SDL at Present. A frame that
// would draw exactly what the last one drew is not drawn or presented again:
// a scene that sits still costs almost nothing. Frames are drawn into a
// texture kept between frames, so when only some calls changed (a blinking
// arrow, a counter) only the area they cover is drawn again, clipped, and
// the texture is copied to the window (SDL's software renderer draws into
// the window's own surface, which keeps the frame as well, and saves the
// copy). Invalidate() (the window was exposed
// or resized) and screenshots force a whole frame.
//
// A layer (BeginLayer/EndLayer) is composed into a texture of its bounds,
// with premultiplied alpha so its soft edges blend as the parts would, and
// that texture is drawn while the layer's calls, relative to its bounds,
// stay the same: a puppet that breathes costs one texture a frame, and its
// parts are drawn again only when one of them changes (a blink, a mouth).
//
// Plain copies of one texture in a row (tiles of one atlas sheet) go to SDL
// as one batch of geometry.
//
// Large SVG pictures are rasterised on a fixed pool of worker threads
// (SvgRasteriser), so a full-screen backdrop does not hold up the first
// frame: until it is ready nothing is drawn in its place. Screenshots wait
// for pictures still being rasterised.
#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sdl/sdl_draw_call.h"
#include "platform/render/sdl/sdl_layer.h"
#include "platform/render/sdl/sdl_text_cache.h"
#include "platform/render/sdl/svg_rasteriser.h"

namespace pouty {

class SdlRenderer : public Renderer {
 public:
  // Takes an SDL renderer it does not own. `fontPath`: a TrueType file;
  // `heavyFontPath` its heavier face (empty: the regular one emboldened).
  SdlRenderer(SDL_Renderer* renderer, std::string fontPath, std::string heavyFontPath = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Creates an SDL renderer for `window` (vsync when asked and offered).
  // `driver` empty: SDL chooses, except on a machine without a GPU, where
  // SDL's OpenGL renderer would be a software rasteriser behind GL (slower
  // to start and several times dearer per frame than SDL's own software
  // renderer drawing straight into the window). nullptr with `error` on failure.
  static SDL_Renderer* CreateFor(SDL_Window* window, bool vsync, const std::string& driver, std::string* error);

  void BeginFrame(Color clear) override;
  void FillRect(const RectF& r, Color color, float cornerRadius) override;
  void DrawPicture(const Picture& picture, const RectF& dst, Color tint, const DrawOptions& options) override;
  void DrawGradient(const RectF& r, const Color corners[4]) override;
  void DrawTextLine(std::string_view utf8, int pixelSize, Vector2 topLeft, Color color) override;
  float MeasureText(std::string_view utf8, int pixelSize) override;
  float LineHeight(int pixelSize) override;
  void DrawTriangles(const Picture* picture, const Vertex* vertices, size_t count) override;
  void PushClip(const RectF& r) override;
  void PopClip() override;
  void BeginLayer(const RectF& bounds) override;
  void EndLayer() override;
  void Present() override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  int outputWidth() const override { return w_; }
  int outputHeight() const override { return h_; }

  // Draw the next frame even if it equals the last one.
  void Invalidate() { invalid_ = true; }
  // Whether the last Present really presented (false: the frame was unchanged).
  bool presentedLast() const { return presentedLast_; }
  SDL_Renderer* sdl() const { return r_; }
  size_t cachedTextures() const { return text_.size() + pictures_.size(); }
  // Pixels held by the textures of pictures, in bytes (four a pixel).
  size_t decodedBytes() const { return decodedBytes_; }
  // How long a picture no longer on screen keeps its texture: longer than
  // the pauses between her blinks and the mouths of one line, so the parts
  // that come and go on a screen that stays open are not decoded again
  // (large ones would be missing for a frame while a worker redraws them).
  static constexpr long kKeepPresents = 600;
  static constexpr Uint64 kKeepMs = 10000;
  // Bytes of pixels pictures off screen may keep until then.
  size_t offScreenBudget = 8u << 20;
  unsigned rasterWorkers() const { return rasteriser_.workers(); }
  // How many times a layer's parts were drawn into its texture.
  long layersComposed() const { return layersComposed_; }
  // Batches of picture copies sent to SDL so far.
  long batchesSent() const { return batchesSent_; }
  // Parts kept at the size they are drawn (software renderer).
  size_t scaledCount() const { return scaled_.size(); }

 private:
  using Cmd = SdlDrawCall;
  using Layer = SdlLayer;
  struct Cached {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;        // the whole picture
    SDL_Rect content{};      // the part of it in tex (y down)
    long lastUsed = 0;       // frame_ when last drawn
    long shownAt = 0;        // presents_ when last on screen
    Uint64 shownMs = 0;      // and SDL_GetTicks64 then
    size_t bytes = 0;
    uint64_t serial = 0;     // names this texture's pixels (pointers are reused)
  };
  // A part of a texture kept at the size it is drawn (software renderer).
  struct ScaledCopy {
    SDL_Texture* tex = nullptr;
    uint64_t source = 0;  // the serial of the pixels it was made from
    int w = 0, h = 0;
    long lastUsed = 0;
  };
  // Sends the recorded frame to SDL unless it equals the last one (or `force`).
  void Flush(bool force);
  // Turns finished rasterisations into textures; `wait` blocks for all.
  void CollectPending(bool wait);
  void Exec(const Cmd& c);
  void ExecAll(const std::vector<Cmd>& cmds, const RectF* dirty);
  RectF Bounds(const Cmd& c);
  bool EnsureTarget();
  void ExecRect(const RectF& r, Color color, float cornerRadius);
  void ExecPicture(const Picture& picture, const RectF& dst, Color tint, const DrawOptions& options);
  void ExecGradient(const RectF& r, const Color corners[4]);
  void ExecText(const std::string& utf8, int pixelSize, Vector2 topLeft, Color color);
  void ExecLayer(const Cmd& c);
  void ExecTriangles(const Cmd& c);
  // Plain picture copies of one texture in a row go to SDL as one batch of
  // geometry (a house of tiles from one sheet: one draw, not thousands);
  // any other command, a texture change or the end of a pass sends it.
  // `owner` names the texture (a picture, a layer), `serial` its pixels.
  void Batch(uint64_t owner, uint64_t serial, SDL_Texture* tex, const SDL_Rect& part, int texW, int texH,
             const SDL_FRect& dst, Color tint);
  // The software renderer: `part` of `tex` at w x h, made once and kept
  // while it is drawn at that size (nullptr: draw it scaled).
  SDL_Texture* Scaled(uint64_t owner, uint64_t serial, SDL_Texture* tex, const SDL_Rect& part, int w, int h);
  // Frees the scaled copies not drawn for `frames` frames.
  void EvictScaled(long frames);
  // Frees the scaled copies made from the pixels of these serials.
  void DropScaledOf(std::vector<uint64_t> serials);
  // The software renderer: the composed layer read back as straight alpha,
  // cut to its visible pixels.
  bool Straighten(Layer& layer);
  // Where a layer's calls draw: the visible part of its texture while that
  // texture shows them, else its whole bounds.
  RectF LayerBounds(const Cmd& c) const;
  void FlushBatch();
  bool Compose(Layer& layer, const Cmd& c);
  std::vector<Cmd>& Out() { return layerAt_ ? *cmds_[*layerAt_].inner : cmds_; }
  Cached* PictureTexture(const Picture& p, int w, int h);
  Cached FromSurface(SDL_Surface* s);
  std::tuple<uint64_t, int, int> PictureKey(const Picture& p, const RectF& dst, const DrawOptions& o) const;
  static std::tuple<uint64_t, int, int> SizeKey(const Picture& p, int w, int h);
  // Marks the textures the frame on screen draws, and frees the pictures'
  // textures that left it long enough ago (or first, over the budget).
  void EvictPictures();
  void MarkShown(const std::vector<Cmd>& cmds, Uint64 now);
  void Keep(std::tuple<uint64_t, int, int> key, Cached c);
  void ApplyClip();
  SDL_FRect Flip(const RectF& r) const;

  SDL_Renderer* r_;
  SdlTextCache text_;
  std::map<std::tuple<uint64_t, int, int>, Cached> pictures_;
  std::map<std::tuple<uint64_t, int, int, int, int>, ScaledCopy> scaled_;  // by owner and part
  uint64_t serials_ = 0;
  size_t decodedBytes_ = 0;
  long presents_ = 0;
  SvgRasteriser rasteriser_;
  struct Pending {
    std::shared_ptr<const Picture> picture;
    std::future<SDL_Surface*> surface;
  };
  std::map<std::tuple<uint64_t, int, int>, Pending> pending_;
  std::vector<RectF> clips_;      // while recording
  std::vector<RectF> execClips_;  // while drawing
  std::vector<Cmd> cmds_, last_;
  SDL_Texture* target_ = nullptr;  // the frame, kept between frames
  int targetW_ = 0, targetH_ = 0;
  bool targetFailed_ = false;
  std::optional<RectF> dirty_;     // the clip of a partial redraw
  bool begun_ = false, flushed_ = false, invalid_ = true, presentedLast_ = false;
  int w_ = 1, h_ = 1;
  long frame_ = 0;
  std::optional<size_t> layerAt_;  // the layer being recorded, in cmds_
  std::vector<std::vector<Layer>> layers_;  // by order in the frame, a few compositions each
  size_t layerIndex_ = 0;
  // While composing a layer: its bottom-left corner and height on screen.
  bool composing_ = false, incomplete_ = false, layersFailed_ = false;
  Vector2 origin_{};
  float flipHeight_ = 0;
  SDL_BlendMode premultiplied_ = SDL_BLENDMODE_INVALID;
  long layersComposed_ = 0;
  SDL_Texture* batchTex_ = nullptr;
  // SDL's software renderer: its window surface keeps the last frame, so
  // frames are drawn there in place of a texture; copies go one by one.
  bool software_ = false;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  long batchesSent_ = 0;
};

}  // namespace pouty

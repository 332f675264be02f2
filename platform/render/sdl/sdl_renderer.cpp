#include "platform/render/sdl/sdl_renderer.h"
#include "platform/render/sdl/sdl_picture_check.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

// Compositions kept for each layer.
constexpr size_t kLayerVariants = 3;
// Textures not drawn for this many frames are freed.
constexpr long kKeepFrames = 120;
// SVG pictures are rasterised at sizes rounded up to this step, so a widget
// that animates its size does not rasterise on every frame.
constexpr int kSvgStep = 16;
// SVG pictures at least this many pixels are rasterised on a worker thread.
constexpr int kAsyncPixels = 256 * 256;

// Clamps before scaling, so colours outside 0..1 do not wrap around: 1.2 gives 255 and 0.5 gives
// 128.
Uint8 B(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color C(Color c) { return {B(c.r), B(c.g), B(c.b), B(c.a)}; }

// A GPU the display could draw with: a DRM render node. Without one, GL is
// a software rasteriser.
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().starts_with("renderD")) return true;
  return false;
}

}  // namespace

SDL_Renderer* SdlRenderer::CreateFor(SDL_Window* window, bool vsync, const std::string& driver, std::string* error) {
  if (!driver.empty()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  } else if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasRenderNode()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  // The software renderer presents through the window's own surface, which
  // SDL would otherwise put on a GL texture again.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen && SDL_strcasecmp(chosen, "software") == 0 && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r && vsync) r = SDL_CreateRenderer(window, -1, 0);
  if (!r && error) *error = SDL_GetError();
  return r;
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, std::string fontPath, std::string heavyFontPath)
    : r_(r), text_(r, std::move(fontPath), std::move(heavyFontPath)) {
  InstallSdlPictureCheck();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
  // Parts blended into a clear layer leave premultiplied colour (SDL's blend
  // adds alpha as srcA + dstA * (1 - srcA)), so the layer itself is drawn as
  // premultiplied; drawn as straight alpha its soft edges would darken.
  premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, p] : pending_)
    if (SDL_Surface* s = p.surface.get()) SDL_FreeSurface(s);
  for (auto& [k, c] : pictures_)
    if (c.tex) SDL_DestroyTexture(c.tex);
  for (auto& [k, c] : scaled_) SDL_DestroyTexture(c.tex);
  for (auto& variants : layers_)
    for (Layer& l : variants) l.Free();
  if (target_) SDL_DestroyTexture(target_);
}

// Turns a rectangle with y upward into SDL's y downward. On a 720 pixel high output, y = 100 with
// height 50 gives 720 - 100 - 50 = 570. While a layer is composed, positions are taken from the
// layer's origin and flipped within its height instead.
SDL_FRect SdlRenderer::Flip(const RectF& r) const {
  if (composing_) return {r.x - origin_.x, flipHeight_ - (r.y - origin_.y) - r.h, r.w, r.h};
  return {r.x, static_cast<float>(h_) - r.y - r.h, r.w, r.h};
}

void SdlRenderer::BeginFrame(Color clear) {
  // Read each frame because the window may have been resized; EnsureTarget compares the result
  // with its texture's size.
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  cmds_.clear();
  clips_.clear();
  layerAt_.reset();
  begun_ = true;
  flushed_ = false;
  // The clear is always the first command, so a replay starts by wiping what it is about to
  // repaint.
  Cmd c(Cmd::Kind::Clear);
  c.color = clear;
  cmds_.push_back(std::move(c));
}

void SdlRenderer::FillRect(const RectF& r, Color color, float radius) {
  // Calls that would show nothing are not recorded. A top-level rectangle that fades out
  // completely therefore changes the number of commands, and Dirty answers that with a whole
  // redraw.
  if (!begun_ || r.empty() || color.a <= 0) return;
  Cmd c(Cmd::Kind::Rect);
  c.rect = r;
  c.color = color;
  c.radius = radius;
  Out().push_back(std::move(c));
}

void SdlRenderer::DrawPicture(const Picture& p, const RectF& dst, Color tint, const DrawOptions& o) {
  if (!begun_ || dst.empty() || tint.a <= 0) return;
  Cmd c(Cmd::Kind::Picture);
  c.rect = dst;
  c.color = tint;
  c.options = o;
  // The command shares ownership, because it is replayed after this call and then kept in last_
  // for the next comparison. The picture must therefore already be held by a shared_ptr.
  c.picture = p.shared_from_this();
  Out().push_back(std::move(c));
}

void SdlRenderer::DrawGradient(const RectF& r, const Color k[4]) {
  if (!begun_ || r.empty()) return;
  Cmd c(Cmd::Kind::Gradient);
  c.rect = r;
  for (int i = 0; i < 4; ++i) c.corners[i] = k[i];
  Out().push_back(std::move(c));
}

void SdlRenderer::DrawTextLine(std::string_view s, int size, Vector2 topLeft, Color color) {
  if (!begun_ || s.empty() || color.a <= 0) return;
  Cmd c(Cmd::Kind::Text);
  // The rectangle holds only the top-left corner; Bounds measures the text when its extent is
  // needed.
  c.rect = {topLeft.x, topLeft.y, 0, 0};
  c.color = color;
  c.text = std::string(s);
  c.size = size;
  Out().push_back(std::move(c));
}

void SdlRenderer::PushClip(const RectF& r) {
  RectF whole(0, 0, static_cast<float>(w_), static_cast<float>(h_));
  // Each clip is stored already cut to its parents and the output, so the replay has to apply only
  // the innermost one.
  clips_.push_back(RectF::Intersect(clips_.empty() ? whole : clips_.back(), r));
  Cmd c(Cmd::Kind::PushClip);
  c.rect = clips_.back();
  Out().push_back(std::move(c));
}

void SdlRenderer::PopClip() {
  // An unmatched pop is dropped here and not recorded, so recorded pops have a matching push.
  if (clips_.empty()) return;
  clips_.pop_back();
  Out().emplace_back(Cmd::Kind::PopClip);
}

void SdlRenderer::BeginLayer(const RectF& bounds) {
  // A second BeginLayer before EndLayer is ignored, since layers do not nest.
  if (!begun_ || layerAt_) return;
  Cmd c(Cmd::Kind::Layer);
  c.rect = bounds;
  c.inner = std::make_shared<std::vector<Cmd>>();
  layerAt_ = cmds_.size();
  cmds_.push_back(std::move(c));
}

void SdlRenderer::EndLayer() { layerAt_.reset(); }

void SdlRenderer::CollectPending(bool wait) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto& f = it->second.surface;
    if (!wait && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Cached c;
    if (SDL_Surface* s = f.get()) {
      c = FromSurface(s);
      SDL_FreeSurface(s);
    } else {
      Log::Error(Cat("Picture '", it->second.picture->name(), "' cannot be decoded"));
    }
    c.lastUsed = frame_;
    Keep(it->first, c);
    invalid_ = true;  // the frame on screen lacks it
    it = pending_.erase(it);
  }
}

bool SdlRenderer::EnsureTarget() {
  if (targetFailed_ || software_) return false;
  if (target_ && targetW_ == w_ && targetH_ == h_) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
  if (!target_) {
    targetFailed_ = true;  // draw straight to the window, always whole
    Log::Info(Cat("Drawing without a frame texture: ", SDL_GetError()));
    return false;
  }
  targetW_ = w_;
  targetH_ = h_;
  invalid_ = true;
  return true;
}

RectF SdlRenderer::Bounds(const Cmd& c) {
  switch (c.kind) {
    case Cmd::Kind::Rect:
    case Cmd::Kind::Gradient:
    case Cmd::Kind::Triangles:
      return c.rect;
    case Cmd::Kind::Layer: return LayerBounds(c);
    case Cmd::Kind::Picture: {
      if (c.options.rotation == 0) return c.rect;
      float r = std::sqrt(c.rect.w * c.rect.w + c.rect.h * c.rect.h) / 2;
      Vector2 m = c.rect.center();
      return {m.x - r, m.y - r, 2 * r, 2 * r};
    }
    case Cmd::Kind::Text: {
      float lh = LineHeight(c.size);
      // Glyphs may overhang their advance a little (italics, outlines).
      return {c.rect.x - 2, c.rect.y - lh - 2, MeasureText(c.text, c.size) + 4, lh + 4};
    }
    default:
      return {0, 0, static_cast<float>(w_), static_cast<float>(h_)};
  }
}

void SdlRenderer::ExecAll(const std::vector<Cmd>& cmds, const RectF* dirty) {
  bool useTarget = EnsureTarget();
  if (useTarget) SDL_SetRenderTarget(r_, target_);
  dirty_ = dirty ? std::optional<RectF>(*dirty) : std::nullopt;
  execClips_.clear();
  layerIndex_ = 0;
  ApplyClip();
  for (const Cmd& c : cmds) Exec(c);
  FlushBatch();
  dirty_.reset();
  execClips_.clear();
  if (useTarget) {
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);  // the frame is opaque: no blending on the copy
    SDL_RenderCopy(r_, target_, nullptr, nullptr);
  }
}

void SdlRenderer::Flush(bool force) {
  if (!begun_ || flushed_) return;
  layerAt_.reset();
  CollectPending(false);
  EnsureTarget();
  RectF area{};
  bool partial = !force && !invalid_ && (target_ || software_) &&
                 DirtyArea(cmds_, last_, [this](const Cmd& c) { return Bounds(c); }, w_, h_, &area);
  if (partial && area.empty()) return;  // the picture on screen is still right
  flushed_ = true;
  invalid_ = false;
  ++frame_;
  ExecAll(cmds_, partial ? &area : nullptr);
  if (frame_ % 30 == 0) {
    text_.Evict(frame_, kKeepFrames);
    EvictScaled(kKeepFrames);
  }
  last_.swap(cmds_);
}

void SdlRenderer::Exec(const Cmd& c) {
  if (c.kind != Cmd::Kind::Picture) FlushBatch();
  switch (c.kind) {
    case Cmd::Kind::Clear:
      SDL_SetRenderDrawColor(r_, B(c.color.r), B(c.color.g), B(c.color.b), 255);
      if (dirty_) {
        // SDL's clear ignores the clip; a partial frame clears only its area.
        SDL_FRect f = Flip(*dirty_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(r_, &f);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
      } else {
        SDL_RenderClear(r_);
      }
      break;
    case Cmd::Kind::Rect: ExecRect(c.rect, c.color, c.radius); break;
    case Cmd::Kind::Picture: ExecPicture(*c.picture, c.rect, c.color, c.options); break;
    case Cmd::Kind::Gradient: ExecGradient(c.rect, c.corners); break;
    case Cmd::Kind::Text: ExecText(c.text, c.size, {c.rect.x, c.rect.y}, c.color); break;
    case Cmd::Kind::Triangles: ExecTriangles(c); break;
    case Cmd::Kind::PushClip:
      execClips_.push_back(c.rect);
      ApplyClip();
      break;
    case Cmd::Kind::PopClip:
      if (!execClips_.empty()) execClips_.pop_back();
      ApplyClip();
      break;
    case Cmd::Kind::Layer: ExecLayer(c); break;
  }
}

bool SdlRenderer::Compose(Layer& l, const Cmd& c) {
  // On the screen's pixel grid, so the layer is drawn one to one and its
  // parts land on the same pixels as when drawn one by one.
  const float x0 = std::floor(c.rect.x), y0 = std::floor(c.rect.y);
  const int w = static_cast<int>(std::ceil(c.rect.xMax()) - x0), h = static_cast<int>(std::ceil(c.rect.yMax()) - y0);
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
  // The software renderer blends straight alpha only: its layers are
  // straightened once composed (Straighten).
  if (!l.Fit(r_, w, h, software_ ? SDL_BLENDMODE_BLEND : premultiplied_)) {
    // Without target textures or custom blending, layers draw part by part.
    layersFailed_ = true;
    Log::Info(Cat("Drawing layers part by part: ", SDL_GetError()));
    return false;
  }
  SDL_Texture* back = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, l.tex);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  auto dirty = dirty_;
  dirty_.reset();
  composing_ = true;
  incomplete_ = false;
  origin_ = {x0, y0};
  flipHeight_ = static_cast<float>(h);
  for (const Cmd& k : *c.inner) Exec(k);
  FlushBatch();
  composing_ = false;
  const bool straight = !software_ || Straighten(l);
  dirty_ = dirty;
  SDL_SetRenderTarget(r_, back);
  ApplyClip();
  l.bounds = c.rect;
  l.origin = origin_;
  l.cmds = *c.inner;
  l.complete = !incomplete_;
  if (!straight) {
    layersFailed_ = true;
    Log::Info(Cat("Drawing layers part by part: ", SDL_GetError()));
    return false;
  }
  ++layersComposed_;
  return true;
}

void SdlRenderer::ExecLayer(const Cmd& c) {
  const size_t n = layerIndex_++;
  bool cacheable = !layersFailed_ && !composing_ && Layer::Cacheable(c);
  Layer* shown = nullptr;
  if (cacheable) {
    if (layers_.size() <= n) layers_.resize(n + 1);
    // A few compositions are kept, so a face that comes back (the eyes
    // open again after a blink) is not composed again.
    std::vector<Layer>& variants = layers_[n];
    for (Layer& v : variants)
      if (v.Shows(c)) {
        shown = &v;
        break;
      }
    if (shown) {
      // Its parts stay cached for the next time it is composed.
      for (const Cmd& k : *c.inner)
        if (k.kind == Cmd::Kind::Picture)
          if (auto it = pictures_.find(PictureKey(*k.picture, k.rect, k.options)); it != pictures_.end())
            it->second.lastUsed = frame_;
    } else {
      if (variants.size() < kLayerVariants) variants.emplace_back();
      Layer* oldest = &variants.back();
      for (Layer& v : variants)
        if (!v.tex || v.lastUsed < oldest->lastUsed) oldest = &v;
      if (Compose(*oldest, c)) shown = oldest;
      else cacheable = false;
    }
  }
  if (!cacheable || !shown) {
    for (const Cmd& k : *c.inner) Exec(k);
    return;
  }
  shown->lastUsed = frame_;
  const Layer& l = *shown;
  // One to one where it was composed; moved and stretched with its bounds.
  const float sx = c.rect.w / l.bounds.w, sy = c.rect.h / l.bounds.h;
  RectF dst(c.rect.x + (l.origin.x - l.bounds.x) * sx, c.rect.y + (l.origin.y - l.bounds.y) * sy,
            static_cast<float>(l.w) * sx, static_cast<float>(l.h) * sy);
  SDL_FRect f = Flip(dst);
  if (software_) {
    // Its visible part, at the size it is drawn.
    const SDL_Rect& k = l.content;
    if (!l.view || k.w <= 0 || k.h <= 0) return;
    const SDL_FRect g{f.x + static_cast<float>(k.x) * sx, f.y + static_cast<float>(k.y) * sy,
                      static_cast<float>(k.w) * sx, static_cast<float>(k.h) * sy};
    Batch(l.slot, l.serial, l.view, {0, 0, k.w, k.h}, k.w, k.h, g, Color::White());
    return;
  }
  SDL_Rect src{0, 0, l.w, l.h};
  SDL_RenderCopyF(r_, l.tex, &src, &f);
}

void SdlRenderer::Keep(std::tuple<uint64_t, int, int> key, Cached c) {
  c.shownAt = presents_;
  c.shownMs = SDL_GetTicks64();
  c.bytes = c.tex ? static_cast<size_t>(c.content.w) * static_cast<size_t>(c.content.h) * 4 : 0;
  if (auto old = pictures_.find(key); old != pictures_.end()) {
    decodedBytes_ -= old->second.bytes;
    if (old->second.tex) SDL_DestroyTexture(old->second.tex);
  }
  decodedBytes_ += c.bytes;
  pictures_[key] = c;
}

void SdlRenderer::MarkShown(const std::vector<Cmd>& cmds, Uint64 now) {
  for (const Cmd& c : cmds) {
    std::optional<std::tuple<uint64_t, int, int>> key;
    if (c.kind == Cmd::Kind::Picture && c.picture) key = PictureKey(*c.picture, c.rect, c.options);
    if (c.kind == Cmd::Kind::Triangles && c.picture) key = SizeKey(*c.picture, c.size, c.size);
    if (key)
      if (auto it = pictures_.find(*key); it != pictures_.end()) {
        it->second.shownAt = presents_;
        it->second.shownMs = now;
      }
    if (c.kind == Cmd::Kind::Layer && c.inner) MarkShown(*c.inner, now);
  }
}

void SdlRenderer::EvictPictures() {
  // By what is on screen, not by what was drawn last: a screen that sits
  // still draws nothing, yet it shows its pictures.
  const Uint64 now = SDL_GetTicks64();
  MarkShown(last_, now);
  size_t freed = 0, offScreen = 0;
  using Entry = decltype(pictures_)::iterator;
  std::vector<Entry> waiting;  // off screen, not due yet
  std::vector<uint64_t> gone;  // serials of the pixels freed
  auto drop = [&](Entry it) {
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    freed += it->second.bytes;
    gone.push_back(it->second.serial);
    pictures_.erase(it);
  };
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    Entry at = it++;
    if (at->second.shownAt == presents_) continue;  // on screen, or just made
    if (presents_ - at->second.shownAt > kKeepPresents || now - at->second.shownMs > kKeepMs) {
      drop(at);
    } else {
      offScreen += at->second.bytes;
      waiting.push_back(at);
    }
  }
  if (offScreen > offScreenBudget) {
    // Over the budget: the ones that left the screen first go first.
    std::sort(waiting.begin(), waiting.end(), [](Entry a, Entry b) {
      return std::tie(a->second.shownAt, a->second.shownMs) < std::tie(b->second.shownAt, b->second.shownMs);
    });
    for (Entry at : waiting) {
      if (offScreen <= offScreenBudget) break;
      offScreen -= at->second.bytes;
      drop(at);
    }
  }
  decodedBytes_ -= freed;
  // Copies kept at a drawn size go with the pixels they were made from: they
  // are counted by drawn frames, and a screen that sits still draws none.
  if (!gone.empty()) DropScaledOf(gone);
#ifdef __GLIBC__
  // Textures are many small blocks among the rest of the heap, which the
  // allocator keeps for the process; hand the whole pages they left back,
  // or the process stays as large as the most it ever showed at once.
  if (freed > 0) malloc_trim(0);
#endif
}

void SdlRenderer::ExecRect(const RectF& r, Color c, float radius) {
  // The radius is held to half the shorter side: 100 by 20 with a radius of 30 gets 10 and becomes
  // a pill.
  radius = std::min({radius, r.w / 2, r.h / 2});
  if (radius < 1) {
    SDL_FRect f = Flip(r);
    SDL_SetRenderDrawColor(r_, B(c.r), B(c.g), B(c.b), B(c.a));
    SDL_RenderFillRectF(r_, &f);
    return;
  }
  // A fan around the centre through the four rounded corners.
  SDL_FRect f = Flip(r);
  SDL_Color col = C(c);
  const int seg = 6;
  std::vector<SDL_Vertex> v;
  v.push_back({{f.x + f.w / 2, f.y + f.h / 2}, col, {0, 0}});
  // Corners clockwise on screen (y down): top-right, bottom-right, bottom-left, top-left.
  const float left = f.x + radius, right = f.x + f.w - radius, top = f.y + radius, bottom = f.y + f.h - radius;
  const float cx[4] = {right, right, left, left};
  const float cy[4] = {top, bottom, bottom, top};
  for (int k = 0; k < 4; ++k) {
    // Each corner sweeps a quarter turn. With y downward, -90 degrees points up, so the first runs
    // from the top edge to the right edge.
    float start = -Mathf::PI / 2 + static_cast<float>(k) * Mathf::PI / 2;
    for (int i = 0; i <= seg; ++i) {
      float a = start + static_cast<float>(i) / seg * (Mathf::PI / 2);
      v.push_back({{cx[k] + std::cos(a) * radius, cy[k] + std::sin(a) * radius}, col, {0, 0}});
    }
  }
  // 4 corners of 7 points plus the centre make 29 vertices and 28 triangles; the last triangle
  // returns to vertex 1 to close the outline.
  std::vector<int> idx;
  int n = static_cast<int>(v.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i == n ? 1 : i + 1);
  }
  SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

std::tuple<uint64_t, int, int> SdlRenderer::PictureKey(const Picture& p, const RectF& dst, const DrawOptions& o) const {
  const bool raster = o.rasterSize.x > 0 && o.rasterSize.y > 0;
  float fullW = raster ? o.rasterSize.x : dst.w / std::max(o.source.w, 1e-6f);
  float fullH = raster ? o.rasterSize.y : dst.h / std::max(o.source.h, 1e-6f);
  return SizeKey(p, static_cast<int>(std::ceil(fullW)), static_cast<int>(std::ceil(fullH)));
}

std::tuple<uint64_t, int, int> SdlRenderer::SizeKey(const Picture& p, int w, int h) {
  int qw = 0, qh = 0;
  if (p.vector()) {
    qw = std::clamp((w + kSvgStep - 1) / kSvgStep * kSvgStep, kSvgStep, 4096);
    qh = std::clamp((h + kSvgStep - 1) / kSvgStep * kSvgStep, kSvgStep, 4096);
  }
  return std::make_tuple(p.id(), qw, qh);
}

SdlRenderer::Cached SdlRenderer::FromSurface(SDL_Surface* s) {
  Cached c;
  c.w = s->w;
  c.h = s->h;
  c.content = {0, 0, s->w, s->h};
  SDL_Surface* keep = s;
  // Puppet parts share one big canvas and cover a little of it: the texture
  // keeps only the part that is not fully transparent.
  if (s->format->BytesPerPixel == 4 && s->format->Amask && SDL_LockSurface(s) == 0) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if (row[x] & s->format->Amask) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    if (x1 < 0) {
      c.content = {0, 0, 0, 0};  // nothing to draw
      return c;
    }
    SDL_Rect box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    if (static_cast<long>(box.w) * box.h < static_cast<long>(s->w) * s->h * 4 / 5) {
      keep = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, s->format->format);
      if (keep) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, &box, keep, nullptr);
        c.content = box;
      } else {
        keep = s;
      }
    }
  }
  c.tex = SDL_CreateTextureFromSurface(r_, keep);
  c.serial = ++serials_;
  if (keep != s) SDL_FreeSurface(keep);
  if (c.tex) SDL_SetTextureBlendMode(c.tex, SDL_BLENDMODE_BLEND);
  return c;
}

SdlRenderer::Cached* SdlRenderer::PictureTexture(const Picture& p, int w, int h) {
  const auto key = SizeKey(p, w, h);
  const auto [id, qw, qh] = key;
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    if (p.vector() && qw * qh >= kAsyncPixels) {
      if (!pending_.count(key)) pending_[key] = {p.shared_from_this(), rasteriser_.Rasterise(p.Encoded(), qw, qh)};
      return nullptr;  // drawn once the worker is done
    }
    SDL_Surface* s = nullptr;
    const Picture::Bytes file = p.Encoded();
    if (p.vector()) {
      s = SvgRasteriser::RasteriseNow(*file, qw, qh);
    } else if (!file->empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
      s = IMG_Load_RW(rw, 0);
      SDL_RWclose(rw);
    }
    Cached c;
    if (!s) {
      Log::Error(Cat("Picture '", p.name(), "' cannot be decoded: ", IMG_GetError()));
    } else {
      c = FromSurface(s);
      SDL_FreeSurface(s);
    }
    Keep(key, c);  // a failed decode is cached too, so it is reported once
    it = pictures_.find(key);
  }
  it->second.lastUsed = frame_;
  return it->second.tex ? &it->second : nullptr;
}

void SdlRenderer::ExecPicture(const Picture& p, const RectF& dst, Color tint, const DrawOptions& o) {
  const bool raster = o.rasterSize.x > 0 && o.rasterSize.y > 0;
  float fullW = raster ? o.rasterSize.x : dst.w / std::max(o.source.w, 1e-6f);
  float fullH = raster ? o.rasterSize.y : dst.h / std::max(o.source.h, 1e-6f);
  Cached* c = PictureTexture(p, static_cast<int>(std::ceil(fullW)), static_cast<int>(std::ceil(fullH)));
  if (!c) {
    if (composing_ && !pending_.empty()) incomplete_ = true;
    return;
  }
  SDL_Rect src{static_cast<int>(std::lround(o.source.x * static_cast<float>(c->w))),
               static_cast<int>(std::lround((1 - o.source.y - o.source.h) * static_cast<float>(c->h))),
               static_cast<int>(std::lround(o.source.w * static_cast<float>(c->w))),
               static_cast<int>(std::lround(o.source.h * static_cast<float>(c->h)))};
  if (src.w <= 0 || src.h <= 0) return;
  // The texture holds only c->content of the picture: draw the part of the
  // source inside it where it falls within dst.
  const SDL_Rect& k = c->content;
  const int ix0 = std::max(src.x, k.x), ix1 = std::min(src.x + src.w, k.x + k.w);
  const int iy0 = std::max(src.y, k.y), iy1 = std::min(src.y + src.h, k.y + k.h);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  SDL_FRect f = Flip(dst);
  auto along = [](int u, int from, int n, float at, float size, bool mirrored) {
    float t = static_cast<float>(u - from) / static_cast<float>(n);
    return at + (mirrored ? 1 - t : t) * size;
  };
  float gx0 = along(ix0, src.x, src.w, f.x, f.w, o.flipX), gx1 = along(ix1, src.x, src.w, f.x, f.w, o.flipX);
  float gy0 = along(iy0, src.y, src.h, f.y, f.h, o.flipY), gy1 = along(iy1, src.y, src.h, f.y, f.h, o.flipY);
  SDL_FRect g{std::min(gx0, gx1), std::min(gy0, gy1), std::fabs(gx1 - gx0), std::fabs(gy1 - gy0)};
  SDL_Rect part{ix0 - k.x, iy0 - k.y, ix1 - ix0, iy1 - iy0};
  int flip = (o.flipX ? SDL_FLIP_HORIZONTAL : 0) | (o.flipY ? SDL_FLIP_VERTICAL : 0);
  // The plain copy batches with its neighbours; the rotating one is dearer.
  if (flip == 0 && o.rotation == 0) {
    Batch(c->serial, c->serial, c->tex, part, c->content.w, c->content.h, g, tint);
  } else {
    FlushBatch();
    SDL_SetTextureColorMod(c->tex, B(tint.r), B(tint.g), B(tint.b));
    SDL_SetTextureAlphaMod(c->tex, B(tint.a));
    SDL_FPoint centre{f.x + f.w / 2 - g.x, f.y + f.h / 2 - g.y};  // the whole picture's
    SDL_RenderCopyExF(r_, c->tex, &part, &g, -o.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderer::ExecGradient(const RectF& r, const Color k[4]) {
  SDL_FRect f = Flip(r);
  Color mid{(k[0].r + k[1].r + k[2].r + k[3].r) / 4, (k[0].g + k[1].g + k[2].g + k[3].g) / 4,
            (k[0].b + k[1].b + k[2].b + k[3].b) / 4, (k[0].a + k[1].a + k[2].a + k[3].a) / 4};
  // Screen y is flipped: bottom-left is (x, y + h) in SDL's space.
  SDL_Vertex v[5] = {{{f.x, f.y + f.h}, C(k[0]), {0, 0}},
                     {{f.x, f.y}, C(k[1]), {0, 0}},
                     {{f.x + f.w, f.y}, C(k[2]), {0, 0}},
                     {{f.x + f.w, f.y + f.h}, C(k[3]), {0, 0}},
                     {{f.x + f.w / 2, f.y + f.h / 2}, C(mid), {0, 0}}};
  // Four triangles around a middle vertex of the average colour. Two triangles would blend along
  // just one diagonal and look different from corner to corner.
  const int idx[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
  SDL_RenderGeometry(r_, nullptr, v, 5, idx, 12);
}

void SdlRenderer::ExecText(const std::string& s, int size, Vector2 topLeft, Color color) {
  const SdlTextCache::Line& c = text_.Get(s, size, frame_);
  if (!c.tex) return;
  SDL_SetTextureColorMod(c.tex, B(color.r), B(color.g), B(color.b));
  SDL_SetTextureAlphaMod(c.tex, B(color.a));
  SDL_FRect at = Flip({topLeft.x, topLeft.y, 0, 0});
  SDL_FRect f{std::round(at.x), std::round(at.y), static_cast<float>(c.w), static_cast<float>(c.h)};
  SDL_RenderCopyF(r_, c.tex, nullptr, &f);
}

float SdlRenderer::MeasureText(std::string_view s, int size) { return text_.Measure(s, size); }

float SdlRenderer::LineHeight(int size) { return text_.LineHeight(size); }

// Combines the innermost recorded clip with the dirty area and hands the result to SDL. It runs
// again whenever either of them changes.
void SdlRenderer::ApplyClip() {
  if (execClips_.empty() && !dirty_) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  RectF clip = execClips_.empty() ? *dirty_ : execClips_.back();
  if (dirty_ && !execClips_.empty()) clip = RectF::Intersect(clip, *dirty_);
  SDL_FRect f = Flip(clip);
  SDL_Rect c{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
             static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
  // An empty clip is passed as an empty rectangle, since null would switch clipping off and show
  // everything.
  if (c.w <= 0 || c.h <= 0) c = {0, 0, 0, 0};
  SDL_RenderSetClipRect(r_, &c);
}

void SdlRenderer::Present() {
  Flush(false);
  if (++presents_ % 10 == 0) EvictPictures();
  presentedLast_ = flushed_;
  if (flushed_) SDL_RenderPresent(r_);
  begun_ = false;
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string* error) {
  // Forced, so a frame equal to the last one is painted as well and counts as drawn for the
  // Present that follows.
  Flush(true);
  if (!pending_.empty()) {
    // Finish every picture, then draw the frame again with them.
    CollectPending(true);
    // Flush has swapped the commands into last_, so the repeat replays that list.
    ExecAll(last_, nullptr);
    invalid_ = false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // The pixels are read from the frame texture when there is one, and the window becomes the
  // target again afterwards.
  if (target_) SDL_SetRenderTarget(r_, target_);
  SDL_RenderSetClipRect(r_, nullptr);
  bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok && error) *error = SDL_GetError();
  if (target_) SDL_SetRenderTarget(r_, nullptr);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace pouty

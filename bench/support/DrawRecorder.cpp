/*
 * Sits between the game and SDL: the linker's --wrap option sends each SDL call to its __wrap_
 * function here and keeps the real one reachable as __real_. While recording, a wrapper appends a
 * DrawOp to the pending frame and copies any array it was given, because the caller's memory need
 * not outlive the call. Present closes the frame, and replay walks the ops through the __real_
 * functions. Textures used by recorded ops are pinned, and destroying one is put off until the
 * Recording goes. The state is plain globals, so drawing, recording and replaying belong on one
 * thread.
 */
#include "DrawRecorder.h"

#include <algorithm>
#include <cstdio>

// The real SDL functions, reached under these names when linked with --wrap.
extern "C" {
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderDrawRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderFillRectsF(SDL_Renderer*, const SDL_FRect*, int);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderDrawLinesF(SDL_Renderer*, const SDL_FPoint*, int);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
void __real_SDL_RenderPresent(SDL_Renderer*);
void __real_SDL_DestroyTexture(SDL_Texture*);
void __real_SDL_DestroyRenderer(SDL_Renderer*);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer*, SDL_Surface*);
}

namespace bench {

namespace {

Recording* held = nullptr;  // the one recording alive (recording or only keeping its textures)
// Goes false at stop() while held stays set, so textures are still kept for frames yet to be
// replayed.
bool recordingNow = false;
// A flag, not a count: the end of any NoPixels turns drawing back on, so they must not be nested.
bool noPixels = false;
long made = 0;

using Kind = DrawOp::Kind;

// The reference points into the ops vector and holds only until the next add, so callers fill it
// in at once. A recording must be held.
DrawOp& add(SDL_Renderer* r, Kind kind) {
  DrawFrame& f = held->current();
  f.ops.push_back(DrawOp{kind});
  f.ops.back().renderer = r;
  return f.ops.back();
}

// A call without rects leaves no op, so the element replay points at exists. With 3 rects already
// in the frame, a call with 2 more gets first 3 and count 2.
void addRects(SDL_Renderer* r, Kind kind, const SDL_FRect* rects, int n) {
  if (!rects || n <= 0) return;
  DrawFrame& f = held->current();
  DrawOp& op = add(r, kind);
  op.first = static_cast<uint32_t>(f.rects.size());
  op.count = static_cast<uint32_t>(n);
  f.rects.insert(f.rects.end(), rects, rects + n);
}

}  // namespace

Recording* activeRecording() { return recordingNow ? held : nullptr; }

NoPixels::NoPixels() { noPixels = true; }
NoPixels::~NoPixels() { noPixels = false; }
long texturesMade() { return made; }

Recording::Recording() {
  if (held) std::fprintf(stderr, "bench: one recording at a time\n");
  held = this;
  recordingNow = true;
}

Recording::~Recording() {
  if (held == this) {
    held = nullptr;
    recordingNow = false;
  }
  // Only textures the game has already given up are destroyed; pinned ones it still uses remain
  // its own.
  for (SDL_Texture* t : deferred_) __real_SDL_DestroyTexture(t);
}

void Recording::stop() {
  if (held == this) recordingNow = false;
  recording_ = false;
}

bool Recording::intact() const { return !broken_; }

void Recording::endFrame() {
  // A present with nothing recorded before it adds no frame, so there can be fewer frames than
  // presents.
  if (!pending_.ops.empty()) frames_.push_back(std::move(pending_));
  pending_ = DrawFrame{};
}

void Recording::pin(SDL_Texture* texture, SDL_Renderer* renderer) {
  // Null comes from geometry drawn without a texture. A texture used by many ops is pinned once.
  if (!texture || holds(texture)) return;
  pinned_.push_back({texture, renderer});
}

bool Recording::holds(SDL_Texture* texture) const {
  return std::any_of(pinned_.begin(), pinned_.end(), [&](const Pinned& p) { return p.texture == texture; });
}

// SDL frees a renderer's textures with it: the ones put off are gone, and so is any replay.
void Recording::rendererGone(SDL_Renderer* renderer) {
  for (auto it = pinned_.begin(); it != pinned_.end();) {
    if (it->renderer != renderer) {
      ++it;
      continue;
    }
    broken_ = true;
    // Taken out here because the renderer frees it; otherwise the destructor would destroy it a
    // second time.
    deferred_.erase(std::remove(deferred_.begin(), deferred_.end(), it->texture), deferred_.end());
    it = pinned_.erase(it);
  }
  // The ops keep raw renderer and texture pointers, so no frame is left that could be replayed
  // with stale ones.
  frames_.clear();
}

// Counts calls, not shapes: one FillRects op with 50 rects adds 1.
int DrawFrame::primitives() const {
  int n = 0;
  for (const DrawOp& op : ops)
    switch (op.kind) {
      case Kind::FillRect:
      case Kind::DrawRect:
      case Kind::FillRects:
      case Kind::Geometry:
      case Kind::Lines:
      case Kind::Copy:
        ++n;
        break;
      default:
        break;
    }
  return n;
}

// Goes straight to the __real_ functions, so a replay is neither recorded nor held back by
// NoPixels.
void DrawFrame::replay() const {
  SDL_Renderer* last = nullptr;
  for (const DrawOp& op : ops) {
    // Texture colour and alpha ops carry no renderer, so the last op that has one decides where to
    // present.
    if (op.renderer) last = op.renderer;
    switch (op.kind) {
      case Kind::BlendMode:
        __real_SDL_SetRenderDrawBlendMode(op.renderer, static_cast<SDL_BlendMode>(op.blend));
        break;
      case Kind::DrawColour:
        __real_SDL_SetRenderDrawColor(op.renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        break;
      case Kind::Clear:
        __real_SDL_RenderClear(op.renderer);
        break;
      case Kind::FillRect:
        __real_SDL_RenderFillRectF(op.renderer, &rects[op.first]);
        break;
      case Kind::DrawRect:
        __real_SDL_RenderDrawRectF(op.renderer, &rects[op.first]);
        break;
      case Kind::FillRects:
        __real_SDL_RenderFillRectsF(op.renderer, &rects[op.first], static_cast<int>(op.count));
        break;
      case Kind::Geometry:
        // Null indices make SDL take the vertices in order, three to a triangle. The test also
        // avoids indexing an empty vector.
        __real_SDL_RenderGeometry(op.renderer, op.texture, &vertices[op.first], static_cast<int>(op.count),
                                  op.indexCount ? &indices[op.firstIndex] : nullptr, static_cast<int>(op.indexCount));
        break;
      case Kind::Lines:
        __real_SDL_RenderDrawLinesF(op.renderer, &points[op.first], static_cast<int>(op.count));
        break;
      case Kind::Copy:
        // A null source means the whole texture, as in the recorded call.
        __real_SDL_RenderCopyF(op.renderer, op.texture, op.hasSource ? &op.source : nullptr, &rects[op.first]);
        break;
      case Kind::TextureColour:
        __real_SDL_SetTextureColorMod(op.texture, op.colour.r, op.colour.g, op.colour.b);
        break;
      case Kind::TextureAlpha:
        __real_SDL_SetTextureAlphaMod(op.texture, op.colour.a);
        break;
    }
  }
  if (last) __real_SDL_RenderPresent(last);
}

}  // namespace bench

using bench::held;
using bench::noPixels;
using bench::recordingNow;
using Kind = bench::DrawOp::Kind;

extern "C" {

int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
  if (recordingNow) bench::add(r, Kind::BlendMode).blend = static_cast<int>(mode);
  return __real_SDL_SetRenderDrawBlendMode(r, mode);
}

int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
  if (recordingNow) bench::add(r, Kind::DrawColour).colour = {red, green, blue, alpha};
  return __real_SDL_SetRenderDrawColor(r, red, green, blue, alpha);
}

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
  if (recordingNow) bench::add(r, Kind::Clear);
  // 0 is SDL's success code, so under NoPixels the caller carries on as if it had drawn.
  return noPixels ? 0 : __real_SDL_RenderClear(r);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  if (recordingNow) bench::addRects(r, Kind::FillRect, rect, 1);
  return noPixels ? 0 : __real_SDL_RenderFillRectF(r, rect);
}

int __wrap_SDL_RenderDrawRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  if (recordingNow) bench::addRects(r, Kind::DrawRect, rect, 1);
  return noPixels ? 0 : __real_SDL_RenderDrawRectF(r, rect);
}

int __wrap_SDL_RenderFillRectsF(SDL_Renderer* r, const SDL_FRect* rects, int n) {
  if (recordingNow) bench::addRects(r, Kind::FillRects, rects, n);
  return noPixels ? 0 : __real_SDL_RenderFillRectsF(r, rects, n);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  if (recordingNow && v && nv > 0) {
    bench::DrawFrame& f = held->current();
    bench::DrawOp& op = bench::add(r, Kind::Geometry);
    op.texture = t;
    // Offsets are taken before the insert, while the size is still the index of this call's first
    // vertex.
    op.first = static_cast<uint32_t>(f.vertices.size());
    op.count = static_cast<uint32_t>(nv);
    f.vertices.insert(f.vertices.end(), v, v + nv);
    if (idx && ni > 0) {
      op.firstIndex = static_cast<uint32_t>(f.indices.size());
      op.indexCount = static_cast<uint32_t>(ni);
      // Indices are stored unchanged. They count from the call's own first vertex, which is the
      // address replay passes, so two quads in a frame can both use 0 to 3.
      f.indices.insert(f.indices.end(), idx, idx + ni);
    }
    // Pinned from first use, so a texture destroyed later in the same frame is already covered.
    held->pin(t, r);
  }
  return noPixels ? 0 : __real_SDL_RenderGeometry(r, t, v, nv, idx, ni);
}

int __wrap_SDL_RenderDrawLinesF(SDL_Renderer* r, const SDL_FPoint* pts, int n) {
  if (recordingNow && pts && n > 0) {
    bench::DrawFrame& f = held->current();
    bench::DrawOp& op = bench::add(r, Kind::Lines);
    op.first = static_cast<uint32_t>(f.points.size());
    op.count = static_cast<uint32_t>(n);
    f.points.insert(f.points.end(), pts, pts + n);
  }
  return noPixels ? 0 : __real_SDL_RenderDrawLinesF(r, pts, n);
}

int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  if (recordingNow && t && dst) {
    bench::DrawFrame& f = held->current();
    bench::DrawOp& op = bench::add(r, Kind::Copy);
    op.texture = t;
    // count stays 0 for a copy, since replay reads just the one rect at first.
    op.first = static_cast<uint32_t>(f.rects.size());
    f.rects.push_back(*dst);
    if (src) {
      op.hasSource = true;
      op.source = *src;
    }
    held->pin(t, r);
  }
  return noPixels ? 0 : __real_SDL_RenderCopyF(r, t, src, dst);
}

int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 red, Uint8 green, Uint8 blue) {
  if (recordingNow) {
    // The SDL call names no renderer, so the op has none; replay allows for that when it picks the
    // one to present.
    bench::DrawOp& op = bench::add(nullptr, Kind::TextureColour);
    op.texture = t;
    op.colour = {red, green, blue, 255};
  }
  return __real_SDL_SetTextureColorMod(t, red, green, blue);
}

int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 alpha) {
  if (recordingNow) {
    bench::DrawOp& op = bench::add(nullptr, Kind::TextureAlpha);
    op.texture = t;
    op.colour.a = alpha;
  }
  return __real_SDL_SetTextureAlphaMod(t, alpha);
}

void __wrap_SDL_RenderPresent(SDL_Renderer* r) {
  // The frame is closed before the real present, so whatever follows belongs to the next one.
  if (recordingNow) held->endFrame();
  __real_SDL_RenderPresent(r);
}

void __wrap_SDL_DestroyTexture(SDL_Texture* t) {
  // Tests held rather than recordingNow, so this also works between stop() and the end of the
  // recording. As the texture is not freed, SDL cannot hand its address to a new one and confuse
  // the recorded ops.
  if (held && held->holds(t)) {
    held->defer(t);
    return;
  }
  __real_SDL_DestroyTexture(t);
}

SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
  // Counts calls, with or without a recording and including those that return null.
  ++bench::made;
  return __real_SDL_CreateTextureFromSurface(r, s);
}

void __wrap_SDL_DestroyRenderer(SDL_Renderer* r) {
  // Must come before the real call, which frees the renderer's textures along with it.
  if (held) held->rendererGone(r);
  __real_SDL_DestroyRenderer(r);
}

}  // extern "C"

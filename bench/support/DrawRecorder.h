#pragma once

// The floor of the frame benchmarks: the SDL calls the game's renderer made for some frames,
// recorded as they were made and replayed by a plain loop. A replay draws exactly the game's
// primitives (fills, outlines, triangles, text textures) and nothing else: no stage update, no
// tree walk, no geometry, no text lookup. The calls are caught at link time (the bench programs
// that use this link with --wrap for each SDL function below); outside a recording the wrappers
// only pass the call on.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

struct DrawOp {
  enum class Kind { BlendMode, DrawColour, Clear, FillRect, DrawRect, FillRects, Geometry, Lines, Copy, TextureColour, TextureAlpha };
  Kind kind;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Color colour{};          // draw colour, texture mods
  int blend = 0;
  uint32_t first = 0, count = 0;          // into the frame's rects, points or vertices
  uint32_t firstIndex = 0, indexCount = 0;
  bool hasSource = false;
  SDL_Rect source{};
};

struct DrawFrame {
  std::vector<DrawOp> ops;
  std::vector<SDL_FRect> rects;
  std::vector<SDL_FPoint> points;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  int primitives() const;  // the drawing calls (state changes and the clear not counted)
  void replay() const;     // the same calls, in order, then a present
};

// Frames recorded while a Recording is held, one per SDL_RenderPresent. The textures they use are
// kept alive until the recording goes, even when the game lets them go meanwhile. A recording
// must go before the SDL renderer it recorded.
class Recording {
 public:
  Recording();  // starts recording
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  void stop();  // the frames so far are kept; later calls are not recorded
  const std::vector<DrawFrame>& frames() const { return frames_; }
  // Whether any texture the frames use was destroyed along with its renderer (then no replay).
  bool intact() const;

  // Internal to the wrappers.
  DrawFrame& current() { return pending_; }
  void endFrame();
  void pin(SDL_Texture* texture, SDL_Renderer* renderer);
  bool holds(SDL_Texture* texture) const;
  void defer(SDL_Texture* texture) { deferred_.push_back(texture); }
  void rendererGone(SDL_Renderer* renderer);

 private:
  std::vector<DrawFrame> frames_;
  DrawFrame pending_;
  bool recording_ = true;
  struct Pinned {
    SDL_Texture* texture;
    SDL_Renderer* renderer;
  };
  std::vector<Pinned> pinned_;
  std::vector<SDL_Texture*> deferred_;  // destroyed by the game while pinned: destroyed at the end
  bool broken_ = false;

  friend Recording* activeRecording();
};

// While one is held, the drawing calls (clear, fills, outlines, triangles, texture copies) reach no
// pixels: what a frame costs beside its drawing, the work a GPU does not take over. State changes
// and texture making still happen, and a recording still records.
class NoPixels {
 public:
  NoPixels();
  ~NoPixels();
  NoPixels(const NoPixels&) = delete;
  NoPixels& operator=(const NoPixels&) = delete;
};

Recording* activeRecording();  // the recording in progress, if any
long texturesMade();  // by SDL_CreateTextureFromSurface, so far

}  // namespace bench

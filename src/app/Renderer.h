#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/LayoutCache.h"
#include "app/TextCache.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace app {

// Draws the stage tree (the root, then the overlay) through one SDL_Renderer: each visible
// object's art, run-time graphics, text and glow, with alpha multiplied down the tree. The same
// code draws the window and the headless screenshots; only the SDL_Renderer differs.
class Renderer {
 public:
  static constexpr uint32_t kBackground = 0x202428;

  explicit Renderer(SDL_Renderer* renderer);

  // `view` maps stage coordinates to output pixels (the window's stretch; identity headless).
  void draw(const stage::Stage& stage, const stage::Matrix& view);
  // The stretch that fills an output of w x h pixels with the stage, aspect ratio not kept.
  static stage::Matrix stretchTo(int w, int h);

  TextCache& texts() { return texts_; }
  const TextCache& texts() const { return texts_; }
  const LayoutCache& layouts() const { return layouts_; }
  // False when a text of the last frame was stood in for by another size (see TextCache): the
  // next frame should be drawn even if nothing moves.
  bool lastFrameExact() const { return lastFrameExact_; }

 private:
  using Points = std::vector<SDL_FPoint>;
  void drawObject(const stage::DisplayObject& obj, const stage::Matrix& toOutput, double alpha);
  void drawUnclipped(const stage::DisplayObject& obj, const stage::Matrix& toOutput, double alpha);
  void applyClip();
  void drawArt(const stage::Art& art, const stage::Matrix& m, double alpha);
  void drawGraphics(const stage::Graphics& g, const stage::Matrix& m, double alpha);
  void drawText(const stage::TextField& t, const stage::Matrix& m, double alpha);
  void drawGlow(const stage::GlowFilter& f, const stage::DisplayObject& obj, const stage::Matrix& m, double alpha);
  // A text texture with its top-left corner at local point `at`, in pixels of the output.
  void drawTexture(const TextCache::Texture& tex, stage::Point at, const stage::Matrix& m, uint32_t colour, double alpha);

  // Whether output pixels in `r` (with a pixel's margin) may land on the output: what lies wholly
  // outside is not drawn.
  bool onOutput(const stage::Rect& r) const;
  // Whether a text of `pixelSize` placed by its box `anchor` (local units) could reach the output,
  // before its texture is made; see textReach.
  bool textMayShow(const std::string& text, double pixelSize, double wrap, const stage::Rect& anchor, const stage::Matrix& m) const;

  // Primitives in output pixels.
  void setColour(uint32_t rgb, double alpha);
  void fillLocalRect(const stage::Rect& r, const stage::Matrix& m);
  void strokeLocalRect(const stage::Rect& r, const stage::Matrix& m, double width);
  void fillPolygon(const Points& pts);
  void strokePolyline(const Points& pts, bool closed, double width);

  SDL_Renderer* renderer_;
  TextCache texts_;
  LayoutCache layouts_;  // the captions' and texts' lines, beside their textures
  SDL_Color colour_{0, 0, 0, 255};
  stage::Rect output_;  // the output's pixels, this frame
  stage::Rect clip_;    // what may be drawn on now: the output, or the clip of an object being drawn
  double leastCaption_ = 0;  // the leastCaption of the objects being drawn
  bool lastFrameExact_ = true;
  std::vector<SDL_Vertex> vertices_;  // reused between calls
  std::vector<int> indices_;
};

}  // namespace app

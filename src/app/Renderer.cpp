/*
 * Turns the stage tree into SDL draw calls, walking it depth first with a matrix to output pixels
 * and an alpha that is multiplied at each level. An object is clipped, then painted from back to
 * front: outer glows, art, graphics, text, children, inner glows. Text gets its lines from the
 * layout cache and its texture from the text cache before drawTexture() places it. clip_ and
 * leastCaption_ hold for a subtree and are put back after it, while colour_ holds until the next
 * setColour(), which must come before a fill or stroke. What lies outside clip_ is dropped before
 * it reaches SDL.
 */
#include "app/Renderer.h"

#include <algorithm>
#include <cmath>

#include "app/TextReach.h"
#include "stage/Caption.h"

namespace app {

namespace {

using stage::Art;
using stage::Matrix;
using stage::Point;
using stage::Rect;

// No rotation, skew or mirroring: a local rectangle stays an upright rectangle whose size is just
// multiplied by m.a and m.d. The plain rectangle calls depend on this.
bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }
// Length of the local x unit after mapping, so rotation does not disturb it: a quarter turn has a
// = 0, b = 1 and still gives 1.
double scaleXOf(const Matrix& m) { return std::hypot(m.a, m.b); }
double scaleYOf(const Matrix& m) { return std::hypot(m.c, m.d); }
// One line width has to serve both axes: scales of 2 and 1 widen a line by 1.5.
double meanScale(const Matrix& m) { return (scaleXOf(m) + scaleYOf(m)) / 2; }

// A count or size in pixels from a real that content may make huge or not a number: clamped
// before it is converted, since converting an out-of-range real to int is undefined.
int pixelsInt(double v, int lo, int hi) {
  // Written as a negated comparison so that not-a-number, for which every comparison is false,
  // also ends at lo.
  if (!(v > lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}
constexpr int kLargestTextPixels = 400;
constexpr int kWidestWrap = 1 << 20;

SDL_FPoint out(const Matrix& m, Point p) {
  const Point q = m.apply(p);
  return {static_cast<float>(q.x), static_cast<float>(q.y)};
}

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128; the clamp keeps the conversion within
// a byte.
Uint8 byteOf(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5); }

// A quarter of the shorter side, at most 12: a 40 x 20 box gets 5, a 100 x 80 box gets 12.
double cornerRadius(const Rect& r) { return std::min(12.0, std::min(r.w, r.h) / 4); }

// Outline of a shape in local coordinates, mapped to output pixels. `radius` is the corner
// radius of a round rectangle.
std::vector<SDL_FPoint> outline(Art::Shape shape, const Rect& r, double radius, const Matrix& m) {
  std::vector<SDL_FPoint> pts;
  const double pixels = (r.w + r.h) * meanScale(m);
  if (shape == Art::Shape::Ellipse) {
    // About one point for every five pixels of width plus height: 100 x 60 pixels gives 32 points.
    const int n = pixelsInt(pixels / 5, 16, 96);
    const Point c = r.centre();
    for (int i = 0; i < n; ++i) {
      const double t = 2 * M_PI * i / n;
      pts.push_back(out(m, {c.x + r.w / 2 * std::cos(t), c.y + r.h / 2 * std::sin(t)}));
    }
  } else if (shape == Art::Shape::RoundRect && radius > 0) {
    // Beyond half the shorter side the corner arcs would overlap.
    radius = std::min(radius, std::min(r.w, r.h) / 2);
    const int perCorner = pixelsInt(radius * meanScale(m) / 2, 3, 12);
    // Top right, bottom right, bottom left, top left. With y pointing down, the arc for k = 0 runs
    // from straight up to straight right, so the points go clockwise round the shape and the
    // straight sides appear between one arc's end and the next one's start.
    const Point centres[4] = {{r.x + r.w - radius, r.y + radius}, {r.x + r.w - radius, r.y + r.h - radius},
                              {r.x + radius, r.y + r.h - radius}, {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i <= perCorner; ++i) {
        const double t = M_PI / 2 * (k - 1) + M_PI / 2 * i / perCorner;
        pts.push_back(out(m, {centres[k].x + radius * std::cos(t), centres[k].y + radius * std::sin(t)}));
      }
  } else {
    // Also taken by a round rectangle of radius 0: four corners, clockwise from the top left.
    pts = {out(m, {r.x, r.y}), out(m, {r.x + r.w, r.y}), out(m, {r.x + r.w, r.y + r.h}), out(m, {r.x, r.y + r.h})};
  }
  return pts;
}

// Negative amounts shrink the rectangle, possibly to less than nothing; drawGlow() tests for that.
Rect grown(const Rect& r, double dx, double dy) { return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy}; }

Rect boundsOf(const std::vector<SDL_FPoint>& pts) {
  if (pts.empty()) return {};
  float left = pts[0].x, right = left, top = pts[0].y, bottom = top;
  for (const SDL_FPoint& p : pts) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

// What lies within this many pixels of the output is drawn: SDL may place a line or an edge half
// a pixel beyond its coordinates.
constexpr double kOutputMargin = 2;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer) {}

// With no rotation terms the result is axis aligned, so objects that are not turned themselves
// keep to the plain rectangle and copy calls.
Matrix Renderer::stretchTo(int w, int h) {
  return {w / stage::Stage::kWidth, 0, 0, h / stage::Stage::kHeight, 0, 0};
}

void Renderer::draw(const stage::Stage& stage, const Matrix& view) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) w = h = kWidestWrap;  // unknown: draw all
  output_ = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  clip_ = output_;
  leastCaption_ = 0;
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, (kBackground >> 16) & 0xFF, (kBackground >> 8) & 0xFF, kBackground & 0xFF, 255);
  SDL_RenderClear(renderer_);
  // The root may be missing, but the overlay is dereferenced unchecked and must exist. It is drawn
  // last and so lies over everything else.
  if (stage.root()) drawObject(*stage.root(), view, 1);
  drawObject(*stage.overlay(), view, 1);
  lastFrameExact_ = texts_.exactThisFrame();
  texts_.endFrame();
  layouts_.endFrame();
}

// An object with a clip draws inside it only: SDL clips its pixels, and what lies wholly outside
// is not drawn at all.
void Renderer::drawObject(const stage::DisplayObject& obj, const Matrix& toOutput, double alpha) {
  if (!obj.visible) return;
  if (!obj.clipRect && !obj.innerClip) return drawUnclipped(obj, toOutput, alpha);
  double left = clip_.x, top = clip_.y, right = clip_.x + clip_.w, bottom = clip_.y + clip_.h;
  auto keepWithin = [&](const Rect& area) {
    left = std::max(left, std::round(area.x));
    // Edges are rounded, not sizes, so two areas that share an edge still meet exactly: 10.4 to
    // 20.6 becomes 10 to 21.
    top = std::max(top, std::round(area.y));
    right = std::min(right, std::round(area.x + area.w));
    bottom = std::min(bottom, std::round(area.y + area.h));
  };
  // clipRect is in the parent's coordinates and stays put when the object moves; innerClip is in
  // the object's own and moves with it. Under rotation either one becomes its bounding box.
  if (obj.clipRect) keepWithin(toOutput.applyBounds(*obj.clipRect));
  if (obj.innerClip) keepWithin((toOutput * obj.localMatrix()).applyBounds(*obj.innerClip));
  if (right <= left || bottom <= top) return;
  // Put back after the subtree so that siblings draw under the parent's clip again. Since the new
  // clip starts from the old one, nested clips can only get smaller.
  const Rect outer = clip_;
  clip_ = {left, top, right - left, bottom - top};
  applyClip();
  drawUnclipped(obj, toOutput, alpha);
  clip_ = outer;
  applyClip();
}

// SDL's clip follows clip_: none while clip_ is the whole output.
void Renderer::applyClip() {
  // Exact comparison works here because clip_ holds either a copy of output_ or edges rounded to
  // whole pixels, which also makes the casts below lossless.
  if (clip_.x == output_.x && clip_.y == output_.y && clip_.w == output_.w && clip_.h == output_.h) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect pixels{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                        static_cast<int>(clip_.h)};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void Renderer::drawUnclipped(const stage::DisplayObject& obj, const Matrix& toOutput, double alpha) {
  const double a = alpha * obj.alpha;
  if (a <= 0.002) return;  // alpha 0 hotspots take taps but show nothing, nor do their children
  const Matrix m = toOutput * obj.localMatrix();
  bool knockout = false;
  for (const auto& f : obj.filters) {
    // The loop has to finish before the object is painted, since one filter with knockout is
    // enough to hide its art, text and children and leave only the glows.
    knockout |= f.knockout;
    if (!f.inner) drawGlow(f, obj, m, a);
  }
  if (!knockout) {
    const double outerLeast = leastCaption_;
    // The strictest limit on the way down wins: a child asking for 5 under a parent asking for 8
    // is held to 8.
    leastCaption_ = std::max(leastCaption_, obj.leastCaption);
    drawArt(obj.currentArt(), m, a);
    if (!obj.graphics.empty()) drawGraphics(obj.graphics, m, a);
    if (auto* text = dynamic_cast<const stage::TextField*>(&obj)) drawText(*text, m, a);
    for (const auto& child : obj.children()) drawObject(*child, m, a);
    leastCaption_ = outerLeast;
  }
  // Inner glows come last, or the art and the children would cover them.
  for (const auto& f : obj.filters)
    if (f.inner) drawGlow(f, obj, m, a);
}

void Renderer::drawArt(const Art& art, const Matrix& m, double alpha) {
  if (!art.hasBox()) return;
  const double lineWidth = art.lineWidth * meanScale(m);
  const bool shapeShows = onOutput(grown(m.applyBounds(art.box), lineWidth, lineWidth));  // its caption may reach further
  // A rotated or skewed rectangle takes the polygon route below, as SDL's rectangle calls only
  // draw upright ones.
  if (shapeShows && art.shape == Art::Shape::Rect && axisAligned(m)) {
    setColour(art.fill, alpha * art.fillAlpha);
    fillLocalRect(art.box, m);
    if (art.lineWidth > 0) {
      setColour(art.line, alpha);
      strokeLocalRect(art.box, m, lineWidth);
    }
  } else if (shapeShows) {
    const auto pts = outline(art.shape, art.box, cornerRadius(art.box), m);
    setColour(art.fill, alpha * art.fillAlpha);
    fillPolygon(pts);
    if (art.lineWidth > 0) {
      setColour(art.line, alpha);
      strokePolyline(pts, true, lineWidth);
    }
  }
  const std::string& caption = stage::shownCaption(art);
  if (caption.empty()) return;
  const double sy = scaleYOf(m);
  const double least = std::max(stage::kSmallestCaption, leastCaption_);
  // Text too small to read on the output is left out. sy turns a local size into pixels.
  if (sy <= 0 || art.captionSize * sy < least) return;
  // Cheaply first, at the size asked for: the laid-out text is no larger.
  if (!textMayShow(caption, art.captionSize * sy, stage::captionWrap(art) * sy, art.box, m)) return;
  const stage::TextLayout& laid = layouts_.get(stage::captionAsk(art));
  // Asked again because the layout may have shrunk the text: size 20 at scale 0.5 passes a limit
  // of 8 with 10 pixels, but laid out at 12 it has only 6.
  if (laid.size * sy < least) return;
  const int pixelSize = pixelsInt(std::round(laid.size * sy), 0, kLargestTextPixels);
  const auto tex = texts_.get(laid.joined(), pixelSize, 0, TextCache::Align::Centre);
  const Point c = art.box.centre();
  // Texture sizes are pixels, and dividing by sy gives local units: 30 pixels at scale 1.5 are 20
  // units, so the text starts 10 above the centre.
  const double top = art.captionAtTop ? art.box.y + 4 : c.y - tex.h / sy / 2;
  drawTexture(tex, {c.x - tex.w / sy / 2, top}, m, art.captionColor, alpha);
}

void Renderer::drawGraphics(const stage::Graphics& g, const Matrix& m, double alpha) {
  if (!onOutput(m.applyBounds(g.bounds()))) return;
  using Kind = stage::Graphics::Command::Kind;
  bool lines = false;
  double thickness = 1, lineAlpha = 1;
  uint32_t lineColour = 0;
  bool filling = false;
  double fillAlpha = 1;
  uint32_t fillColour = 0;
  Points fillPath;
  std::vector<std::pair<Points, bool>> strokes;  // drawn over the fill they belong to
  Point pen;

  // While a fill is open its lines wait in strokes, because the fill is painted only once its path
  // is complete and would cover their inner half.
  auto stroke = [&](Points pts, bool closed) {
    if (!lines) return;
    if (filling) {
      strokes.emplace_back(std::move(pts), closed);
      return;
    }
    setColour(lineColour, alpha * lineAlpha);
    strokePolyline(pts, closed, thickness * meanScale(m));
  };
  auto flushFill = [&]() {
    // Fewer than three points enclose no area, but the waiting lines are drawn all the same.
    if (fillPath.size() >= 3) {
      setColour(fillColour, alpha * fillAlpha);
      fillPolygon(fillPath);
    }
    fillPath.clear();
    for (auto& [pts, closed] : strokes) {
      setColour(lineColour, alpha * lineAlpha);
      strokePolyline(pts, closed, thickness * meanScale(m));
    }
    strokes.clear();
  };

  // The fields of a command change meaning with its kind: a is a thickness for LineStyle and an x
  // elsewhere, and d is an alpha for LineStyle and BeginFill but a height for DrawRect.
  for (const auto& c : g.commands()) {
    switch (c.kind) {
      case Kind::LineStyle:
        lines = c.a > 0;
        thickness = c.a;
        lineColour = c.colour;
        lineAlpha = c.d;
        break;
      case Kind::MoveTo:
        // A move inside a fill ends the current contour. Each contour is painted by itself, so a
        // second one does not cut a hole in the first.
        if (filling && fillPath.size() >= 3) flushFill();
        fillPath.clear();
        pen = {c.a, c.b};
        break;
      case Kind::LineTo:
        if (filling) {
          // The pen's position joins the path only when a line leaves it, so moves that follow one
          // another add no points.
          if (fillPath.empty()) fillPath.push_back(out(m, pen));
          fillPath.push_back(out(m, {c.a, c.b}));
        }
        stroke({out(m, pen), out(m, {c.a, c.b})}, false);
        pen = {c.a, c.b};
        break;
      case Kind::BeginFill:
        // A new fill ends one still open, which would otherwise run on into the new path and take
        // its colour.
        if (filling) flushFill();
        filling = true;
        fillColour = c.colour;
        fillAlpha = c.d;
        break;
      case Kind::EndFill:
        flushFill();
        filling = false;
        break;
      case Kind::DrawRect: {
        // Width and height may be negative: x 50 with width -20 covers 30 to 50. The pen still
        // goes to the corner as given, 50.
        const Rect r{std::min(c.a, c.a + c.c), std::min(c.b, c.b + c.d), std::fabs(c.c), std::fabs(c.d)};
        if (filling) {
          // A rectangle is filled at once and does not join fillPath; its outline waits like any
          // other line of the fill.
          setColour(fillColour, alpha * fillAlpha);
          fillPolygon(outline(Art::Shape::Rect, r, 0, m));
        }
        stroke(outline(Art::Shape::Rect, r, 0, m), true);
        pen = {c.a, c.b};
        break;
      }
    }
  }
  // A fill that was never ended is still painted.
  if (filling) flushFill();
}

void Renderer::drawText(const stage::TextField& t, const Matrix& m, double alpha) {
  const double sx = scaleXOf(m), sy = scaleYOf(m);
  if (t.text.empty() || sx <= 0 || sy <= 0) return;
  // Unlike a caption, the text is laid out before the visibility test, since its box depends on
  // the layout.
  const stage::TextLayout& laid = layouts_.get(t.layoutAsk());
  const Rect box = t.boxWith(laid);
  const TextCache::Align align = t.align == stage::TextField::Align::Centre  ? TextCache::Align::Centre
                                 : t.align == stage::TextField::Align::Right ? TextCache::Align::Right
                                                                             : TextCache::Align::Left;
  if (!textMayShow(t.text, t.size * sy, t.boxWidth * sy, box, m)) return;
  // Only the limit handed down the tree applies here; the general smallest caption size of
  // drawArt() does not.
  if (laid.size * sy < leastCaption_) return;
  const int pixelSize = pixelsInt(std::round(laid.size * sy), 0, kLargestTextPixels);
  const auto tex = texts_.get(laid.joined(), pixelSize, 0, align);
  const double w = tex.w / sy;  // the texture's width in local units
  // Left alignment keeps box.x. In a box 200 wide, a texture 80 wide starts 60 in when centred and
  // 120 in when aligned right.
  double x = box.x;
  if (align == TextCache::Align::Centre) x = box.x + (box.w - w) / 2;
  if (align == TextCache::Align::Right) x = box.x + box.w - w;
  drawTexture(tex, {x, box.y}, m, t.colour, alpha);
}

// A blurred halo, approximated by a few stacked, ever wider rounded outlines of the object's
// shape; an inner glow by bands just inside the edge.
void Renderer::drawGlow(const stage::GlowFilter& f, const stage::DisplayObject& obj, const Matrix& m, double alpha) {
  const double sx = scaleXOf(m), sy = scaleYOf(m);
  if (sx <= 0 || sy <= 0) return;
  const Art& art = obj.currentArt();
  // An object with children, or without a box of its own, glows round the bounds of all it holds,
  // as a rounded rectangle.
  const bool ownShape = art.hasBox() && obj.children().empty();
  const Rect r = ownShape ? art.box : obj.localBounds();
  if (r.empty()) return;
  const Art::Shape shape = ownShape && art.shape == Art::Shape::Ellipse ? Art::Shape::Ellipse : Art::Shape::RoundRect;
  const double blur = std::max(1.0, std::max(f.blurX, f.blurY));
  // One layer for each 2.5 pixels of blur, from 2 to 10: a blur of 10 gives 4.
  const int layers = pixelsInt(blur / 2.5, 2, 10);
  const double total = std::clamp(f.alpha * alpha * (0.4 + 0.2 * f.strength), 0.0, 1.0);
  // For a total of 0.6 in 4 layers each gets about 0.205, because 0.795 to the fourth power leaves
  // 0.4 uncovered.
  const double layerAlpha = 1 - std::pow(1 - total, 1.0 / layers);  // stacked, they make `total`
  const double baseRadius = ownShape && art.shape == Art::Shape::RoundRect ? cornerRadius(r) : 0;
  if (!onOutput(grown(m.applyBounds(grown(r, f.blurX / sx, f.blurY / sy)), blur, blur))) return;
  for (int i = layers; i >= 1; --i) {
    // The blur counts output pixels, so dividing by the scale keeps the halo equally wide at any
    // zoom. Close to the shape all layers overlap, at the rim only the widest one is left, and the
    // glow fades outwards.
    const double ex = f.blurX * i / layers / sx, ey = f.blurY * i / layers / sy;
    if (f.inner) {
      // The inset is that of the middle of band i: with a blur of 10 in 4 layers the bands are 2.5
      // pixels wide and centred 1.25, 3.75, 6.25 and 8.75 inside the edge.
      const Rect in = grown(r, -ex + f.blurX / layers / sx / 2, -ey + f.blurY / layers / sy / 2);
      // On a small shape the deeper bands would pass its middle; they are skipped.
      if (in.empty()) continue;
      setColour(f.colour, layerAlpha);
      strokePolyline(outline(shape, in, baseRadius, m), true, blur / layers);
    } else {
      setColour(f.colour, layerAlpha);
      fillPolygon(outline(shape, grown(r, ex, ey), baseRadius + (ex + ey) / 2, m));
    }
  }
}

void Renderer::drawTexture(const TextCache::Texture& tex, Point at, const Matrix& m, uint32_t colour, double alpha) {
  if (!tex.texture) return;
  // The tint is state kept on the texture, which the cache may hand out again for another colour,
  // so it is set for every draw.
  SDL_SetTextureColorMod(tex.texture, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
  SDL_SetTextureAlphaMod(tex.texture, byteOf(alpha));
  const double sy = scaleYOf(m);
  // Text is made at the vertical scale, and any difference between the axes stretches it here: at
  // scales 2 across and 1 down, a texture 100 wide is drawn 200 wide.
  const double w = tex.w / sy, h = tex.h / sy;
  if (axisAligned(m)) {
    const Point p = m.apply(at);
    // Starting on a whole pixel keeps unstretched glyphs sharp, as they would otherwise be
    // resampled between pixels.
    const SDL_FRect dst{std::round(static_cast<float>(p.x)), std::round(static_cast<float>(p.y)),
                        static_cast<float>(w * m.a), static_cast<float>(h * m.d)};
    if (!onOutput(Rect{dst.x, dst.y, dst.w, dst.h})) return;
    SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
    return;
  }
  const SDL_Color white{255, 255, 255, 255};  // the texture's own mods tint it
  const SDL_FPoint p[4] = {out(m, at), out(m, {at.x + w, at.y}), out(m, {at.x + w, at.y + h}), out(m, {at.x, at.y + h})};
  if (!onOutput(boundsOf(Points(p, p + 4)))) return;
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i], white, uv[i]};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  // SDL_RenderGeometry takes its tint from the vertices and not from the texture's mods, so colour
  // and alpha replace the white set above.
  SDL_Color tint{static_cast<Uint8>((colour >> 16) & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                 static_cast<Uint8>(colour & 0xFF), byteOf(alpha)};
  for (auto& vert : v) vert.color = tint;
  SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex.texture, 255);
  SDL_RenderGeometry(renderer_, tex.texture, v, 4, idx, 6);
}

bool Renderer::onOutput(const Rect& r) const {
  // Tested against the clip in force, not the whole output, so children scrolled out of a clipped
  // parent are skipped too. Thanks to the margin a rectangle of no width can still pass.
  return r.x - kOutputMargin < clip_.x + clip_.w && clip_.x < r.x + r.w + kOutputMargin &&
         r.y - kOutputMargin < clip_.y + clip_.h && clip_.y < r.y + r.h + kOutputMargin;
}

bool Renderer::textMayShow(const std::string& text, double pixelSize, double wrap, const Rect& anchor, const Matrix& m) const {
  const double sy = scaleYOf(m);
  if (sy <= 0) return false;
  // Measured without making a texture. The anchor grows by the full reach on every side, so the
  // answer holds for any alignment; true only means that the text might show.
  const TextReach reach = textReach(text, pixelSize, wrap);
  // A texture pixel is 1/sy local units (see drawTexture); the text lies somewhere around its anchor.
  return onOutput(m.applyBounds(grown(anchor, (reach.w + 4) / sy, (reach.h + 4) / sy)));
}

void Renderer::setColour(uint32_t rgb, double alpha) {
  // The colour is kept twice: colour_ goes into the vertices of polygons and thick lines, and
  // SDL's draw colour serves rectangles and thin lines.
  colour_ = {static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF), static_cast<Uint8>(rgb & 0xFF),
             byteOf(alpha)};
  // Opaque colours need no blending. The mode set here also rules geometry drawn without a
  // texture.
  SDL_SetRenderDrawBlendMode(renderer_, colour_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
}

void Renderer::fillLocalRect(const Rect& r, const Matrix& m) {
  if (colour_.a == 0) return;
  const Point p = m.apply({r.x, r.y});
  // Right only for an axis-aligned matrix, which drawArt() checks before it calls this or
  // strokeLocalRect().
  const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(r.w * m.a),
                      static_cast<float>(r.h * m.d)};
  if (!onOutput(Rect{dst.x, dst.y, dst.w, dst.h})) return;
  SDL_RenderFillRectF(renderer_, &dst);
}

void Renderer::strokeLocalRect(const Rect& r, const Matrix& m, double width) {
  if (colour_.a == 0) return;
  const Point p = m.apply({r.x, r.y});
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  const float w = static_cast<float>(r.w * m.a), h = static_cast<float>(r.h * m.d);
  if (!onOutput(grown(Rect{x, y, w, h}, width, width))) return;
  if (width <= 1.5) {
    const SDL_FRect box{x, y, w, h};
    SDL_RenderDrawRectF(renderer_, &box);
    return;
  }
  const float t = static_cast<float>(width), half = t / 2;
  // The top and bottom bands include the corners and the side bands fit between them, so a
  // translucent line paints no corner twice. For 100 x 50 with width 4, the top is 104 wide and
  // the sides are 46 high.
  const SDL_FRect bands[4] = {{x - half, y - half, w + t, t},
                              {x - half, y + h - half, w + t, t},
                              {x - half, y + half, t, h - t},
                              {x + w - half, y + half, t, h - t}};
  SDL_RenderFillRectsF(renderer_, bands, 4);
}

void Renderer::fillPolygon(const Points& pts) {
  if (pts.size() < 3 || colour_.a == 0 || !onOutput(boundsOf(pts))) return;
  vertices_.clear();
  indices_.clear();
  // A path closed by a line back to its start repeats that point; the fan would end on a triangle of
  // no area, and with it SDL's software renderer leaves clockwise shapes unfilled.
  size_t n = pts.size();
  while (n > 3 && pts[n - 1].x == pts[0].x && pts[n - 1].y == pts[0].y) --n;
  for (size_t i = 0; i < n; ++i) vertices_.push_back({pts[i], colour_, {0, 0}});
  // A fan of triangles round point 0, n - 2 in all: four points give 0 1 2 and 0 2 3. It covers
  // convex outlines such as those of outline() exactly.
  for (int i = 1; i + 1 < static_cast<int>(n); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Renderer::strokePolyline(const Points& pts, bool closed, double width) {
  if (pts.size() < 2 || colour_.a == 0 || !onOutput(grown(boundsOf(pts), width, width))) return;
  // Lines up to 1.5 pixels wide are left to SDL's own one-pixel lines; wider ones are built from
  // quads below.
  if (width <= 1.5) {
    Points line = pts;
    if (closed) line.push_back(pts.front());
    SDL_RenderDrawLinesF(renderer_, line.data(), static_cast<int>(line.size()));
    return;
  }
  vertices_.clear();
  indices_.clear();
  const size_t n = pts.size(), segments = closed ? n : n - 1;
  const float half = static_cast<float>(width / 2);
  for (size_t i = 0; i < segments; ++i) {
    // The remainder leads the last segment of a closed line back to point 0.
    const SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // A repeated point gives no direction, and dividing by its zero length would spoil the
    // vertices.
    if (len <= 0) continue;
    // Each segment runs on by half the width at both ends, so corners close.
    const float ux = dx / len * half, uy = dy / len * half;
    // The direction turned by a quarter, half a width long. From (0, 0) to (10, 0) with width 4,
    // the quad covers x from -2 to 12 and y from -2 to 2.
    const float nx = -uy, ny = ux;
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{a.x - ux + nx, a.y - uy + ny}, colour_, {0, 0}});
    vertices_.push_back({{b.x + ux + nx, b.y + uy + ny}, colour_, {0, 0}});
    vertices_.push_back({{b.x + ux - nx, b.y + uy - ny}, colour_, {0, 0}});
    vertices_.push_back({{a.x - ux - nx, a.y - uy - ny}, colour_, {0, 0}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Reached with nothing to draw when all the points coincide.
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace app

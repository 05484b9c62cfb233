#include "app/SceneDigest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "app/TextReach.h"
#include "stage/TextField.h"

namespace app {

namespace {

class Digest {
 public:
  void add(uint64_t v) { h_ = (h_ ^ v) * 0x100000001B3ull + (h_ >> 29); }
  void add(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(const std::string& s) { add(static_cast<uint64_t>(std::hash<std::string_view>{}(s))); }
  void add(const stage::Rect& r) {
    add(r.x);
    add(r.y);
    add(r.w);
    add(r.h);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

void addArt(Digest& d, const stage::Art& a) {
  d.add(static_cast<uint64_t>(a.shape));
  if (!a.hasBox()) return;  // drawn only with a box
  d.add(a.box);
  d.add(static_cast<uint64_t>(a.fill) << 32 | a.line);
  d.add(a.fillAlpha);
  d.add(a.lineWidth);
  d.add(a.caption);
  d.add(a.captionSize);
  d.add(static_cast<uint64_t>(a.captionColor));
  d.add(a.image);
}

// Stage units beyond the stage within which a drawing may still touch the output's edge pixels.
constexpr double kStageMargin = 8;

stage::Rect grown(const stage::Rect& r, double dx, double dy) { return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy}; }

// Whether anything the object draws of its own (not its children) may reach the stage: its art
// and outline, run-time graphics, text or caption as far as a text can reach, and glow.
bool ownMayShow(const stage::DisplayObject& obj, const stage::Matrix& m) {
  const stage::Art& art = obj.currentArt();
  stage::Rect reach;
  if (art.hasBox()) {
    reach = grown(art.box, art.lineWidth, art.lineWidth);
    const std::string& caption = art.caption.empty() ? art.image : art.caption;
    if (!caption.empty()) {
      const TextReach t = textReach(caption, art.captionSize * 1.1 + 2, std::max(1.0, art.box.w - 6));
      reach = reach.united(grown(art.box, t.w, t.h));
    }
  }
  reach = reach.united(obj.graphics.bounds());
  if (auto* t = dynamic_cast<const stage::TextField*>(&obj); t && !t->text.empty()) {
    const TextReach r = textReach(t->text, t->size * 1.1 + 2, t->boxWidth);
    reach = reach.united(grown(t->ownHitBox(), r.w, r.h));
  }
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  for (const stage::GlowFilter& f : obj.filters)
    if (sx > 0 && sy > 0) reach = reach.united(grown(obj.localBounds().united(art.box), f.blurX / sx + 1, f.blurY / sy + 1));
  if (reach.empty()) return false;
  const stage::Rect out = m.applyBounds(reach);
  return out.x - kStageMargin < stage::Stage::kWidth && 0 < out.x + out.w + kStageMargin &&
         out.y - kStageMargin < stage::Stage::kHeight && 0 < out.y + out.h + kStageMargin;
}

void addOwn(Digest& d, const stage::DisplayObject& obj, const stage::Matrix& m, double alpha);

// Each object that may show: where it is drawn on the stage, how faded, and what it draws; its
// children follow. What lies wholly off the stage takes no part: its changes show nothing.
void addObject(Digest& d, const stage::DisplayObject& obj, const stage::Matrix& parent, double parentAlpha) {
  if (!obj.visible) return;
  const double alpha = parentAlpha * obj.alpha;
  if (alpha <= 0) return;
  const stage::Matrix m = parent * obj.localMatrix();
  if (obj.clipRect) d.add(parent.applyBounds(*obj.clipRect));
  if (obj.innerClip) d.add(m.applyBounds(*obj.innerClip));
  if (ownMayShow(obj, m)) addOwn(d, obj, m, alpha);
  for (const auto& child : obj.children()) addObject(d, *child, m, alpha);
}

void addOwn(Digest& d, const stage::DisplayObject& obj, const stage::Matrix& m, double alpha) {
  d.add(m.a);
  d.add(m.b);
  d.add(m.c);
  d.add(m.d);
  d.add(m.tx);
  d.add(m.ty);
  d.add(alpha);
  if (!obj.filters.empty()) d.add(obj.localBounds());  // a glow around children follows their bounds
  for (const stage::GlowFilter& f : obj.filters) {
    d.add(static_cast<uint64_t>(f.colour) << 2 | static_cast<uint64_t>(f.inner) << 1 | static_cast<uint64_t>(f.knockout));
    d.add(f.alpha);
    d.add(f.blurX);
    d.add(f.blurY);
    d.add(f.strength);
  }
  addArt(d, obj.currentArt());
  for (const auto& c : obj.graphics.commands()) {
    d.add(static_cast<uint64_t>(c.kind) << 32 | c.colour);
    d.add(c.a);
    d.add(c.b);
    d.add(c.c);
    d.add(c.d);
  }
  if (auto* t = dynamic_cast<const stage::TextField*>(&obj)) {
    d.add(t->text);
    d.add(t->size);
    d.add(static_cast<uint64_t>(t->colour) << 2 | static_cast<uint64_t>(t->align));
    d.add(t->boxWidth);
    d.add(t->boxHeight);
  }
}

}  // namespace

uint64_t sceneDigest(const stage::Stage& stage) {
  Digest d;
  d.add(static_cast<uint64_t>(stage.root() != nullptr));
  if (stage.root()) addObject(d, *stage.root(), {}, 1);
  addObject(d, *stage.overlay(), {}, 1);
  return d.value();
}

}  // namespace app

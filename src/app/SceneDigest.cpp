#include "app/SceneDigest.h"

#include <cstring>
#include <functional>
#include <string_view>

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

void addObject(Digest& d, const stage::DisplayObject& obj) {
  d.add(static_cast<uint64_t>(obj.visible));
  if (!obj.visible) return;
  d.add(obj.alpha);
  if (obj.alpha <= 0) return;
  d.add(obj.x);
  d.add(obj.y);
  d.add(obj.scaleX);
  d.add(obj.scaleY);
  d.add(obj.rotation);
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
  d.add(static_cast<uint64_t>(obj.children().size()));
  for (const auto& child : obj.children()) addObject(d, *child);
}

}  // namespace

uint64_t sceneDigest(const stage::Stage& stage) {
  Digest d;
  d.add(static_cast<uint64_t>(stage.root() != nullptr));
  if (stage.root()) addObject(d, *stage.root());
  addObject(d, *stage.overlay());
  return d.value();
}

}  // namespace app

#include <sstream>

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace stage {

namespace {

using Segments = std::vector<std::string>;

DisplayObject* resolve(DisplayObject* obj, const Segments& segs, size_t i);

// Descendants of `obj` in drawing order from the top: the topmost child's subtree (its own
// descendants above it) first.
template <class Visit>
DisplayObject* topDown(DisplayObject* obj, const Visit& visit) {
  const auto& kids = obj->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* r = topDown(it->get(), visit)) return r;
    if (DisplayObject* r = visit(it->get())) return r;
  }
  return nullptr;
}

// A segment "[frame=3]" or "[NAME=VALUE]" picks a child by what it shows: a clip's frame or a
// named field (a lit tile's "glow"), compared as the driver reads it.
bool isSelector(const std::string& seg) { return seg.size() > 3 && seg.front() == '[' && seg.back() == ']'; }

bool selects(const DisplayObject& obj, const std::string& seg) {
  const size_t eq = seg.find('=');
  if (eq == std::string::npos || eq < 2 || eq + 1 >= seg.size() - 1) return false;
  const std::string name = seg.substr(1, eq - 1), value = seg.substr(eq + 1, seg.size() - eq - 2);
  if (name == "frame") {
    auto* clip = dynamic_cast<const Clip*>(&obj);
    return clip && std::to_string(clip->currentFrame()) == value;
  }
  const auto field = obj.field(name);
  return field && *field == value;
}

DisplayObject* resolve(DisplayObject* obj, const Segments& segs, size_t i) {
  if (i == segs.size()) return obj;
  if (segs[i] == "**") {
    if (i + 1 == segs.size()) return obj;
    const std::string& wanted = segs[i + 1];
    return topDown(obj, [&](DisplayObject* d) -> DisplayObject* {
      return d->name == wanted ? resolve(d, segs, i + 2) : nullptr;
    });
  }
  const auto& kids = obj->children();
  const bool selector = isSelector(segs[i]);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (selector ? selects(**it, segs[i]) : (*it)->name == segs[i])
      if (DisplayObject* r = resolve(it->get(), segs, i + 1)) return r;
    if ((*it)->pathTransparent)
      if (DisplayObject* r = resolve(it->get(), segs, i)) return r;
  }
  return nullptr;
}

}  // namespace

DisplayObject* Stage::find(const std::string& path) const {
  Segments segs;
  std::stringstream in(path);
  for (std::string seg; std::getline(in, seg, '.');) {
    if (seg.empty()) return nullptr;  // "a..b", ".a", "a."
    segs.push_back(seg);
  }
  if (root_)
    if (DisplayObject* r = resolve(root_.get(), segs, 0)) return r;
  if (segs.empty()) return nullptr;
  return resolve(overlay_.get(), segs, 0);
}

}  // namespace stage

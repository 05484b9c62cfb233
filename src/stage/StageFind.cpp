#include <sstream>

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
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if ((*it)->name == segs[i])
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

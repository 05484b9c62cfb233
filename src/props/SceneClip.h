#pragma once

// SceneClip: the prop that carries a whole view (a Panorama picture, a main-view clip). Its build
// script wires what lies in it to the room and restores its children from the room flags, in
// the order of its entries; where two entries touch one child, the later one wins.

#include <string>
#include <utility>
#include <vector>

#include "engine/Recipes.h"

namespace props {

struct SceneEntry {
  engine::Actions actions;
};

// A pickup "object"+item: collected through the room, hidden once taken.
inline SceneEntry scenePickup(int item) { return {{engine::pickup(item)}}; }

// A use target "hitobj"+n; once `usedFlag` is set, `restore` runs.
inline SceneEntry sceneTarget(int n, std::string usedFlag = "", engine::Actions restore = {}) {
  SceneEntry e{{engine::useTarget(n)}};
  if (!usedFlag.empty()) e.actions.push_back(engine::when({engine::is(std::move(usedFlag))}, std::move(restore)));
  return e;
}

// Once `flag` is set, the child at `path` shows `frame`.
inline SceneEntry sceneRestore(std::string flag, std::string path, int frame) {
  return {{engine::when({engine::is(std::move(flag))}, {engine::goTo(std::move(path), frame)})}};
}

// Appends the build script to frame `frame` of the scene clip's class.
inline engine::PropDef& sceneClip(engine::PropDef& p, const std::vector<SceneEntry>& entries, int frame = 1) {
  engine::Actions& script = p.script[frame];
  for (const SceneEntry& e : entries) script.insert(script.end(), e.actions.begin(), e.actions.end());
  return p;
}

}  // namespace props

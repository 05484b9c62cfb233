#pragma once

// ClosedContainer: a drawer, box or cupboard that stays shut until a lock elsewhere in the room
// is solved. Shut (frame 1) it offers a view link to its lock's view; the room's view scripts show
// its open frame once the lock's flag is set, where it offers the item inside and its dial or tile
// children show the lock's solution. It keeps no state beyond its frame.

#include <string>
#include <utility>
#include <vector>

#include "props/Kinds.h"

namespace props {

struct ContainerSpec {
  std::string link;       // the view-link child on frame 1
  std::string lockView;   // the view of its lock
  int openFrame = 2;
  int item = 0;           // the pickup on the open frame (0: none)
  std::vector<std::pair<std::string, int>> closedLook;  // children set on frame 1
  std::vector<std::pair<std::string, int>> openLook;    // dials or tiles on the open frame
};

inline PropDef& closedContainer(PropDef& p, const ContainerSpec& c) {
  Actions shut = {engine::click(c.link, {engine::view(c.lockView)})};
  for (const auto& [child, frame] : c.closedLook) shut.push_back(engine::goTo(child, frame));
  on(p, 1, std::move(shut));
  Actions open;
  if (c.item > 0) open.push_back(engine::pickup(c.item));
  for (const auto& [child, frame] : c.openLook) open.push_back(engine::goTo(child, frame));
  on(p, c.openFrame, std::move(open));
  return p;
}

// Piecewise forms of the same, for containers with more than one stage.

// Frame 1: a press on `link` shows the lock's view `lockView`.
inline PropDef& shutWithLink(PropDef& p, std::string link, std::string lockView) {
  return on(p, 1, {engine::click(std::move(link), {engine::view(std::move(lockView))})});
}

// Children prefix+1.. set to fixed frames on `frame` (0 leaves a child as it is).
inline PropDef& childFrames(PropDef& p, int frame, const std::string& prefix, const std::vector<int>& frames) {
  Actions set;
  for (size_t k = 0; k < frames.size(); ++k)
    if (frames[k] > 0) set.push_back(engine::goTo(prefix + std::to_string(k + 1), frames[k]));
  return on(p, frame, std::move(set));
}

// The open frame: the item inside (0: none) armed with the room's collect, hidden once taken,
// and the dials "g"k on the lock's solution.
inline PropDef& openWith(PropDef& p, int frame, int item, const std::vector<int>& dials = {}) {
  if (item > 0) holds(p, frame, {item});
  return childFrames(p, frame, "g", dials);
}

// A second stage: the intermediate frame links to the second lock's view.
inline PropDef& secondLink(PropDef& p, int frame, std::string link, std::string lockView) {
  return on(p, frame, {engine::click(std::move(link), {engine::view(std::move(lockView))})});
}

}  // namespace props

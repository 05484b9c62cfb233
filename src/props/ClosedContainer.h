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

}  // namespace props

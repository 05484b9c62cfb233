#pragma once

// Layout check for a room's tables: every child a view or a panel arms can be seen and is what a
// tap at its centre reaches, in the room area and clear of the back button.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/RoomFixture.h"

namespace leveltest {

// Returns one clause per fault below `under`, empty when all is well. `coveredByDesign` names the
// paths that the room covers on purpose until some step uncovers them.
inline std::string unreachable(enginetest::RoomFixture& f, stage::DisplayObject& under,
                               const std::set<std::string>& coveredByDesign = {}) {
  std::vector<stage::DisplayObject*> armed;
  std::function<void(stage::DisplayObject&)> collect = [&](stage::DisplayObject& o) {
    if (!o.visible) return;
    if (o.handCursor && o.name != "backbtn") armed.push_back(&o);
    for (const auto& c : o.children())  // the bar and the panels out of sight are not the view's
      if (c->name != "inventory" && (&o != f.room.get() || c->name.rfind("panel", 0) != 0)) collect(*c);
  };
  collect(under);
  std::string faults;
  stage::DisplayObject* back = f.find("bgClip.backbtn");
  for (stage::DisplayObject* o : armed) {
    const stage::Rect b = o->stageBounds();
    stage::DisplayObject* hit = f.stage.hitTarget(b.centre());
    if ((!hit || !o->contains(hit)) && !coveredByDesign.count(o->path())) faults += o->path() + " is covered; ";
    if (b.x < 0 || b.y < 0 || b.x + b.w > 1150 || b.y + b.h > 710) faults += o->path() + " leaves the room area; ";
    if (back && back->visible && b.intersects(back->stageBounds())) faults += o->path() + " lies on the back button; ";
  }
  return faults;
}

}  // namespace leveltest

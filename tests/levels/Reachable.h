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
// paths that the room covers on purpose until some step uncovers them; `backButtons` the room's
// back buttons (empty: its engine's common one); `consider`, where given, picks the armed
// children to check (a zoomed picture: those of the place in sight).
inline std::string unreachable(enginetest::RoomFixture& f, stage::DisplayObject& under,
                               const std::set<std::string>& coveredByDesign = {},
                               std::vector<std::string> backButtons = {},
                               const std::function<bool(stage::DisplayObject&)>& consider = {}) {
  const engine::EngineVariant& engine = f.room->def().engine;
  if (backButtons.empty() && !engine.backButton.empty()) backButtons = {engine.backButton};
  const std::set<std::string> backs(backButtons.begin(), backButtons.end());
  std::vector<stage::DisplayObject*> armed;
  std::function<void(stage::DisplayObject&)> collect = [&](stage::DisplayObject& o) {
    if (!o.visible) return;
    if (o.handCursor && !backs.count(o.name) && (!consider || consider(o))) armed.push_back(&o);
    for (const auto& c : o.children())  // the bar and the panels out of sight are not the view's
      if (c->name != engine.bar && (&o != f.room.get() || c->name.rfind(engine.panelPrefix, 0) != 0)) collect(*c);
  };
  collect(under);
  std::vector<stage::DisplayObject*> shownBacks;
  for (const auto& name : backButtons)
    if (stage::DisplayObject* b = f.find("bgClip." + name); b && b->visible) shownBacks.push_back(b);
  std::string faults;
  for (stage::DisplayObject* o : armed) {
    const stage::Rect b = o->stageBounds();
    stage::DisplayObject* hit = f.stage.hitTarget(b.centre());
    if ((!hit || !o->contains(hit)) && !coveredByDesign.count(o->path())) faults += o->path() + " is covered; ";
    if (b.x < 0 || b.y < 0 || b.x + b.w > 1150 || b.y + b.h > 710) faults += o->path() + " leaves the room area; ";
    for (stage::DisplayObject* back : shownBacks)
      if (b.intersects(back->stageBounds())) faults += o->path() + " lies on " + back->name + "; ";
  }
  return faults;
}

// Each of the room's panels opened from its item's icon, handed to `look` with its name for a
// message, closed, and its item spent, so that the next item's icon takes slot 1.
inline void eachPanel(enginetest::RoomFixture& f,
                      const std::function<void(stage::DisplayObject& panel, const std::string& name)>& look,
                      double closeMs = 600) {
  const engine::EngineVariant& e = f.room->def().engine;
  for (const engine::PanelDef& p : f.room->def().panels) {
    const std::string n = std::to_string(p.number);
    const std::string panel = "bgClip." + e.panelPrefix + n + e.panelSuffix;
    f.room->addfun(p.item);
    ASSERT_EQ(f.tap("bgClip." + e.bar + "." + e.iconPrefix + std::to_string(p.item)), "") << panel;
    f.wait(600);
    stage::DisplayObject* open = f.find(panel);
    ASSERT_NE(open, nullptr) << panel;
    look(*open, "panel " + n);
    ASSERT_EQ(f.tap(panel + "." + (e.closeName.empty() ? e.closePrefix + n : e.closeName)), "") << panel;
    f.wait(closeMs);
    f.room->consume(p.item);
  }
}

}  // namespace leveltest

// Room 6's items, use rules, examine panels, clean-ups and exit.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

// A rule consumes its item, sets its flag and sends its prop to the first frame of a stage.
UseRuleDef rule(int item, int target, std::string flag, std::string prop, int frame, bool ad) {
  Actions effects{consume(item), set(std::move(flag)), goTo(std::move(prop), frame)};
  if (ad) effects.push_back(interAd());
  return {item, target, effects};
}

// The close of a panel: its icon back while its work is not done; once done, consumed once.
PanelDef panel(int number, int item, std::string done, std::string guard, std::string content) {
  PanelDef p;
  p.number = number;
  p.item = item;
  p.children = {boxAt("title", 0, -200, 420, 36, colour::panel, "the " + look.itemName(item)),
                place("content", std::move(content), 0, 20)};
  p.closeUpdates = showOrSpend(item, done, guard);
  return p;
}

}  // namespace

void addRules(RoomDef& room) {
  for (int id = 1; id <= 9; ++id) {
    const bool examined = id == 1 || id == 4 || id == 8;  // their icons turn once looked at closer
    room.items.push_back({id, examined ? "icon" + std::to_string(id) : "", centred(80, 80, colour::icon, look.itemName(id))});
  }
  room.useRules = {
      rule(9, 1, "use1", "dub", 3, false),   rule(2, 2, "use2", "dub", 8, true),
      rule(3, 3, "use3", "mirror", 2, true), rule(5, 4, "use4", "pipe", 2, false),
      rule(6, 5, "use5", "pipe", 5, true),   rule(7, 6, "use6", "door", 2, true),
  };
  room.panels = {
      panel(1, 4, "th5", "fr1", "gfhgjhg_1454"),
      panel(2, 8, "open14", "fr2", "fghjgjghk_1457"),
      panel(3, 1, "th9", "fr3", "fghgj_1460"),
  };
  room.functions["freefun1"] = cleanup("open14", "fr11", {8});
  room.functions["freefun2"] = cleanup("open24", "fr12", {4});
  room.functions["tweeningFunc6"] = {page("escapepage")};
}

}  // namespace levels::level6

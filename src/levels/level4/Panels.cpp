// Room 4's six examine panels: what each holds and what its close does to the item's icon.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

std::string icon(int item) { return "inventory.obj" + std::to_string(item); }

// The icon and the panel's prop both go to `frame` once `flag` holds.
Action bothTo(const std::string& flag, int item, const std::string& prop, int frame) {
  return when({is(flag)}, {goTo(icon(item), frame), goTo(prop, frame)});
}

// The close's last step: the icon comes back, or, once what the panel held is taken, the item
// is spent (once).
Actions showOrSpend(int item, int taken, const std::string& guard) {
  const std::string n = "n" + std::to_string(taken);
  return {when({isnt(n)}, {showIcon(item)}), when({is(n), isnt(guard)}, {set(guard), consume(item)})};
}

PanelDef holding(int number, int item, const std::string& caption, ChildDef content) {
  return panel(number, item, caption, {std::move(content)});
}

}  // namespace

void addPanels(RoomDef& room) {
  PanelDef teddy = holding(1, 1, "The teddy bear", place("teddy", "bfdgfghhdtfh_361", 0, 20));
  teddy.closeUpdates = concat(
      {{when({is("ph4")}, {goTo(icon(1), 2)}), when({is("use5")}, {goTo(icon(1), 5)})}, showOrSpend(1, 11, "a11")});

  PanelDef soap = holding(2, 2, "The soap", place("soap", "vfsdgsdg_365", 0, 20));
  soap.closeUpdates = {bothTo("use1", 2, "panel2_mc.soap", 10), showIcon(2)};

  PanelDef paper = holding(3, 3, "The paper", place("paper", "fdsfsr_369", 0, 20));
  paper.closeUpdates = {bothTo("use3", 3, "panel3_mc.paper", 6), showIcon(3)};

  PanelDef towel = holding(4, 5, "The towel", place("towel", "dgdhgudijd_373", 0, 20));
  towel.closeUpdates = {bothTo("use4", 5, "panel4_mc.towel", 7), showIcon(5)};

  PanelDef note = holding(5, 11, "The note", place("note", "asfsdf_381", 0, 20));
  note.closeUpdates = {when({is("phn")}, {goTo(icon(11) + ".jk", 2)}), showIcon(11)};

  PanelDef toolbox = holding(6, 6, "The toolbox", place("toolbox", "dgyewftydqwdeed_377", 0, 20));
  toolbox.closeUpdates =
      concat({{bothTo("ph6", 6, "panel6_mc.toolbox", 1), bothTo("openpuz", 6, "panel6_mc.toolbox", 3)},
              showOrSpend(6, 12, "a12")});

  room.panels = {teddy, soap, paper, towel, note, toolbox};
}

}  // namespace levels::level4

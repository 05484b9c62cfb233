/*
 * Defines what happens when an item is used on a numbered target, and what each item panel of room
 * 2 holds and does on closing. A use rule records the use in a flag, sends a prop to a frame and
 * in most rows consumes the item; the restore groups later read the same flags. Panel close
 * actions copy progress made inside the panel to the inventory icon, and drop the item once its
 * contents are taken. Actions are listed in the order they have to take effect.
 */
#include "levels/level2/Layout.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

UseRuleDef rule(int item, int target, Actions effects) { return {item, target, std::move(effects)}; }

// Item 13 on a tube: the n-th use runs the n-th leg on whichever tube it is.
UseRuleDef tubeRule(int target, const std::string& useFlag, const std::string& tube) {
  // cnt is raised before it is tested and is shared by the three tubes, so the frame depends on
  // the order of use, not on the tube: green used second goes to frame 5. The first two uses only
  // hide the icon because item 13 is needed again; the third consumes it, provided all three use
  // flags are set.
  return rule(13, target,
              {set(useFlag), blockerOn(), add("cnt"),
               when({eq("cnt", 1)}, {goTo(tube, 2), hideIcon(13)}),
               when({eq("cnt", 2)}, {goTo(tube, 5), hideIcon(13)}),
               when({eq("cnt", 3), is("use3"), is("use4"), is("use5")}, {goTo(tube, 9), consume(13)})});
}

// Items 1, 3 and 2 at the running tap: each its own soap leg; the last one used is remembered.
UseRuleDef soapRule(int item, const std::string& useFlag, std::vector<std::string> others, int frame) {
  // Clearing the other two flags leaves one soap flag set, so the sink group restores the tap for
  // the last soap alone: item 1 starts at frame 4 here and use9 restores to 7. others must hold
  // two names, since both are read by index.
  return rule(item, 8, {set(useFlag), clear(others[0]), clear(others[1]), goTo("sink.tap", frame), consume(item)});
}

UseRuleDef shampooRule(int item, const std::string& useFlag, const std::string& light) {
  // The both-flags test comes after set, so it works whichever of the two items is used last.
  return rule(item, 1, {set(useFlag), alpha("shampoo." + light, 1), when({is("use1"), is("use2")}, {goTo("shampoo", 2)}),
                        consume(item)});
}

// number and the child names must match the paths used elsewhere: panel 6 with child "blue" is
// what tubeRule reaches as panel6_mc.blue.blue1.
PanelDef panel(int number, int item, std::vector<ChildDef> children, Actions closeUpdates) {
  PanelDef p;
  p.number = number;
  p.item = item;
  p.art = centred(860, 560, 0xF4F0E6, "");
  p.children.push_back(piece("heading", 0, -245, centred(460, 40, 0xFFFFFF,
                                                      itemName(item))));
  for (auto& c : children) p.children.push_back(std::move(c));
  p.closeUpdates = std::move(closeUpdates);
  return p;
}

// The close of a panel whose item is used up once what it held has been taken.
Actions showOrConsume(int item, int heldItem, const std::string& guard) {
  // With items 12 and 13, each close shows icon 12 until n13 is set. The next close sets a13 and
  // consumes 12, and after that neither test passes, so the item is not consumed twice.
  const std::string taken = "n" + std::to_string(heldItem);
  return {when({isnt(taken)}, {showIcon(item)}), when({is(taken), isnt(guard)}, {set(guard), consume(item)})};
}

Actions tubeIconLooks(int item, const std::string& child) {
  const std::string path = "@inventory.obj" + std::to_string(item) + "." + child;
  return {when({is("symbolc1")}, {goTo(path, 4)}), when({is("symbolc2")}, {goTo(path, 8)}),
          when({is("symbolc3")}, {goTo(path, 12)}), showIcon(item)};
}

}  // namespace

void addUseRules(RoomDef& r) {
  // Item and target together pick the row: item 13 has rows for targets 2, 3 and 4, while target 8
  // has rows for items 1, 3 and 2. A use sends its prop to an early frame where the matching group
  // may restore a later one, as with use6: 2 here, 6 there.
  r.useRules = {
      shampooRule(4, "use1", "a1"),
      shampooRule(5, "use2", "a2"),
      tubeRule(2, "use3", "panel6_mc.blue.blue1"),
      tubeRule(3, "use4", "panel5_mc.green.green1"),
      tubeRule(4, "use5", "panel7_mc.rose.rose1"),
      rule(14, 5, {set("use6"), blockerOn(), goTo("cloth.cup", 2), consume(14)}),
      rule(15, 6, {set("use7"), blockerOn(), goTo("machine.dust", 2), consume(15)}),
      rule(17, 7, {set("use8"), goTo("sink.tap", 2), consume(17)}),
      soapRule(1, "use9", {"use10", "use11"}, 4),
      soapRule(3, "use10", {"use9", "use11"}, 8),
      soapRule(2, "use11", {"use9", "use10"}, 12),
      rule(21, 9, {set("use12"), goTo("path", 2), consume(21)}),
      rule(23, 10, {set("use13"), goTo("door", 2), consume(23)}),
  };
}

void addPanels(RoomDef& r) {
  const double cx = 0, cy = 30;
  r.panels.push_back(panel(1, 8, {place("shirt", "dfasfgyu_722", cx, cy)},
                           {when({is("ph5")}, {goTo("@inventory.obj8", 2), goTo("panel1_mc.shirt", 2)}), showIcon(8)}));
  r.panels.push_back(panel(2, 9, {place("rollpaper", "rollpaperHolder", cx, cy)},
                           {when({is("ph6")}, {goTo("@inventory.obj9.roll", 2)}),
                            when({is("ph7")}, {goTo("@inventory.obj9.roll", 3)}),
                            when({is("ph8")}, {goTo("@inventory.obj9.roll", 4)}),
                            when({is("ph9")}, {goTo("@inventory.obj9.roll", 5), goTo("panel2_mc.rollpaper.paper", 5)}),
                            showIcon(9)}));
  // The bag holds two items. With n11 set and n12 clear it stays in the inventory; only when both
  // are set is it consumed, once, under a11.
  r.panels.push_back(panel(3, 10, {place("bag", "ghasudgfjhas_734", cx, cy)},
                           {whenAny({isnt("n11"), isnt("n12")}, {goTo("@inventory.obj10", 1), goTo("@inventory.obj10", 2), showIcon(10)}),
                            when({is("n11"), is("n12"), isnt("a11")}, {set("a11"), consume(10)})}));
  Actions paste = {when({is("ph10")}, {goTo("@inventory.obj12", 4)})};
  for (auto& a : showOrConsume(12, 13, "a13")) paste.push_back(a);
  r.panels.push_back(panel(4, 12, {place("paste", "rewrgewugu_738", cx, cy)}, paste));
  r.panels.push_back(panel(5, 7, {place("green", "tubeHolder_green", cx, cy)}, tubeIconLooks(7, "green")));
  r.panels.push_back(panel(6, 6, {place("blue", "tubeHolder_blue", cx, cy)}, tubeIconLooks(6, "blue")));
  r.panels.push_back(panel(7, 11, {place("rose", "tubeHolder_rose", cx, cy)}, tubeIconLooks(11, "rose")));
  Actions pant = {when({is("ph11")}, {goTo("@inventory.obj16", 2)})};
  for (auto& a : showOrConsume(16, 17, "a17")) pant.push_back(a);
  r.panels.push_back(panel(8, 16, {place("pant", "dasuyfgufghd_754", cx, cy)}, pant));
  Actions shoe = {when({is("ph13")}, {goTo("@inventory.obj22", 2)})};
  for (auto& a : showOrConsume(22, 23, "a23")) shoe.push_back(a);
  // Added last so that frame 6 wins over the frame 2 that ph13 asks for.
  shoe.push_back(when({is("shake")}, {goTo("@inventory.obj22", 6)}));
  PanelDef shoes = panel(9, 22, {place("shoe", "fhdeh_758", cx, cy)}, shoe);
  // The room's tilt step tests moble, so tilts can move the shoe only between these two actions.
  shoes.onOpen = {set("moble")};
  shoes.firstClose = {clear("moble")};
  r.panels.push_back(shoes);
}

}  // namespace levels::level2

// Room 5's eleven examine panels: what each holds and what its close does to the item's icon.

#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

std::string icon(int item) { return "inventory.obj" + std::to_string(item); }

// Tested in order, so the furthest step reached sets the icon's frame.
Actions iconSteps(int item, std::vector<std::pair<std::string, int>> steps) {
  Actions out;
  // The last matching step wins, so steps must run from earliest to latest. After item 4 goes on
  // brush 1, use9 sends the icon to 10 and ph14 then to 11; swapped, it would fall back to 10.
  for (auto& [flag, frame] : steps) out.push_back(when({is(flag)}, {goTo(icon(item), frame)}));
  return out;
}

// A brush's panel and item share one number, so it serves as both.
PanelDef brush(int number, const std::string& child, const std::string& className,
               std::vector<std::pair<std::string, int>> steps) {
  PanelDef p = panel(number, number, "a brush",
                     {place(child, className, 0, 20)});
  p.closeUpdates = concat(iconSteps(number, std::move(steps)), {showIcon(number)});
  return p;
}

// A shampoo's panel: once tapped, the bottle and the icon show its order number again.
PanelDef shampoo(int number, int item, const std::string& child, const std::string& className,
                 const std::string& flag) {
  PanelDef p = panel(number, item, "a bottle of soap",
                     {place(child, className, 0, 20)});
  // A bottle left on frame 3, cap off, also goes back to frame 2. The path is built from the
  // child's placed name, so the two must agree.
  p.closeUpdates = {when({is(flag)}, {goTo(icon(item), 2), goTo("panel" + std::to_string(number) + "_mc." + child, 2)}),
                    showIcon(item)};
  return p;
}

}  // namespace

void addPanels(RoomDef& room) {
  // Each pair is a leg's start plus 3 and plus 4: the legs at 2, 7 and 12 give 5 and 6, 10 and 11,
  // 15 and 16. The flags must match those of the use rules and brushLegs.
  PanelDef p1 = brush(1, "blueb", "dfert546_203",
                      {{"use1", 5}, {"ph1", 6}, {"use9", 10}, {"ph14", 11}, {"use10", 15}, {"ph15", 16}});
  PanelDef p2 = brush(2, "yellowb", "csvfre5_210",
                      {{"use2", 5}, {"ph2", 6}, {"use11", 10}, {"ph16", 11}, {"use12", 15}, {"ph17", 16}});
  PanelDef p3 = brush(3, "blackb", "cvet5_166",
                      {{"use3", 5}, {"ph3", 6}, {"use13", 10}, {"ph18", 11}, {"use14", 15}, {"ph19", 16}});

  PanelDef p4 = panel(4, 7, "an ink bottle", {place("inkbott", "dvdfgertr_172", 0, 20)});
  // Item 13 comes out of this bottle, so its flags decide what becomes of icon 7.
  p4.closeUpdates = concat(iconSteps(7, {{"use4", 2}, {"ph4", 3}}), showOrSpend(7, "n13", "a13"));

  PanelDef p5 = panel(5, 14, "a first-aid kit", {place("clue", "ndvfdjehertyf34er_177", 0, 20)});
  p5.closeUpdates = concat(iconSteps(14, {{"ph5", 2}}), {showIcon(14)});

  PanelDef p6 = shampoo(6, 12, "shamred", "jdshgfyfys_180", "ph6");
  PanelDef p7 = shampoo(7, 13, "shamblue", "vfdsvgdfgt_184", "ph7");
  PanelDef p8 = shampoo(8, 15, "shamgreen", "sdfwsfw5_188", "ph8");

  // These numbers are the code of puzzle55, so both must change together.
  PanelDef p9 = panel(9, 17, "a card of arrows",
                      {boxAt("card", 0, 20, 420, 200, colour::clue, "arrows: 2 - 5 - 8 - 6")});
  p9.closeUpdates = {showIcon(17)};

  PanelDef p10 = panel(10, 20, "trousers", {place("pant", "bvdfgdgd_194", 0, 20)});
  // Trousers, wallet and window key form a chain: each icon here depends on the flags of the item
  // taken from inside it.
  p10.closeUpdates = concat(iconSteps(20, {{"ph10", 2}}), showOrSpend(20, "n21", "a21"));

  PanelDef p11 = panel(11, 21, "a wallet", {place("wallet", "cvsgrgwr_198", 0, 20)});
  p11.closeUpdates = concat(iconSteps(21, {{"ph11", 2}}), showOrSpend(21, "n22", "a22"));

  room.panels = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11};
}

}  // namespace levels::level5

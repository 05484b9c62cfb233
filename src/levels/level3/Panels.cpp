// Room 3's nine examine panels: what each holds and what its close does to the item's icon.

#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

// Builds the path of an item's icon in the bar: icon(5) gives "inventory.obj5". A child of the
// icon is reached by appending to it, as icon(6) + ".gl" does.
std::string icon(int item) { return "inventory.obj" + std::to_string(item); }

}  // namespace

// Taps, used items and tilting inside a panel leave flags behind, and the close steps read them to
// pick the icon's frame. The last test that holds wins, so the highest frame must stay last.
void addPanels(RoomDef& room) {
  // Its clue is recorded as it is collected; the panel shows it as the icon names it.
  PanelDef p1 = panel(1, 4, "a photo", {boxAt("photo", 0, 20, 360, 260, colour::clue, "photo - symbol 2")});
  // No frame change is needed here, as the collection step for n4 already moves this icon to frame
  // 2.
  p1.closeUpdates = {showIcon(4)};

  PanelDef p2 = panel(2, 5, "a note", {place("clue", "fgegte_520", 0, 20)});
  p2.closeUpdates = {when({is("ph7")}, {goTo(icon(5), 2)}), showIcon(5)};

  PanelDef p3 = panel(3, 6, "a glove", {place("glouse", "fjdhfijkd_523", 0, 20)});
  // The tilt step moves the glove only while moble is set, so it is switched on here and cleared
  // again by the close step.
  p3.onOpen = {set("moble")};
  p3.firstClose = {clear("moble")};
  p3.closeUpdates = concat({when({is("shake")}, {goTo(icon(6) + ".gl", 5)})},
                           showOrSpend(6, "n7", "a7"));

  PanelDef p4 = panel(4, 7, "a letter", {place("clue", "dsadzgf_530", 0, 20)});
  p4.closeUpdates = {when({is("ph10")}, {goTo(icon(7), 2)}), showIcon(7)};

  PanelDef p5 = panel(5, 8, "a robe", {place("robe", "gffdeyg_533", 0, 20)});
  // The panel's own robe goes back to frame 2 as well, so a pocket left open on frame 3 can be
  // opened again.
  p5.closeUpdates = {when({is("ph11")}, {goTo(icon(8), 2), goTo("panel5_mc.robe", 2)}),
                     showIcon(8)};

  PanelDef p6 = panel(6, 2, "a clear box", {place("clear", "bdsgfushfdsjudf_539", 0, 20)});
  // With item 13 out, use4 and shake2 both hold: the icon goes to 7, then to 11.
  p6.closeUpdates = concat({when({is("ph18")}, {goTo(icon(2), 2)}),
                            when({is("use4")}, {goTo(icon(2), 7)}),
                            when({is("shake2")}, {goTo(icon(2), 11)})},
                           showOrSpend(2, "n13", "a13"));

  PanelDef p7 = panel(7, 9, "a pair of jeans", {place("pant", "dsfdgtyh_545", 0, 20)});
  p7.onOpen = {set("moble1")};
  p7.firstClose = {clear("moble1")};
  p7.closeUpdates = concat({when({is("ph19")}, {goTo(icon(9), 2)}),
                            when({is("ph20")}, {goTo(icon(9), 3)}),
                            when({is("shake1")}, {goTo(icon(9), 6)})},
                           showOrSpend(9, "n14", "a14"));

  PanelDef p8 = panel(8, 14, "a lighter", {place("lighter", "yudghfuyewguewuye_551", 0, 20)});
  p8.closeUpdates = concat({when({is("ph21")}, {goTo(icon(14), 2)}),
                            when({is("use5")}, {goTo(icon(14), 5)})},
                           showOrSpend(14, "n15", "a15"));

  PanelDef p9 = panel(9, 16, "a case", {place("mobb", "fwfwrfwerwr_557", 0, 20)});
  p9.closeUpdates = concat({when({is("use7")}, {goTo(icon(16), 2)}),
                            when({is("ph22")}, {goTo(icon(16), 3)})},
                           showOrSpend(16, "n17", "a17"));

  room.panels = {p1, p2, p3, p4, p5, p6, p7, p8, p9};
}

}  // namespace levels::level3

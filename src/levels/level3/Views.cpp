// Room 3's 22 views: what each holds, where it returns to, and what it restores when shown.

#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

// Restores shared by several views; each later test of one prop wins over an earlier one.
Actions mirrorRestore() {
  // With only item 1 used the mirror lands on frame 4, waiting for item 3. With both used it goes
  // to 4 and then to 8, so the running frames in between are not replayed.
  return {when({is("use1")}, {goTo("mirror", 4)}), when({is("use2")}, {goTo("mirror", 8)})};
}
// Frame 3 offers the tap and frame 5 the look into the hole. Once item 12 is taken, frame 7 wins
// and offers neither.
Actions sinkRestore() {
  return {when({is("use3")}, {goTo("sink", 3)}), when({is("opensinks")}, {goTo("sink", 5)}),
          when({is("n12")}, {goTo("sink", 7)})};
}
// Tap k sets ph<k>, which stands for frame k + 1. The loop must count upwards: with ph1 to ph3 set
// it goes to 2, 3 and 4, and the dustbin rests on 4.
Actions dustbinRestore() {
  Actions a;
  for (int k = 1; k <= 6; ++k) a.push_back(when({is("ph" + std::to_string(k))}, {goTo("dustbin", k + 1)}));
  return a;
}
// Stops at frame 2 on purpose: the drawer's own script moves it on to the empty frame 3 once item
// 9 is taken.
Action starRestore() { return when({is("opendress")}, {goTo("cupboard.star", 2)}); }
Action compboxRestore() { return when({is("use6")}, {goTo("cupboard.compbox", 4)}); }
Action bottRestore() { return when({is("opensymbol")}, {goTo("cupboard.bott", 2)}); }
// Covers the second and third taps only. Views that also show the first, ph12, test it before this
// list, so that frame 3 or 4 still wins.
Actions tubOpened() { return {when({is("ph13")}, {goTo("pathtub", 3)}), when({is("ph15")}, {goTo("pathtub", 4)})}; }

// The hotspots in two columns down the left, what lies about below them, and the room's fixtures
// to the right: the wall's three along the top, the bath, the cupboard and the stool below.
ViewDef mainView() {
  // Indexed by hotspot number, which starts at 1, hence the empty first entry. The order must
  // match zoomarr in addViews: spot 8, "the mirror", leads to "s6".
  const char* spots[] = {"",          "the stool",  "the dustbin", "the bath",           "the window",
                         "left of the dustbin", "the washstand", "right of the dustbin", "the mirror", "the lower cupboard",
                         "the upper cupboard", "the shelf", "the compartment"};
  std::vector<ChildDef> children;
  // Odd spots go to x 95 and even ones to x 275, with a new row every two: spot 5 lands at (95,
  // 276), spot 12 at (275, 540).
  for (int n = 1; n <= 12; ++n)
    children.push_back(look.hotspotChild(n, 95 + 180 * ((n - 1) % 2), 100 + 88 * ((n - 1) / 2), spots[n]));
  for (int item = 1; item <= 3; ++item) children.push_back(look.itemPicture(item, 70 + 115 * (item - 1), 630));
  // These names are the paths the restores use, so a renamed child would no longer be moved. The
  // stool needs no restore, because its own script hides item 6.
  for (ChildDef c : {place("mirror", "fshdgsfgsgdgf_600", 490, 145), place("sink", "Symbol14copy_571", 725, 145),
                     place("dustbin", "gretger_447", 955, 145), place("pathtub", "Symbol12copy2_564", 530, 400),
                     place("cupboard", "cupboardRoom", 905, 410), place("stool", "gfgrfgrty_473", 530, 600)})
    children.push_back(c);
  ViewDef v = look.mainView("Room 3 - the bathroom", children);
  // Order matters only inside each list, since the lists move different props.
  v.steps = concat({{hideTaken(1), hideTaken(2), hideTaken(3)},
                    mirrorRestore(),
                    dustbinRestore(),
                    {bottRestore(), starRestore()},
                    tubOpened(),
                    sinkRestore(),
                    {compboxRestore()}});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  // Entry n is the view that hotspot n opens. Spots 2, 5 and 7 share "s9", which shows the dustbin
  // and both sides of it.
  room.zoomarr = {"", "s5", "s9", "s1", "s7", "s9", "s3", "s9", "s6", "s11", "s14", "s20", "s18"};

  // The door restores for "s11" and "s14" stand in these entries; those views only name the
  // shortcut in their steps. Each flag here is the one its lock sets on success.
  room.shortcuts = {
      {"hitk", "s2", "", {}},
      {"hita1", "s10", "opensymbol", {bottRestore()}},
      {"hita2", "s13", "opendress", {starRestore()}},
  };

  // Each view must place a prop under the name its restores expect, down to nested parts:
  // "sink.hole" in "s4" is the child of sinkBasin, and "cupboard.compbox" in "s18" is also the
  // path item 13's use rule moves. "s2" names "s1" as the view to return to, because hitk leads
  // there from "s1".
  room.views = {
      mainView(),
      look.zoom("s1", "the bath",
           {place("pathtub", "Symbol12copy2_564", 575, 380),
            look.shortcutSpot("hitk", 575, 200, "look closer at the bath")},
           concat({{shortcut("hitk")}, tubOpened()})),
      look.zoom("s2", "the bath, close up", {place("pathtub", "Symbol12copy2_564", 575, 360)},
           concat({{when({is("ph12")}, {goTo("pathtub", 2)})}, tubOpened()}),
           "s1"),
      look.zoom("s3", "the washstand",
           {place("sink", "Symbol14copy_571", 400, 360),
            place("mirror", "fshdgsfgsgdgf_600", 800, 340)},
           concat({sinkRestore(), mirrorRestore()})),
      look.zoom("s4", "into the sink", {place("sink", "sinkBasin", 575, 360)},
           {when({is("ph16")}, {goTo("sink.hole", 4)})}),
      look.zoom("s5", "the stool",
           {look.itemChild(1, 400, 360), place("loose", "Symbol13copy_580", 750, 360)},
           {pickup(1)}),
      look.zoom("s6", "the mirror", {place("mirror", "Symbol2copy4_578", 575, 360)}, mirrorRestore()),
      look.zoom("s7", "the window", {place("glass", "Symbol3_601", 575, 360)}),
      look.zoom("s8", "the ceiling", {}),
      look.zoom("s9", "the dustbin and both sides of it",
           {place("dustbin", "Symbol5copy2_582", 575, 360), look.itemChild(3, 250, 420),
            look.itemChild(2, 900, 420)},
           concat({{pickup(3), pickup(2)}, dustbinRestore()})),
      look.zoom("s10", "the lower door's lock: each symbol found, the first found first", {place("puzz", "puzzle31", 575, 360)}),
      look.zoom("s11", "the lower cupboard",
           {place("cupboard", "cupboardLow", 330, 400), place("pathtub", "Symbol12copy2_564", 850, 400),
            look.shortcutSpot("hita1", 330, 200, "the lock on the lower door")},
           concat({{shortcut("hita1"), when({is("ph12")}, {goTo("pathtub", 2)})}, tubOpened()})),
      look.zoom("s12", "the floor", {}),
      look.zoom("s13", "the lock on the star drawer", {place("", "puzzle32", 575, 360)}),
      look.zoom("s14", "the upper cupboard",
           {place("cupboard", "cupboardStar", 575, 400),
            look.shortcutSpot("hita2", 575, 200, "the lock on the star drawer")},
           {shortcut("hita2"), compboxRestore()}),
      look.zoom("s15", "the tiles", {}),
      look.zoom("s16", "the towel rail", {}),
      look.zoom("s17", "the door", {}),
      look.zoom("s18", "the compartment", {place("cupboard", "cupboardBox", 575, 400)},
           {starRestore(), compboxRestore()}),
      look.zoom("s19", "the lamp", {}),
      look.zoom("s20", "the shelf", {place("mirror", "greregerhydth_441", 575, 360)}, mirrorRestore()),
      look.zoom("s21", "the vent", {}),
  };
}

}  // namespace levels::level3

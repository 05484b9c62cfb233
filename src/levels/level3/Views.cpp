// Room 3's 22 views: what each holds, where it returns to, and what it restores when shown.

#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

using namespace engine;

namespace {

ViewDef zoom(std::string label, std::string caption, std::vector<ChildDef> children,
             Actions steps = {}, std::string returnLabel = "bg1") {
  ViewDef v;
  v.label = std::move(label);
  v.returnLabel = std::move(returnLabel);
  v.art = box(0, 0, kViewW, kViewH, colour::wall, "");
  v.children.push_back(boxAt("title", kViewW / 2, 24, 640, 34, colour::wall,
                             std::move(caption) + " (" + v.label + ")"));
  for (auto& c : children) v.children.push_back(std::move(c));
  v.steps = std::move(steps);
  return v;
}

ChildDef hotspot(int n, double x, double y, std::string caption) {
  return boxAt("hit" + std::to_string(n), x, y, 170, 44, colour::hotspot, std::move(caption));
}

ChildDef shortcutSpot(std::string name, double x, double y, std::string caption) {
  return boxAt(std::move(name), x, y, 240, 44, colour::shortcut, std::move(caption));
}

// Restores shared by several views; each later test of one prop wins over an earlier one.
Actions mirrorRestore() {
  return {when({is("use1")}, {goTo("mirror", 4)}), when({is("use2")}, {goTo("mirror", 8)})};
}
Actions sinkRestore() {
  return {when({is("use3")}, {goTo("sink", 3)}), when({is("opensinks")}, {goTo("sink", 5)}),
          when({is("n12")}, {goTo("sink", 7)})};
}
Actions dustbinRestore() {
  Actions a;
  for (int k = 1; k <= 6; ++k) a.push_back(when({is("ph" + std::to_string(k))}, {goTo("dustbin", k + 1)}));
  return a;
}
Action starRestore() { return when({is("opendress")}, {goTo("cupboard.star", 2)}); }
Action compboxRestore() { return when({is("use6")}, {goTo("cupboard.compbox", 4)}); }
Action bottRestore() { return when({is("opensymbol")}, {goTo("cupboard.bott", 2)}); }
Action tubOpened() { return when({is("ph13")}, {goTo("pathtub", 3)}); }

Actions concat(std::initializer_list<Actions> parts) {
  Actions out;
  for (const Actions& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

ViewDef mainView() {
  ViewDef v;
  v.label = "bg1";
  v.main = true;
  v.art = box(0, 0, kViewW, kViewH, colour::wall, "");
  v.children = {
      boxAt("title", 185, 24, 350, 34, colour::wall, "Room 3 - the bathroom (bg1)"),
      hotspot(1, 95, 80, "the stool"),          hotspot(2, 275, 80, "the dustbin"),
      hotspot(3, 95, 136, "the bath"),           hotspot(4, 275, 136, "the window"),
      hotspot(5, 95, 192, "behind the bin"),     hotspot(6, 275, 192, "the washstand"),
      hotspot(7, 95, 248, "the corner"),         hotspot(8, 275, 248, "the mirror"),
      hotspot(9, 95, 304, "the lower cupboard"), hotspot(10, 275, 304, "the upper cupboard"),
      hotspot(11, 95, 360, "the shelf"),         hotspot(12, 275, 360, "the compartment"),
      itemPicture("object1", 1, 95, 430),        itemPicture("object2", 2, 215, 430),
      itemPicture("object3", 3, 335, 430),
      place("stool", "gfgrfgrty_473", 215, 530),
      place("mirror", "fshdgsfgsgdgf_600", 490, 150),
      place("sink", "Symbol14copy_571", 720, 150),
      place("dustbin", "gretger_447", 950, 150),
      place("pathtub", "Symbol12copy2_564", 530, 450),
      place("cupboard", "cupboardRoom", 910, 455),
  };
  v.steps = concat({{hideTaken(1), hideTaken(2), hideTaken(3)},
                    mirrorRestore(),
                    dustbinRestore(),
                    {bottRestore(), starRestore(), tubOpened()},
                    sinkRestore(),
                    {compboxRestore()}});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  room.zoomarr = {"", "s5", "s9", "s1", "s7", "s9", "s3", "s9", "s6", "s11", "s14", "s20", "s18"};

  room.shortcuts = {
      {"hitk", "s2", "", {}},
      {"hita1", "s10", "opensymbol", {bottRestore()}},
      {"hita2", "s13", "opendress", {starRestore()}},
  };

  room.views = {
      mainView(),
      zoom("s1", "the bath",
           {place("pathtub", "Symbol12copy2_564", 575, 380),
            shortcutSpot("hitk", 575, 200, "look closer at the bath")},
           {shortcut("hitk"), tubOpened()}),
      zoom("s2", "the bath, close up", {place("pathtub", "Symbol12copy2_564", 575, 360)},
           {when({is("ph12")}, {goTo("pathtub", 2)}), tubOpened(),
            when({is("ph15")}, {goTo("pathtub", 4)})},
           "s1"),
      zoom("s3", "the washstand",
           {place("sink", "Symbol14copy_571", 400, 360),
            place("mirror", "fshdgsfgsgdgf_600", 800, 340)},
           concat({sinkRestore(), mirrorRestore()})),
      zoom("s4", "into the sink", {place("sink", "sinkBasin", 575, 360)},
           {when({is("ph16")}, {goTo("sink.hole", 4)})}),
      zoom("s5", "the stool",
           {itemChild(1, 400, 360), place("loose", "Symbol13copy_580", 750, 360)},
           {pickup(1)}),
      zoom("s6", "the mirror", {place("mirror", "Symbol2copy4_578", 575, 360)}, mirrorRestore()),
      zoom("s7", "the window", {place("glass", "Symbol3_601", 575, 360)}),
      zoom("s8", "the ceiling", {}),
      zoom("s9", "the dustbin",
           {place("dustbin", "Symbol5copy2_582", 575, 360), itemChild(3, 250, 420),
            itemChild(2, 900, 420)},
           concat({{pickup(3), pickup(2)}, dustbinRestore()})),
      zoom("s10", "the lock on the lower door", {place("puzz", "puzzle31", 575, 360)}),
      zoom("s11", "the lower cupboard",
           {place("cupboard", "cupboardLow", 330, 400), place("pathtub", "Symbol12copy2_564", 850, 400),
            shortcutSpot("hita1", 330, 200, "the lock on the lower door")},
           {shortcut("hita1"), when({is("ph12")}, {goTo("pathtub", 2)}), tubOpened()}),
      zoom("s12", "the floor", {}),
      zoom("s13", "the lock on the star drawer", {place("", "puzzle32", 575, 360)}),
      zoom("s14", "the upper cupboard",
           {place("cupboard", "cupboardStar", 575, 400),
            shortcutSpot("hita2", 575, 200, "the lock on the star drawer")},
           {shortcut("hita2"), compboxRestore()}),
      zoom("s15", "the tiles", {}),
      zoom("s16", "the towel rail", {}),
      zoom("s17", "the door", {}),
      zoom("s18", "the compartment", {place("cupboard", "cupboardBox", 575, 400)},
           {starRestore(), compboxRestore()}),
      zoom("s19", "the lamp", {}),
      zoom("s20", "the shelf", {place("mirror", "greregerhydth_441", 575, 360)}, mirrorRestore()),
      zoom("s21", "the vent", {}),
  };
}

}  // namespace levels::level3

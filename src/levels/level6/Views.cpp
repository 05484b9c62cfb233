// Room 6's 24 views: what each holds and what it restores from the room flags when shown. Every
// zoom view returns to the main view.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

// The hotspots stand in a column down the main view's left side.
ChildDef hotspot(int n, double y, std::string caption) { return look.hotspotChild(n, 95, y, std::move(caption)); }

// The restores each view shares with others; a later true test wins on the same prop.
Actions dra1Restore() { return {when({is("open12")}, {goTo("dra1", 2)})}; }
Actions draw2Restore() { return {when({is("open6")}, {goTo("draw2", 2)})}; }
Actions dubRestore() {
  return {when({is("open2")}, {goTo("dub", 2)}), when({is("use1")}, {goTo("dub", 7)}),
          when({is("use2")}, {goTo("dub", 12)})};
}
Actions boxRestore() { return {when({is("open4")}, {goTo("box", 2)})}; }
Actions mirrorRestore() { return {when({is("use3")}, {goTo("mirror", 4)})}; }
Actions pipeRestore() {
  return {when({is("use4")}, {goTo("pipe", 2)}), when({is("open8")}, {goTo("pipe", 4)}),
          when({is("use5")}, {goTo("pipe", 9)})};
}
Actions letterRestore() { return {when({is("open24")}, {goTo("letter", 2)})}; }
Actions caseCopyRestore() {
  return {when({is("open10")}, {goTo("a.b1", 2)}), when({is("open17")}, {goTo("a.b1", 3)})};
}

ViewDef mainView() {
  ViewDef v = look.mainView("Room 6 - the study", {
      hotspot(1, 60, "the ceiling"),      hotspot(2, 106, "the desk"),
      hotspot(3, 152, "the cabinet"),     hotspot(4, 198, "the shelf"),
      hotspot(5, 244, "the mirror"),      hotspot(6, 290, "the side table"),
      hotspot(7, 336, "the letter"),      hotspot(8, 382, "the corner"),
      hotspot(9, 428, "the pipe"),        hotspot(10, 474, "the red case"),
      hotspot(11, 520, "the circle"),     hotspot(12, 566, "the way out"),
      look.itemChild(8, 95, 620),              look.itemPicture(2, 95, 666),
      look.itemPicture(6, 225, 666),
      place("dra1", "fghfg_1393", 320, 150),       place("dub", "gsfdhfd_1398", 560, 150),
      place("box", "fjhgj_1387", 800, 150),        place("mirror", "SGDDF_1407", 1030, 150),
      place("draw2", "GDFGDF_1390", 320, 380),     place("pipe", "SDFGSDFSDA_1409", 560, 380),
      place("redbox", "gsddfcopy_1475", 800, 380), place("circle", "szdsd_1336", 1030, 380),
      place("letter", "sdfsd_1340", 560, 600),
  }, {185, 20, 350, 30});
  v.steps = concat({{pickup(8)}, dra1Restore(), dubRestore(), boxRestore(), mirrorRestore(), draw2Restore(),
                    {hideTaken(6), hideTaken(2)}, pipeRestore(),
                    {when({is("open10")}, {goTo("redbox", 2)}), when({is("open14")}, {goTo("circle", 3)}),
                     when({is("open17")}, {goTo("redbox", 3)})},
                    letterRestore()});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  room.zoomarr = {"",      "zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom7", "zoom8",
                  "zoom10", "zoom11", "zoom12", "zoom14", "zoom16", "zoom18"};
  room.views = {
      mainView(),
      look.zoom("zoom1", "the ceiling: a pattern of four marks", {boxAt("marks", 575, 300, 420, 120, colour::picture, "marks: 2  4  1  3")},
           {set("open1")}),
      look.zoom("zoom2", "the desk", {place("dra1", "fghfg_1393", 400, 360), place("draw2", "GDFGDF_1390", 760, 360)},
           concat({dra1Restore(), draw2Restore()})),
      look.zoom("zoom3", "the drawer's lock", {place("lock", "solution1", 575, 360)}),
      look.zoom("zoom4", "the cabinet", {place("dub", "gsfdhfd_1398", 420, 360), look.itemChild(2, 800, 360)},
           concat({{pickup(2)}, dubRestore()})),
      look.zoom("zoom5", "the shelf", {place("box", "AFSDFSA_1463", 575, 360)}, boxRestore()),
      look.zoom("zoom6", "the box's lock", {place("lock", "boxpuz", 575, 360)}),
      look.zoom("zoom7", "the mirror",
           {place("mirror", "SGDDF_1407", 330, 360), look.itemPicture(6, 600, 360), place("circle", "szdsd_1336", 850, 360)},
           concat({mirrorRestore(), {hideTaken(6), when({is("open14")}, {goTo("circle", 3)})}})),
      look.zoom("zoom8", "the side table", {place("draw2", "GDFGDF_1390", 575, 360)}, draw2Restore()),
      look.zoom("zoom9", "the second drawer's lock", {place("lock", "draw2sol", 575, 360)}),
      look.zoom("zoom10", "the letter", {place("letter", "sdfsdcopy_1465", 575, 360)}, letterRestore()),
      look.zoom("zoom11", "the corner", {look.itemChild(6, 575, 360)}, {pickup(6)}),
      look.zoom("zoom12", "the pipe", {place("pipe", "SDFGSDFSDA_1409", 575, 360)}, pipeRestore()),
      look.zoom("zoom13", "where the pipe leads: water runs to the case", {}),
      look.zoom("zoom14", "the red case", {place("redbox", "gsddf_1344", 575, 360)},
           {when({is("open10")}, {goTo("redbox", 2)}), when({is("open17")}, {goTo("redbox", 3)})}),
      look.zoom("zoom15", "the case's first lock", {place("lock", "solution2", 575, 360)}),
      look.zoom("zoom16", "the circle", {place("circle", "bnjkjhkj_1472", 575, 360)},
           {when({is("open14")}, {goTo("circle", 2)})}),
      look.zoom("zoom17", "the door", {place("door", "jklnhkl_1496", 400, 360), place("a", "caseShelf", 800, 300)},
           caseCopyRestore()),
      look.zoom("zoom18", "the way out", {place("escapedoor", "DGSDF_1367", 400, 360), place("a", "caseShelf", 800, 300)},
           concat({{when({is("open11")}, {goTo("escapedoor", 5)})}, caseCopyRestore()})),
      look.zoom("zoom19", "the window", {}),
      look.zoom("zoom20", "inside the cabinet: a drawing of a box", {}),
      look.zoom("zoom21", "the circle's tiles",
           {place("lock", "shapepuz", 575, 420), place("a1", "hint8", 400, 200), place("a2", "hint8", 450, 200),
            place("a3", "hint8", 500, 200), place("a4", "hint8", 550, 200), place("a5", "hint8", 600, 200),
            place("a6", "hint8", 650, 200), place("a7", "hint8", 700, 200), place("a8", "hint8", 750, 200)},
           {goTo("a1", 7), goTo("a2", 4), goTo("a3", 5), goTo("a4", 8), goTo("a5", 2), goTo("a6", 1), goTo("a7", 3),
            goTo("a8", 6)}),
      look.zoom("zoom22", "the case's second lock", {place("lock", "changepuz", 575, 380)}),
      look.zoom("zoom23", "the letter's seal: trace the dots", {place("connectpuz", "connectpuz", 135, 110)}),
  };
  // Nothing leads to "zoom19"; it has no script, so it records no way back.
  room.views[19].returnLabel.clear();
}

}  // namespace levels::level6

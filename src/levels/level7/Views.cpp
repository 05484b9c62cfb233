// Room 7's 22 views: what each holds, where it returns to, and what it restores when shown.

#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"

namespace levels::level7 {

namespace {

constexpr double kMidX = kViewW / 2;

ChildDef hotspot(int n, std::string caption) {
  const int row = n <= 6 ? 0 : 1, col = row == 0 ? n - 1 : n - 7;
  return look.hotspotChild(n, 100 + 185.0 * col, 70 + 50.0 * row, "look: " + std::move(caption));
}

// Item 4 lies loose on the shelf; other views show it from afar until it is taken.
ChildDef looseItem4(double x, double y, bool takeable) {
  return takeable ? look.itemChild(4, x, y) : look.itemPicture(4, x, y);
}

// Restores shared by several views; a later test of one prop wins over an earlier one.
Action drawer1() { return when({is("open2")}, {goTo("draw1", 2)}); }
Action drawer2() { return when({is("open3")}, {goTo("draw2", 2)}); }
Action book() { return when({is("open5")}, {goTo("book", 2)}); }
Action redbox() { return when({is("open11")}, {goTo("redbox", 2)}); }
Action catbox() { return when({is("open9")}, {goTo("catbox", 2)}); }
Action locker() { return when({is("open14")}, {goTo("locker", 5)}); }
Actions tub() { return {when({is("use1")}, {goTo("dub", 7)}), when({is("use2")}, {goTo("dub", 11)})}; }
Action water() { return when({is("use5")}, {goTo("tap.water", 37)}); }

ViewDef mainView() {
  ViewDef v = look.mainView("Room 7 - the locked study", {
      hotspot(1, "the wall"),    hotspot(2, "white drawer"), hotspot(3, "the tap"),     hotspot(4, "the locker"),
      hotspot(5, "colour drawer"), hotspot(6, "the book"),   hotspot(7, "the shelf"),   hotspot(8, "the tub"),
      hotspot(9, "the cat box"), hotspot(10, "the red box"), hotspot(11, "the exit"),
      place("draw1", "xgdfghf_1331", 150, 185),   place("draw2", "hjhgjh_1330", 430, 185),
      place("book", "hgjhhjkh_1332", 710, 185),   place("redbox", "hjgh_1333", 990, 185),
      place("catbox", "FDSGDSF_1241", 150, 430),  place("locker", "GSDDSF_1250", 430, 430),
      place("dub", "DFGDFHD_1262", 710, 430),     place("tap", "Symbol1copy17_1256", 990, 430),
      looseItem4(150, 640, false),
  }, {kMidX, 22, 500, 30});
  v.steps = concat(concat({drawer1(), drawer2(), book(), hideTaken(4)}, tub()),
                   {redbox(), catbox(), locker(), water()});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  room.zoomarr = {"",       "zoom1",  "zoom2",  "zoom4",  "zoom6",  "zoom9",
                  "zoom11", "zoom13", "zoom14", "zoom16", "zoom18", "zoom21"};

  room.views = {
      mainView(),
      look.zoom("zoom1", "the wall", {clueNote("note", kMidX, 300, 420, "a note pinned to the wall: 6  9  10  3")},
           {set("open1")}),
      look.zoom("zoom2", "the white drawer", {place("draw1", "sgdfgdf_1247", kMidX, 260)}, {drawer1()}),
      look.zoom("zoom3", "the white drawer's lock", {place("lock", "whitedrawsol", kMidX, 330)}),
      look.zoom("zoom4", "the tap", {place("tap", "Symbol1copy17_1256", kMidX, 240)},
           {useTargetAt("tap.water.hitstobj5", 5), water()}),
      look.zoom("zoom5", "down the drain",
           {place("drain", "hjklj_kl_lk__1320", kMidX, 240),
            clueNote("paint", kMidX, 450, 420, "painted on the pipe: green, red, blue")}),
      look.zoom("zoom6", "the locker", {place("locker", "GSDDSF_1250", kMidX, 240)}, {locker()}),
      look.zoom("zoom7", "the locker's keyhole", {place("locker", "ghjkj_1323", kMidX, 260)},
           {useTargetAt("locker.hitstobj4", 4)}),
      look.zoom("zoom8", "inside the locker",
           {place("locker", "ghgkjhk_1325", kMidX, 220),
            clueNote("scratches", kMidX, 450, 520, "scratched on the door: a2 twice, a1 four times, a2 four more")},
           {when({is("open16")}, {goTo("locker.g1", 4)}), when({is("open17")}, {goTo("locker.g2", 2)}),
            when({is("open18")}, {goTo("locker.g3", 3)})},
           "zoom6"),
      look.zoom("zoom9", "the colour drawer", {place("draw2", "FDHDF_1244", kMidX, 260)}, {drawer2()}),
      look.zoom("zoom10", "the colour drawer's lock", {place("lock", "drawcolpuz", kMidX, 330)}),
      look.zoom("zoom11", "the book", {place("book", "FSDGDS_1271", kMidX, 240)}, {book()}),
      look.zoom("zoom12", "the book's lock", {place("lock", "shapesol", kMidX, 300)}),
      look.zoom("zoom13", "the shelf", {looseItem4(kMidX, 300, true)}, {pickup(4)}),
      look.zoom("zoom14", "the tub", {place("dub", "DFGDFHD_1262", kMidX, 240)},
           concat({useTargetAt("dub.hitstobj1", 1)}, tub())),
      look.zoom("zoom15", "behind the tub", {clueNote("prints", kMidX, 300, 420, "paw prints: 4, 3, 2, 1")}, {},
           "zoom14"),
      look.zoom("zoom16", "the cat box", {place("catbox", "FDSGDSF_1241", kMidX, 240)}, {catbox()}),
      look.zoom("zoom17", "the cat box's lock", {place("lock", "catpuz", kMidX, 330)}),
      look.zoom("zoom18", "the red box", {place("redbox", "FSDGDS_1273", kMidX, 240)}, {redbox()}),
      look.zoom("zoom19", "the red box's tiles", {place("lock", "countline", kMidX, 300)}),
      look.zoom("zoom20", "the exit door's lock", {place("door", "ghjkhkhj_1328", kMidX, 260)},
           {useTargetAt("door.hitstobj3", 3)}),
      look.zoom("zoom21", "the exit",
           {place("escapedoor", "FASDFSDAFSD_1269", kMidX, 110), place("draw1", "xgdfghf_1331", 150, 330),
            place("draw2", "hjhgjh_1330", 430, 330), place("book", "hgjhhjkh_1332", 710, 330),
            place("redbox", "hjgh_1333", 990, 330), looseItem4(kMidX, 600, false)},
           {when({is("open12")}, {goTo("escapedoor", 6)}), redbox(), drawer1(), drawer2(), book(), hideTaken(4)}),
  };
}

}  // namespace levels::level7

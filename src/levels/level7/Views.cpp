// Room 7's 22 views: what each holds, where it returns to, and what it restores when shown.

#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"
#include "levels/level7/Symbols.h"

namespace levels::level7 {

namespace {

constexpr double kMidX = kViewW / 2;

// Item 4 lies loose on the shelf; other views show it from afar until it is taken.
ChildDef looseItem4(double x, double y, bool takeable) { return takeable ? takeItem(4, x, y) : seenItem(4, x, y); }

// Restores shared by several views; a later test of one prop wins over an earlier one.
Action drawer1() { return when({is("open2")}, {goTo("draw1", 2)}); }
Action drawer2() { return when({is("open3")}, {goTo("draw2", 2)}); }
Action book() { return when({is("open5")}, {goTo("book", 2)}); }
Action redbox() { return when({is("open11")}, {goTo("redbox", 2)}); }
Action catbox() { return when({is("open9")}, {goTo("catbox", 2)}); }
Action locker() { return when({is("open14")}, {goTo("locker", 5)}); }
Actions tub() { return {when({is("use1")}, {goTo("dub", 7)}), when({is("use2")}, {goTo("dub", 11)})}; }
Action water() { return when({is("use5")}, {goTo("tap.water", 37)}); }

// The colour drawer's code painted on the pipe below the drain: patch k in colour k of the code,
// on the note below its caption.
ChildDef paintOnThePipe(int k) {
  const size_t colour = static_cast<size_t>(codes::colourDrawer[static_cast<size_t>(k - 1)] - 1);
  return boxAt("paint" + std::to_string(k), kMidX + (k - 2) * 150, 470, 130, 60, symbols::colourFills()[colour],
               symbols::colours()[colour]);
}

// Its caption along the top, leaving the middle to the patches.
ChildDef pipeNote() {
  ChildDef note = clueNote("paint", kMidX, 450, 520, "painted on the pipe, left to right:", 130);
  note.art.captionAtTop = true;
  return note;
}

// The main view in four columns, each a stack of places from the top: a place's hotspot, then
// what the room shows of it (a prop, whose strip sits just below the hotspot), so that every
// hotspot reads as the name of the thing under it.
struct Place {
  int hotspot;
  std::string caption;
  std::string name, className;  // what lies there; empty: nothing
  double below;                  // how far what lies there reaches below its strip
};

constexpr double kColumnX[] = {144, 431, 719, 1006};
constexpr double kTop = 45, kGap = 10, kUnder = 6;  // below the title; between places; hotspot to strip
constexpr double kCopyBelow = 99, kBookBelow = 171, kContainerBelow = 139;

const std::vector<std::vector<Place>>& columns() {
  static const std::vector<std::vector<Place>> all = {
      {{1, "the wall", "", "", 0},
       {2, "the white drawer", "draw1", "xgdfghf_1331", kCopyBelow},
       {9, "the cat box", "catbox", "FDSGDSF_1241", kContainerBelow}},
      {{5, "the colour drawer", "draw2", "hjhgjh_1330", kCopyBelow},
       {4, "the locker", "locker", "GSDDSF_1250", kContainerBelow},
       {7, "the shelf", "thing4", "", 46}},
      {{6, "the book", "book", "hgjhhjkh_1332", kBookBelow},
       {8, "the tub", "dub", "DFGDFHD_1262", 101},
       {11, "the exit", "", "", 0}},
      {{10, "the red box", "redbox", "hjgh_1333", kBookBelow},
       {3, "the tap", "tap", "Symbol1copy17_1256", 207}},
  };
  return all;
}

ViewDef mainView() {
  std::vector<ChildDef> children;
  for (size_t c = 0; c < columns().size(); ++c) {
    double y = kTop;
    for (const Place& p : columns()[c]) {
      const double x = kColumnX[c];
      children.push_back(look.hotspotChild(p.hotspot, x, y + 40, "look: " + p.caption));
      y += 80;
      if (!p.className.empty()) {
        children.push_back(place(p.name, p.className, x, y + kUnder + kStrip / 2));
        y += kUnder + kStrip / 2 + p.below;
      } else if (!p.name.empty()) {
        children.push_back(looseItem4(x, y + kUnder + 20, false));
        y += p.below;
      }
      y += kGap;
    }
  }
  ViewDef v = look.mainView("Room 7 - the locked study", children, {kMidX, 22, 500, 30});
  // The tub's and the water's first use targets take items in their own views only: not drawn here.
  v.steps = concat(concat({drawer1(), drawer2(), book(), hideTaken(4), hide("dub.hitstobj1")}, tub()),
                   {redbox(), catbox(), locker(), water(), hide("tap.water.hitstobj5")});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  room.zoomarr = {"",       "zoom1",  "zoom2",  "zoom4",  "zoom6",  "zoom9",
                  "zoom11", "zoom13", "zoom14", "zoom16", "zoom18", "zoom21"};

  room.views = {
      mainView(),
      look.zoom("zoom1", "the wall", {clueNote("note", kMidX, 300, 520, "a note pinned to the wall: " + symbols::spelled(symbols::digits(), codes::whiteDrawer, 4))},
           {set("open1")}),
      look.zoom("zoom2", "the white drawer", {place("draw1", "sgdfgdf_1247", kMidX, 260)}, {drawer1()}),
      look.zoom("zoom3", "the white drawer's lock", {place("lock", "whitedrawsol", kMidX, 330)}),
      look.zoom("zoom4", "the tap", {place("tap", "Symbol1copy17_1256", kMidX, 240)},
           {useTargetAt("tap.water.hitstobj5", 5), water()}),
      look.zoom("zoom5", "down the drain",
           {place("drain", "hjklj_kl_lk__1320", kMidX, 240),
            pipeNote(), paintOnThePipe(1), paintOnThePipe(2), paintOnThePipe(3)}),
      look.zoom("zoom6", "the locker", {place("locker", "GSDDSF_1250", kMidX, 240)}, {locker()}),
      look.zoom("zoom7", "the locker's keyhole", {place("locker", "ghjkj_1323", kMidX, 260)},
           {useTargetAt("locker.hitstobj4", 4)}),
      look.zoom("zoom8", "inside the locker",
           {place("locker", "ghgkjhk_1325", kMidX, 220),
            clueNote("scratches", kMidX, 470, 800, "scratched on the door: right twice, left four times, right four more")},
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
      look.zoom("zoom15", "behind the tub", {clueNote("prints", kMidX, 300, 520, "paw prints: " + symbols::spelled(symbols::paws(), codes::catBox, 4, ", "))}, {},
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

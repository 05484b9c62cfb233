// Room 6's 24 views: what each holds and what it restores from the room flags when shown. Every
// zoom view returns to the main view.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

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

// The main view in four columns, each a stack of places from the top: a place's hotspot, then
// what the room shows of it just below (a prop, whose strip sits under the hotspot, or an item),
// so that every hotspot reads as the name of the thing under it.
struct Shown {
  std::string name, className;  // a prop; empty class: the item's picture, or its pickup
  int item;
  double below;                  // how far a prop reaches below its strip
};
struct Place {
  int hotspot;                   // 0: no hotspot, only what lies there
  std::string caption;
  std::vector<Shown> shown;
};

constexpr double kColumnX[] = {144, 431, 719, 1006};
constexpr double kTop = 46, kGap = 10, kUnder = 6;

const std::vector<std::vector<Place>>& columns() {
  static const std::vector<std::vector<Place>> all = {
      {{2, "the desk", {{"dra1", "fghfg_1393", 0, 139}}},
       {6, "the side table", {{"draw2", "GDFGDF_1390", 0, 139}}},
       {1, "the ceiling", {}}},
      {{3, "the cabinet", {{"dub", "gsfdhfd_1398", 0, 101}, {"", "", 2, 0}}},
       {4, "the shelf", {{"box", "fjhgj_1387", 0, 101}}},
       {8, "the corner", {{"", "", 6, 0}}}},
      {{5, "the mirror", {{"mirror", "SGDDF_1407", 0, 101}}},
       {7, "the letter", {{"letter", "sdfsd_1340", 0, 101}}},
       {9, "the pipe", {{"pipe", "SDFGSDFSDA_1409", 0, 101}}}},
      {{10, "the red case", {{"redbox", "gsddfcopy_1475", 0, 117}}},
       {11, "the circle", {{"circle", "szdsd_1336", 0, 83}}},
       {12, "the way out", {}},
       {0, "", {{"pickup", "", 8, 0}}}},
  };
  return all;
}

std::vector<ChildDef> mainChildren() {
  std::vector<ChildDef> out;
  for (size_t c = 0; c < columns().size(); ++c) {
    const double x = kColumnX[c];
    double y = kTop;
    for (const Place& p : columns()[c]) {
      if (p.hotspot) {
        out.push_back(look.hotspotChild(p.hotspot, x, y + 40, "look: " + p.caption));
        y += 80;
      }
      for (const Shown& s : p.shown) {
        if (!s.className.empty()) {
          out.push_back(place(s.name, s.className, x, y + kUnder + kStrip / 2));
          y += kUnder + kStrip / 2 + s.below;
        } else if (s.name == "pickup") {
          out.push_back(look.itemChild(s.item, x, y + 40));
          y += 80;
        } else {
          out.push_back(look.picture(look.pickupPrefix + std::to_string(s.item), x, y + 4 + 15,
                                     look.itemName(s.item), 0, 0, 200, 30));
          y += 4 + 30;
        }
      }
      y += kGap;
    }
  }
  return out;
}

// Numbers as the old clocks write them.
std::string roman(int n) {
  static const std::pair<int, const char*> digits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  std::string out;
  for (auto [value, numeral] : digits)
    for (; n >= value; n -= value) out += numeral;
  return out;
}

// The red case's four cups, each a column of four marks filled from the bottom to the level its
// dial of the first lock takes.
std::vector<ChildDef> waterCups() {
  constexpr double kCell = 50, kPitch = 200, kBottom = 470;
  std::vector<ChildDef> out;
  for (int cup = 1; cup <= 4; ++cup) {
    const double x = 575 + (cup - 2.5) * kPitch;
    const int level = kCaseCode[static_cast<size_t>(cup - 1)];
    for (int mark = 1; mark <= 4; ++mark)
      out.push_back(boxAt("cup" + std::to_string(cup) + "_" + std::to_string(mark), x, kBottom - (mark - 0.5) * kCell, 80,
                          kCell, mark <= level ? colour::water : colour::dial, ""));
    out.push_back(boxAt("cup" + std::to_string(cup), x, kBottom + 30, 170, 40, colour::picture,
                        "filled to " + std::to_string(level)));
  }
  return out;
}

ViewDef mainView() {
  ViewDef v = look.mainView("Room 6 - the study", mainChildren(), {575, 22, 500, 30});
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
      look.zoom("zoom1", "the ceiling: a pattern of four marks",
                {boxAt("marks", 575, 300, 420, 120, colour::clue, "marks: " + spaced(kDrawerCode))},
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
      look.zoom("zoom13", "where the pipe leads: the water fills the red case's cups", waterCups()),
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
      look.zoom("zoom20", "inside the cabinet: a drawing of a box",
                {boxAt("drawing", 575, 330, 560, 200, colour::clue,
                       "a drawing of the box on the shelf,\nits four sides marked:\n" + spaced(kBoxCode, roman))}),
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

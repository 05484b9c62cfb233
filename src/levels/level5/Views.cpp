// Room 5's 40 views: what each holds, where it returns to, and what it restores when shown.

#include <map>
#include <tuple>

#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

// The restores, by what they open; each view runs those of the props it shows.
Action bottleOpen() { return when({is("opensymbol")}, {goTo("cupboard1.bottle", 2)}); }
Action aidboxOpen() { return when({is("openbondage")}, {goTo("aidbox", 2)}); }
Action waterRuns() { return when({is("openwheel")}, {goTo("wheels.water", 2)}); }
// The path begins with the child name cupboard1, which the main view, s9 and s21 share although
// each places a different class under it. Renaming the child in one view cuts that view off from
// this restore.
Action greenOpen() { return when({is("opennumber")}, {goTo("cupboard1.greenbott", 2)}); }
Action shampooOpen() { return when({is("openshamboo")}, {goTo("cupboard1.shampoo", 2)}); }
Action dustSwept() { return when({is("use5")}, {goTo("dust", 6)}); }
Actions machineOpen() {
  return {when({is("openarrow")}, {goTo("machine.openheel", 2), goTo("machine.arrowsb", 2)})};
}
Action mirrorAside() { return when({is("use6")}, {goTo("mirror", 4)}); }
Action numbersOpen() { return when({is("openpuzzle")}, {goTo("cupboard2.numbers", 2)}); }
Action windowOpen() { return when({is("use8")}, {goTo("window", 11)}); }
Action bucketUp() { return when({is("use7")}, {goTo("bukket", 8)}); }

// The main view in six columns of 182: each place's hotspot names it, with what the room shows
// of it just below or beside it. The dust lies under hotspots 1, 3, 8 and 9, which step aside
// while item 16 is in hand; its use target's caption shows above them.
constexpr double kTop = 46, kGap = 6, kColW = 182;
// Columns are 182 wide and start 190 apart, so 8 px lie between neighbours: column 0 spans 5 to
// 187, column 5 spans 955 to 1137.
double columnLeft(int col) { return 5 + 190.0 * col; }

// A place where an item lies: a narrow hotspot, the item's picture at its right.
void smallPlace(std::vector<ChildDef>& out, int col, double y, int hotspot, const std::string& caption, int item) {
  // y is the top edge while boxAt takes centres, hence the + 40 for an 80-high hotspot. The
  // hotspot spans left to left + 94 and the 84-wide picture left + 98 to left + 182, which fills
  // the column.
  const double left = columnLeft(col);
  out.push_back(boxAt("hit" + std::to_string(hotspot), left + 47, y + 40, 94, 80, colour::hotspot, caption));
  out.push_back(look.picture("object" + std::to_string(item), left + kColW - 42, y + 40, look.itemName(item), 0, 0, 84, 56));
}

ChildDef spotAt(int hotspot, double x, double y, double w, const std::string& caption) {
  return boxAt("hit" + std::to_string(hotspot), x, y + 40, w, 80, colour::hotspot, caption);
}

std::vector<ChildDef> mainChildren() {
  std::vector<ChildDef> out;
  // Columns 1 and 2: the dust with its four hotspots, the pictures of their items, then the
  // mirror, the far wall and the bucket.
  const double dustX = columnLeft(0) + 186, dustY = kTop + 80 + 4 + 15;
  out.push_back(spotAt(15, dustX, kTop, 372, "the dusty floor"));
  out.push_back(place("dust", "Symbol26copy3_244", dustX, dustY));
  const double row1 = dustY + 15 + 4 + 80;  // top of the hotspots over the dust's target
  for (auto [n, col, row, caption] : {std::tuple{1, 0, 0, "the easel"}, std::tuple{3, 1, 0, "the bench"},
                                      std::tuple{8, 0, 1, "the ink shelf"}, std::tuple{9, 1, 1, "the sink"}})
    out.push_back(spotAt(n, dustX + (col == 0 ? -92 : 92), row1 + 78 * row, 184, caption));
  const double pictures = row1 + 160 + 6 + 28;
  // Items, not hotspots, from left to right: 1 and 7 belong to the easel and the ink shelf in the
  // left half of the grid, 3 and 8 to the bench and the sink in the right half. Centres at 51,
  // 144, 237 and 330 put each pair under its own two hotspots.
  const int seen[] = {1, 7, 3, 8};
  for (int k = 0; k < 4; ++k)
    out.push_back(look.picture("object" + std::to_string(seen[k]), columnLeft(0) + 46 + 93 * k, pictures,
                               look.itemName(seen[k]), 0, 0, 90, 56));
  const double lower = pictures + 28 + kGap;
  out.push_back(spotAt(5, columnLeft(0) + 91, lower, kColW, "the mirror"));
  out.push_back(place("mirror", "cvbdfggrt_53", columnLeft(0) + 91, lower + 80 + 4 + 34));
  out.push_back(spotAt(17, columnLeft(1) + 91, lower, kColW, "the far wall"));
  out.push_back(spotAt(18, columnLeft(1) + 91, lower + 80 + kGap, kColW, "the bucket"));
  // Column 3: places where an item lies.
  double y = kTop;
  // Hotspot and item numbers part after the basket: hotspot 10 shows item 9, 11 shows 10 and 12
  // shows 11. The pairs must agree with zoomarr and the pickup views: hotspot 10 opens s13, where
  // item 9 is taken.
  for (auto [n, caption, item] : {std::tuple{2, "the shelf", 2}, std::tuple{4, "the stool", 4},
                                  std::tuple{6, "the basket", 6}, std::tuple{10, "the lamp", 9},
                                  std::tuple{11, "the rug", 10}, std::tuple{12, "the drawer", 11}}) {
    smallPlace(out, 2, y, n, caption, item);
    y += 80 + kGap;
  }
  // Column 4: the aid box, the wheels, the window, each under its hotspot.
  const double x4 = columnLeft(3) + 91;
  y = kTop;
  // h is the prop's full height, which sets both its centre and the start of the next block. The
  // aid box starts at 46 and is centred at 46 + 84 + 83 = 213; the wheels then start at 302 and
  // the window at 456.
  for (auto [n, caption, name, className, h] :
       {std::tuple{13, "the aid box", "aidbox", "cvvdfggdge_63", 166.0}, std::tuple{14, "the wheels", "wheels", "wheelsRoom", 64.0},
        std::tuple{20, "the window", "window", "Symbol5copy8_57", 118.0}}) {
    out.push_back(spotAt(n, x4, y, kColW, caption));
    out.push_back(place(name, className, x4, y + 80 + 4 + h / 2));
    y += 80 + 4 + h + kGap;
  }
  // Columns 5 and 6: the cupboard under its two hotspots, then the machine and the small cupboard.
  const double cupboardX = columnLeft(4) + 186;
  // One cupboard serves two hotspots, 7 for s9 and 21 for s21. Together they span 764 to 1139,
  // above the cupboard centred at 951.
  out.push_back(spotAt(7, cupboardX - 63, kTop, 248, "the cupboard"));
  out.push_back(spotAt(21, cupboardX + 126, kTop, 124, "the green bottle"));
  out.push_back(place("cupboard1", "cupboardRoom", cupboardX, kTop + 80 + 4 + 79));
  y = kTop + 80 + 4 + 158 + kGap;
  out.push_back(spotAt(16, columnLeft(4) + 91, y, kColW, "the machine"));
  out.push_back(place("machine", "machineRoom", columnLeft(4) + 91, y + 80 + 4 + 96));
  out.push_back(spotAt(19, columnLeft(5) + 91, y, kColW, "the small cupboard"));
  out.push_back(place("cupboard2", "cupboard2Room", columnLeft(5) + 91, y + 80 + 4 + 79));
  return out;
}

ViewDef mainView() {
  ViewDef v = look.mainView("Room 5 - the workshop", mainChildren(), {575, 22, 500, 30});
  // The ten items pictured in mainChildren, four under the dust and six in column 3. A picture
  // added there needs its number here, or it would stay in view after the item is taken.
  const int pictures[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
  for (int item : pictures) v.steps.push_back(hideTaken(item));
  v.steps.push_back(when({selected(16)}, {hide("hit1"), hide("hit3"), hide("hit8"), hide("hit9")}));
  for (Action a : {bottleOpen(), aidboxOpen(), waterRuns(), greenOpen(), shampooOpen(), dustSwept()})
    v.steps.push_back(a);
  for (Action a : machineOpen()) v.steps.push_back(a);
  for (Action a : {mirrorAside(), numbersOpen(), windowOpen()}) v.steps.push_back(a);
  return v;
}

// The item goes in front of the extra children, and pickup(item) is the one step. The way back is
// not a parameter, so s31, which names s30 as its return, calls look.zoom itself.
ViewDef pickupView(std::string label, std::string caption, int item, std::vector<ChildDef> more = {}) {
  more.insert(more.begin(), look.itemChild(item, 575, 360));
  return look.zoom(std::move(label), std::move(caption), std::move(more), {pickup(item)});
}

std::vector<ViewDef> zoomViews() {
  const ChildDef item6Seen = look.itemPicture(6, 575, 620);
  std::map<std::string, ViewDef> by = {};
  // Keyed by label, so views can be added in any order; a label added twice would keep the later
  // view. std::move is just a cast, so v.label is still intact when it is read as the key.
  auto add = [&](ViewDef v) { by[v.label] = std::move(v); };
  add(pickupView("s1", "the easel", 1));
  add(pickupView("s2", "the shelf", 2, {place("loose", "Symbol27copy3_89", 850, 360)}));
  add(pickupView("s3", "the bench", 3));
  add(pickupView("s4", "the stool", 4));
  // Copies of the mirror and the dust, which take nothing: the titles say where they are worked.
  add(look.zoom("s5", "the mirror from afar - reach it at the far wall", {place("mirror", "cvbdfggrt_53", 575, 360)},
                {mirrorAside()}));
  add(pickupView("s6", "the basket", 6));
  add(look.zoom("s8", "the bottle lock: each brush's cream, the first found first",
                {place("puz", "puzzle51", 575, 360)}));
  // bottleOpen and shampooOpen are not among the steps here: they stand in the hita1 and hita5
  // rows of room.shortcuts. The other views with a lock shortcut are built the same way.
  add(look.zoom("s9", "the cupboard",
           {place("cupboard1", "cupboardBottles", 575, 400), look.shortcutSpot("hita1", 435, 170, "the bottle lock"),
            look.shortcutSpot("hita5", 715, 170, "the soap lock")},
           {shortcut("hita1"), shortcut("hita5")}));
  add(pickupView("s10", "the ink shelf", 7));
  add(pickupView("s11", "the sink", 8));
  add(pickupView("s13", "the lamp", 9));
  add(pickupView("s14", "the rug", 10));
  add(pickupView("s15", "the drawer", 11));
  add(look.zoom("s16", "the aid box",
           {place("aidbox", "Symbol17copy2_232", 575, 400), look.shortcutSpot("hita2", 575, 170, "the aid box lock")},
           {shortcut("hita2")}));
  add(look.zoom("s17", "the aid box lock: star, moon, sun, the first found first",
                {place("puzz", "puzzle52", 575, 360)}));
  add(look.zoom("s19", "the wheels",
           {place("wheels", "wheelsView", 575, 400), look.shortcutSpot("hita3", 575, 170, "turn the wheels")},
           {shortcut("hita3")}));
  add(look.zoom("s20", "the wheels, close up", {place("wheels", "wheelsLock", 575, 360)}));
  add(look.zoom("s21", "the green bottle",
           {place("cupboard1", "cupboardGreen", 575, 400), look.shortcutSpot("hita4", 575, 170, "the number lock")},
           {shortcut("hita4")}));
  add(look.zoom("s22", "the number lock", {place("pux", "puzzle53", 575, 360)}));
  add(look.zoom("s25", "the soap lock: each soap, the first tapped first", {place("", "puzzle54", 575, 360)}));
  add(look.zoom("s26", "the dusty floor - sweep it in the workshop", {place("dust", "dsfsdfeswrf2_86", 575, 380)},
                {dustSwept()}));
  add(look.zoom("s28", "the arrow lock", {place("", "puzzle55", 575, 360)}));
  {
    // Item 11 is pictured here but taken in s15, where hitm leads, so its picture needs hideTaken.
    Actions steps = {hideTaken(11), shortcut("hita6"), shortcut("hitm")};
    add(look.zoom("s29", "the machine",
             {place("machine", "machineClass", 575, 420), look.itemPicture(11, 900, 420),
              look.shortcutSpot("hita6", 435, 170, "the arrow lock"), look.shortcutSpot("hitm", 715, 170, "the drawer")},
             steps));
  }
  // No hita7 spot stands here, so numbersOpen is a step of its own; for s34 it sits in the hita7
  // row.
  add(look.zoom("s30", "the far wall",
           {place("mirror", "Symbol13copy4_222", 400, 380), place("cupboard2", "cupboard2Class", 800, 380), item6Seen},
           {mirrorAside(), numbersOpen(), hideTaken(6)}));
  // The last argument makes s30 the view to return to, since this shelf lies behind the far wall's
  // mirror.
  add(look.zoom("s31", "the shelf behind the mirror", {look.itemChild(19, 575, 360)}, {pickup(19)}, "s30"));
  add(look.zoom("s32", "the bucket", {place("bukket", "Symbol43copy3_255", 575, 380)}, {bucketUp()}));
  add(look.zoom("s33", "the note in the bucket",
           {boxAt("note", 575, 360, 420, 200, colour::clue, "the note: 6 - 2 - 3")}, {}, "s32"));
  add(look.zoom("s34", "the small cupboard",
           {place("cupboard2", "cupboard2Class", 575, 400), look.shortcutSpot("hita7", 575, 170, "the drawer lock"),
            item6Seen},
           {hideTaken(6), shortcut("hita7")}));
  add(look.zoom("s36", "the window", {place("window", "Symbol5copy8_57", 575, 380)}, {windowOpen()}));
  add(look.zoom("s37", "outside - you escaped!", {boxAt("free", 575, 360, 520, 160, colour::open, "free at last")},
           {hideBackButton(), exitLevel()}));
  add(look.zoom("s39", "the drawer lock", {place("", "puzzle56", 575, 360)}));

  std::vector<ViewDef> out;
  for (int k = 1; k <= 39; ++k) {
    // Labels run from s1 to s39 without a gap, so once mainView stands in front, room.views[k] is
    // view sk. Numbers with no view above, such as 7 and 12, get a bare corner to hold their
    // place; a view labelled outside this range would be dropped.
    const std::string label = "s" + std::to_string(k);
    auto it = by.find(label);
    out.push_back(it != by.end() ? it->second : look.zoom(label, "a bare corner"));
  }
  return out;
}

}  // namespace

void addViews(RoomDef& room) {
  // Entry n is the view for hotspot hit n, so the order matters: entry 7 is s9, the cupboard, and
  // entry 21 is s21, the green bottle. Entry 0 is empty because hotspots count from 1.
  room.zoomarr = {"",    "s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s9",  "s10", "s11", "s13",
                  "s14", "s15", "s16", "s19", "s26", "s29", "s30", "s32", "s34", "s36", "s21"};

  // Each row holds the shortcut's child name, the view it leads to, the flag of the lock there and
  // the restores that go with it. hitm leads to a drawer, not a lock, so it has no flag and no
  // restores.
  room.shortcuts = {
      {"hita1", "s8", "opensymbol", {bottleOpen()}},
      {"hita5", "s25", "openshamboo", {shampooOpen()}},
      {"hita2", "s17", "openbondage", {aidboxOpen()}},
      {"hita3", "s20", "openwheel", {waterRuns()}},
      {"hita4", "s22", "opennumber", {greenOpen()}},
      {"hita6", "s28", "openarrow", machineOpen()},
      {"hitm", "s15", "", {}},
      {"hita7", "s39", "openpuzzle", {numbersOpen()}},
  };

  room.views = {mainView()};
  for (ViewDef& v : zoomViews()) room.views.push_back(std::move(v));
}

}  // namespace levels::level5

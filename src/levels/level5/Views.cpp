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

ViewDef mainView() {
  ViewDef v = look.mainView("Room 5 - the workshop", {});
  // The dust lies under hotspots 1, 3, 8 and 9, which step aside while item 16 is in hand.
  v.children.push_back(place("dust", "Symbol26copy3_244", 200, 560));
  const std::vector<std::pair<int, std::string>> grid = {
      {2, "the shelf"},      {4, "the stool"},       {5, "the mirror"},      {6, "the basket"},
      {7, "the cupboard"},   {10, "the lamp"},       {11, "the rug"},        {12, "the drawer"},
      {13, "the aid box"},   {14, "the wheels"},     {15, "the dusty floor"}, {16, "the machine"},
      {17, "the far wall"},  {18, "the bucket"},     {19, "the small cupboard"}, {20, "the window"},
      {21, "the green bottle"}};
  for (size_t k = 0; k < grid.size(); ++k)
    v.children.push_back(look.hotspotChild(grid[k].first, 85 + 160 * (k % 3), 70 + 52 * (k / 3), grid[k].second));
  // They overlap over the dust's centre, where its use target lies.
  for (auto [n, x, y, caption] : {std::tuple{1, 120, 540, "the easel"}, std::tuple{3, 280, 540, "the bench"},
                                  std::tuple{8, 120, 580, "the ink shelf"}, std::tuple{9, 280, 580, "the sink"}})
    v.children.push_back(boxAt("hit" + std::to_string(n), x, y, 170, 44, colour::hotspot, caption));
  const int pictures[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
  for (int k = 0; k < 10; ++k) v.children.push_back(look.itemPicture(pictures[k], 440 + 120 * (k % 5), 630 + 46 * (k / 5)));
  for (ChildDef c : {place("cupboard1", "cupboardRoom", 855, 115), place("aidbox", "cvvdfggdge_63", 560, 305),
                     place("wheels", "wheelsRoom", 730, 305), place("mirror", "cvbdfggrt_53", 910, 305),
                     place("window", "Symbol5copy8_57", 1075, 320), place("machine", "machineClass", 640, 505),
                     place("cupboard2", "cupboard2Class", 900, 505)})
    v.children.push_back(c);
  for (int item : pictures) v.steps.push_back(hideTaken(item));
  v.steps.push_back(when({selected(16)}, {hide("hit1"), hide("hit3"), hide("hit8"), hide("hit9")}));
  for (Action a : {bottleOpen(), aidboxOpen(), waterRuns(), greenOpen(), shampooOpen(), dustSwept()})
    v.steps.push_back(a);
  for (Action a : machineOpen()) v.steps.push_back(a);
  for (Action a : {mirrorAside(), numbersOpen(), windowOpen()}) v.steps.push_back(a);
  return v;
}

ViewDef pickupView(std::string label, std::string caption, int item, std::vector<ChildDef> more = {}) {
  more.insert(more.begin(), look.itemChild(item, 575, 360));
  return look.zoom(std::move(label), std::move(caption), std::move(more), {pickup(item)});
}

std::vector<ViewDef> zoomViews() {
  const ChildDef item6Seen = look.itemPicture(6, 575, 620);
  std::map<std::string, ViewDef> by = {};
  auto add = [&](ViewDef v) { by[v.label] = std::move(v); };
  add(pickupView("s1", "the easel", 1));
  add(pickupView("s2", "the shelf", 2, {place("loose", "Symbol27copy3_89", 850, 360)}));
  add(pickupView("s3", "the bench", 3));
  add(pickupView("s4", "the stool", 4));
  add(look.zoom("s5", "the mirror from afar", {place("mirror", "cvbdfggrt_53", 575, 360)}, {mirrorAside()}));
  add(pickupView("s6", "the basket", 6));
  add(look.zoom("s8", "the bottle lock", {place("puz", "puzzle51", 575, 360)}));
  add(look.zoom("s9", "the cupboard",
           {place("cupboard1", "cupboardBottles", 575, 400), look.shortcutSpot("hita1", 435, 170, "the bottle lock"),
            look.shortcutSpot("hita5", 715, 170, "the shampoo lock")},
           {shortcut("hita1"), shortcut("hita5")}));
  add(pickupView("s10", "the ink shelf", 7));
  add(pickupView("s11", "the sink", 8));
  add(pickupView("s13", "the lamp", 9));
  add(pickupView("s14", "the rug", 10));
  add(pickupView("s15", "the drawer", 11));
  add(look.zoom("s16", "the aid box",
           {place("aidbox", "Symbol17copy2_232", 575, 400), look.shortcutSpot("hita2", 575, 170, "the aid box lock")},
           {shortcut("hita2")}));
  add(look.zoom("s17", "the aid box lock", {place("puzz", "puzzle52", 575, 360)}));
  add(look.zoom("s19", "the wheels",
           {place("wheels", "wheelsView", 575, 400), look.shortcutSpot("hita3", 575, 170, "turn the wheels")},
           {shortcut("hita3")}));
  add(look.zoom("s20", "the wheels, close up", {place("wheels", "wheelsLock", 575, 360)}));
  add(look.zoom("s21", "the green bottle",
           {place("cupboard1", "cupboardGreen", 575, 400), look.shortcutSpot("hita4", 575, 170, "the number lock")},
           {shortcut("hita4")}));
  add(look.zoom("s22", "the number lock", {place("pux", "puzzle53", 575, 360)}));
  add(look.zoom("s25", "the shampoo lock", {place("", "puzzle54", 575, 360)}));
  add(look.zoom("s26", "the dusty floor", {place("dust", "dsfsdfeswrf2_86", 575, 380)}, {dustSwept()}));
  add(look.zoom("s28", "the arrow lock", {place("", "puzzle55", 575, 360)}));
  {
    Actions steps = {hideTaken(11), shortcut("hita6"), shortcut("hitm")};
    add(look.zoom("s29", "the machine",
             {place("machine", "machineClass", 575, 420), look.itemPicture(11, 900, 420),
              look.shortcutSpot("hita6", 435, 170, "the arrow lock"), look.shortcutSpot("hitm", 715, 170, "the drawer")},
             steps));
  }
  add(look.zoom("s30", "the far wall",
           {place("mirror", "Symbol13copy4_222", 400, 380), place("cupboard2", "cupboard2Class", 800, 380), item6Seen},
           {mirrorAside(), numbersOpen(), hideTaken(6)}));
  add(look.zoom("s31", "the shelf behind the mirror", {look.itemChild(19, 575, 360)}, {pickup(19)}, "s30"));
  add(look.zoom("s32", "the bucket", {place("bukket", "Symbol43copy3_255", 575, 380)}, {bucketUp()}));
  add(look.zoom("s33", "the note in the bucket",
           {boxAt("note", 575, 360, 420, 200, colour::clue, "the note: 6 - 2 - 3")}, {}, "s32"));
  add(look.zoom("s34", "the small cupboard",
           {place("cupboard2", "cupboard2Class", 575, 400), look.shortcutSpot("hita7", 575, 170, "the drawer lock"),
            item6Seen},
           {hideTaken(6), shortcut("hita7")}));
  add(look.zoom("s36", "the window", {place("window", "Symbol5copy8_57", 575, 380)}, {windowOpen()}));
  add(look.zoom("s37", "outside - you escaped!", {boxAt("free", 575, 360, 520, 160, colour::item, "free at last")},
           {hideBackButton(), exitLevel()}));
  add(look.zoom("s39", "the drawer lock", {place("", "puzzle56", 575, 360)}));

  std::vector<ViewDef> out;
  for (int k = 1; k <= 39; ++k) {
    const std::string label = "s" + std::to_string(k);
    auto it = by.find(label);
    out.push_back(it != by.end() ? it->second : look.zoom(label, "a bare corner"));
  }
  return out;
}

}  // namespace

void addViews(RoomDef& room) {
  room.zoomarr = {"",    "s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s9",  "s10", "s11", "s13",
                  "s14", "s15", "s16", "s19", "s26", "s29", "s30", "s32", "s34", "s36", "s21"};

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

// Room 4's 23 views: what each holds, where it returns to, and what it restores when shown.

#include <map>

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

// The restores, each step in order so that the last whose flag holds decides the frame.
Action flushOpen() { return when({is("ph1")}, {goTo("flush", 2)}); }
// The dotted path works in the main view, s6 and s22 alike, because cupboardRoom and cupboardView
// give their children the same names.
Action dryerOpen() { return when({is("ph3")}, {goTo("cupboard.dryer", 2)}); }
Action drawerOpen() { return when({is("opentowel")}, {goTo("cupboard.drawpuz", 2)}); }
Action trimmerOpen() { return when({is("opensymbol")}, {goTo("cupboard1.trimmer", 2)}); }
// use2 is set when the brush is used, not when the sweep ends; frame 7 is the swept floor in both
// dust classes.
Action dustSwept() { return when({is("use2")}, {goTo("dust", 7)}); }

// Follows the nuts in the order they come off. With use6, ph14 and ph15 set, the sink goes to 3,
// 4, then 5, where three nuts are left. The last step goes to 9 because the last nut's tap skips
// frame 8 too.
Actions sinkRestore() {
  Actions out;
  const std::initializer_list<std::pair<const char*, int>> steps = {{"use6", 3}, {"ph14", 4}, {"ph15", 5},
                                                                    {"ph16", 6}, {"ph17", 7}, {"ph18", 9}};
  for (auto [flag, frame] : steps) out.push_back(when({is(flag)}, {goTo("sink", frame)}));
  return out;
}
Actions tubRestore() {
  return {when({is("use7")}, {goTo("pathtub", 2)}), when({is("ph12")}, {goTo("pathtub", 3)}),
          when({is("ph13")}, {goTo("pathtub", 4)})};
}
// Box n owns flags tool(2n-1), opened with the item, and tool(2n), found empty: for box 2, tool3
// leads to frame 3 and tool4 to frame 5. A box whose opening was cut short has set neither, so it
// gets no step.
Actions boxRestore() {
  Actions out;
  for (int box = 1; box <= 3; ++box) {
    const std::string path = "boxes.box" + std::to_string(box);
    out.push_back(when({is("tool" + std::to_string(2 * box - 1))}, {goTo(path, 3)}));
    out.push_back(when({is("tool" + std::to_string(2 * box))}, {goTo(path, 5)}));
  }
  return out;
}

// A prop seen close up: the same class as in the wider views, drawn larger.
ChildDef closeUp(std::string name, std::string className, double x, double y) {
  ChildDef c = place(std::move(name), std::move(className), x, y);
  c.scale = 1.5;
  return c;
}

// A zoom view whose title says what the player looks at.
ViewDef zoomView(std::string label, std::string caption, std::vector<ChildDef> children = {}, Actions steps = {}) {
  // The caption is copied here, not moved, because the next line still needs it. That line takes
  // the title to be the view's first child, ahead of the ones passed in.
  ViewDef v = look.zoom(std::move(label), caption, std::move(children), std::move(steps));
  v.children.front().art.caption = std::move(caption);
  return v;
}

ViewDef mainView() {
  ViewDef v = bareMainView(colour::wall);
  v.children = {boxAt("title", 200, 22, 380, 36, colour::wall, "The bathroom")};
  const char* places[] = {"the toilet",   "the shelf",          "the boxes",     "the dusty corner",
                          "the cupboard", "the small cupboard", "the door",      "the chair",
                          "the basket",   "the bath",           "the washbasin", "the far wall"};
  // Two rows of six, 190 apart: n = 8 gives x = 100 + 190 * 1 = 290 in the lower row, with the
  // caption places[7], the chair.
  for (int n = 1; n <= 12; ++n)
    v.children.push_back(look.hotspotChild(n, 100 + 190 * ((n - 1) % 6), n <= 6 ? 85 : 170, places[n - 1]));
  // Two rows of places between the hotspots and the banner, clear of both.
  for (ChildDef c :
       {place("flush", "cdsfsf_263", 95, 337), place("cupboard", "cupboardRoom", 380, 337),
        place("cupboard1", "cupboard1Room", 675, 337), place("sink", "Symbol10copy2_413", 875, 337),
        place("pathtub", "Symbol11copy3_424", 1060, 337), place("dust", "dfgdegt546_426", 95, 583),
        place("boxes", "boxesView", 465, 583), look.picture("object1", 820, 530, "teddy bear on the chair"),
        look.picture("object6", 820, 640, "toolbox in the basket"), place("soap", "vdfgdfgd_425", 1010, 530),
        place("towel", "fghrh6u_289", 1010, 640)})
    v.children.push_back(c);
  // The teddy and toolbox pictures are plain children, so the view itself hides them once taken;
  // the soap and towel copies do that in their own first frame. Order matters only between steps
  // for the same prop.
  v.steps = concat({{hideTaken(1), hideTaken(6), flushOpen(), dryerOpen(), drawerOpen(), trimmerOpen(), dustSwept()},
                    sinkRestore(),
                    tubRestore(),
                    boxRestore()});
  return v;
}

}  // namespace

void addViews(RoomDef& room) {
  // Indexed by hotspot number, so slot 0 stays empty and the order must match the captions in
  // mainView: hotspot 8, the chair, goes with s14.
  room.zoomarr = {"", "s1", "s2", "s4", "s5", "s6", "s9", "s10", "s14", "s17", "s21", "s18", "s22"};
  // The opened compartment's restore travels with its shortcut, so s6 and s9 list just the
  // shortcut step and not drawerOpen or trimmerOpen.
  room.shortcuts = {
      {"hita1", "s8", "opensymbol", {trimmerOpen()}},
      {"hita2", "s12", "opentowel", {drawerOpen()}},
  };

  std::map<std::string, ViewDef> by;
  // Keyed by label, so the calls below may come in any order; a repeated label would silently
  // replace the earlier view.
  auto add = [&](ViewDef v) { by[v.label] = std::move(v); };
  add(zoomView("s1", "The toilet", {place("flush", "Symbol2copy5_386", 575, 380)}, {flushOpen()}));
  add(zoomView("s2", "The shelf",
               {place("soap", "Symbol5copy5_268", 400, 380), place("towel", "Symbol7copy4_402", 750, 380)}));
  add(zoomView("s4", "The boxes", {closeUp("boxes", "boxesView", 575, 400)}, boxRestore()));
  // The number is written after the jump, as its field shows from frame 7 on. This dust class has
  // no writing step of its own, unlike the copy in the wider views.
  add(zoomView("s5", "The dusty corner", {place("dust", "Symbol6copy4_392", 575, 380)},
               {when({is("use2")}, {goTo("dust", 7), writeNumber("dust.txt_mc1", "cn1")})}));
  add(zoomView(
      "s6", "The cupboard",
      {closeUp("cupboard", "cupboardView", 575, 440), look.shortcutSpot("hita2", 575, 150, "the drawer's lock")},
      {dryerOpen(), shortcut("hita2")}));
  add(zoomView("s8", "The symbol lock: each clue, the first found first", {place("puzz", "puzzle41", 575, 380)}));
  add(zoomView(
      "s9", "The small cupboard",
      {closeUp("cupboard1", "cupboard1View", 575, 440), look.shortcutSpot("hita1", 575, 150, "the symbol lock")},
      {shortcut("hita1")}));
  // No restore is needed: the door's own first frame reads openweel to choose the latch it shows.
  add(zoomView("s10", "The door", {place("door", "Symbol8copy5_291", 575, 380)}));
  add(zoomView("s12", "The drawer's lock", {place("puss", "puzzle42", 575, 380)}));
  // The item is a direct child here, with no prop script around it, so the view's steps make it
  // takeable.
  add(zoomView("s14", "The chair", {look.itemCalled(1, 575, 380, "teddy bear")}, {pickup(1)}));
  add(zoomView("s17", "The basket", {look.itemCalled(6, 575, 380, "toolbox")}, {pickup(6)}));
  add(zoomView("s18", "The washbasin", {closeUp("sink", "Symbol10copy2_413", 575, 380)}, sinkRestore()));
  add(zoomView("s19", "Under the washbasin", {place("wheel", "Symbol19copy2_420", 575, 380)}));
  add(zoomView("s21", "The bath", {closeUp("pathtub", "Symbol11copy3_424", 575, 380)}, tubRestore()));
  // Restores only what stands here, so there is no step for the toilet or the small cupboard. Box
  // 1 is the copy class, but its frames are numbered like the real box's, so boxRestore fits both.
  add(zoomView(
      "s22", "The far wall",
      {place("sink", "Symbol10copy2_413", 200, 250), place("pathtub", "Symbol11copy3_424", 470, 250),
       place("cupboard", "cupboardRoom", 860, 265), place("dust", "dfgdegt546_426", 280, 560),
       place("boxes", "boxesFar", 680, 560), look.picture("object6", 1040, 560, "toolbox in the basket")},
      concat({sinkRestore(), tubRestore(), {dryerOpen(), drawerOpen(), hideTaken(6), dustSwept()}, boxRestore()})));

  room.views = {mainView()};
  // Looks labels up by number because the map sorts them as text, with s10 before s2. Numbers with
  // no entry, such as s3 and s7, become bare walls, so the list runs from s1 to s22 without gaps.
  for (int k = 1; k <= 22; ++k) {
    const std::string label = "s" + std::to_string(k);
    auto it = by.find(label);
    room.views.push_back(it != by.end() ? it->second : zoomView(label, "A bare wall"));
  }
}

}  // namespace levels::level4

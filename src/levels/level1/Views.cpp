// Room 1's 22 views: the two main views "bg1" and "bg2" and the zoom views "zs1" to "zs20", what
// each holds, where its back button leads and what its script restores from the flags when shown.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

// Every zoom view first sets the persistent buttons for a zoom.
ViewDef zoom(std::string label, std::string returnLabel, std::string caption, std::vector<ChildDef> children,
             Actions steps = {}) {
  // The button call stands first in the list, so a view's own steps run after it and can still
  // change what it set up.
  return look.zoom(std::move(label), std::move(caption), std::move(children),
                   concat({{call("btnAppearanceFunc_zoom")}, steps}), std::move(returnLabel));
}

// A dark-phase view: its picture `dark` shows its lit frame once the lights are on.
Action litWhenLightsOn() { return when({is("lightsOn")}, {goTo("dark", 2)}); }

ChildDef clue(std::string caption) { return boxAt("clue", 575, 360, 520, 160, colour::picture, std::move(caption)); }

// The flags of the nine waste pieces, in piece order.
std::string wasteFlag(int k) { return k == 1 ? "dummyVar33" : "dummyVar" + std::to_string(23 + k); }

// The argument is a path prefix with its dot, "view1." or "dark.", which lets the main view and
// the zoom view share the loop. Piece 3 in the main view tests dummyVar26 and hides view1.waste3.
Actions hideTakenWaste(const std::string& at) {
  Actions out;
  for (int k = 1; k <= 9; ++k) out.push_back(when({is(wasteFlag(k))}, {hide(at + "waste" + std::to_string(k))}));
  return out;
}

Actions hideTakenTissues(const std::string& at) {
  return {when({is("dummyVar22")}, {hide(at + "tissueStand.tissue1")}),
          when({is("dummyVar23")}, {hide(at + "tissueStand.tissue2")})};
}

// Stacked pieces: the count rises before the store, so only the first piece takes a slot.
Actions wastePiece(int k) {
  // dummyVar46 marks that at least one piece was taken, which makes zs4 treat the rest as left
  // behind on its next showing. The piece's own flag keeps it hidden in later showings.
  const std::string piece = "dark.waste" + std::to_string(k);
  return {set("dummyVar46"), set(wasteFlag(k)), hide(piece), add("wasteCount"), store(2)};
}

// Pieces left on the floor once some were taken lie there as pieces, not to take.
Actions leftWaste() {
  Actions out;
  for (int k = 1; k <= 9; ++k) out.push_back(goTo("dark.waste" + std::to_string(k), 2));
  return out;
}

Actions tissuePiece(int k) {
  // The bin's rules read this count: two tissues taken give 2, each one used takes off 1, and item
  // 3 is spent when the count reaches 0.
  const std::string piece = "dark.tissueStand.tissue" + std::to_string(k);
  return {add("tissueCount"), set(k == 1 ? "dummyVar22" : "dummyVar23"), hide(piece), store(3)};
}

ViewDef mainView1() {
  ViewDef v;
  v.label = "bg1";
  v.main = true;
  v.nextLabel = "bg2";
  v.art = box(0, 0, kViewW, kViewH, colour::dark, "");
  v.children = {place("view1", "cbcxvnxcbvxv_832", 0, 0),
                look.spot("bg1_hit1", 170, 150, "look at the dustbin"),
                look.spot("bg1_hit2", 400, 150, "look at the floor"),
                look.spot("bg1_hit3", 630, 150, "look at the tissue stand")};
  Actions sampleFuncbg1 = {select(0)};
  const std::pair<int, const char*> zooms[] = {{1, "zs2"}, {2, "zs4"}, {3, "zs3"}};
  for (auto [n, label] : zooms) sampleFuncbg1.push_back(click("bg1_hit" + std::to_string(n), {view(label)}));
  // Three groups in a fixed order: persistent buttons, the view's own hotspots, then the state.
  // view1 goes to its lit frame first, as that frame's script places its children; the bin's goTo
  // steps follow, the later flag winning. The last step serves the dark room, since the lit frame
  // hides taken pieces itself. With two main views, both arrows can use nextMainView.
  v.steps = concat({
      {alpha("@prev_inv", 0.6), alpha("@next_inv", 0.6), call("btnAppearanceFunc_bg1"),
       click("@nextRoom", {nextMainView()}), click("@prevRoom", {nextMainView()}),
       click("@pause_btn", {call("pauseFunc")}), hide("@time_txt"), hide("@stopPanel"),
       click("@home_btn", {call("homeFunc")}), click("@walk_mc", {call("walk_fun")}), hide("@nameMc"),
       call("startClock")},
      sampleFuncbg1,
      {when({is("lightsOn")}, {goTo("view1", 2)}),
       when({is("d1"), isnt("lightsOn")}, {goTo("view1.dustBin", 2)}),
       when({is("d2")}, {goTo("view1.dustBin", 4)}),
       when({is("dummyVar1")}, {goTo("view1.dustBin", 7)}),
       when({isnt("lightsOn")}, concat({hideTakenTissues("view1."), hideTakenWaste("view1.")}))},
  });
  return v;
}

ViewDef mainView2() {
  ViewDef v;
  v.label = "bg2";
  v.nextLabel = "bg1";
  v.art = box(0, 0, kViewW, kViewH, colour::dark, "");
  v.children = {place("view2", "dsafdsadsacopy_1036", 0, 0),
                look.spot("bg2_hit1", 170, 150, "look at the corner")};
  // One goTo is enough to restore the lit side: frame 2 of view2 has a script that reads the flags
  // and sets its children.
  v.steps = {call("btnAppearanceFunc_bg2"), click("@nextRoom", {nextMainView()}),
             click("bg2_hit1", {view("zs1")}), when({is("lightsOn")}, {goTo("view2", 2)})};
  return v;
}

std::vector<ViewDef> darkViews() {
  Actions tissues;
  for (int k = 1; k <= 2; ++k)
    tissues.push_back(click("dark.tissueStand.tissue" + std::to_string(k), tissuePiece(k)));
  Actions wastes;
  for (int k = 1; k <= 9; ++k) wastes.push_back(click("dark.waste" + std::to_string(k), wastePiece(k)));
  // Each of the four pictures is named dark, which litWhenLightsOn relies on. In zs4 a visit with
  // temp2 and dummyVar46 unset arms all nine pieces. Take three and leave: the next visit runs
  // leftWaste, which puts all nine on frame 2, and hideTakenWaste then hides the three. In zs2 the
  // later flag wins, so with d1 and d2 set the bin ends on 4.
  return {
      zoom("zs1", "bg2", "the corner", {place("dark", "cxbcbzcv_1080", 575, 360)},
           {pickupAt("dark.thing1", 1), litWhenLightsOn(), when({is("temp1")}, {hide("dark.thing1")})}),
      zoom("zs2", "bg1", "the dustbin", {place("dark", "zs2Dark", 575, 360)},
           {useTargetAt("dark.dustBin"), litWhenLightsOn(),
            when({is("d1")}, {goTo("dark.dustBin", 2)}), when({is("d2")}, {goTo("dark.dustBin", 4)}),
            when({is("d3")}, {goTo("dark.dustBin", 5)}), when({is("dummyVar1")}, {goTo("dark.dustBin", 7)})}),
      zoom("zs3", "bg1", "the tissue stand", {place("dark", "Symbol119_1086", 575, 360)},
           concat({tissues, {litWhenLightsOn()}, hideTakenTissues("dark.")})),
      zoom("zs4", "bg1", "the floor", {place("dark", "Symbol14_1089", 575, 360)},
           concat({{when({isnt("temp2"), isnt("dummyVar46")}, wastes, leftWaste())}, hideTakenWaste("dark."),
                   {litWhenLightsOn()}})),
  };
}

ChildDef thing20() { return place("thing20", "thing20Pic", 1010, 150); }

}  // namespace

void addViews(RoomDef& room) {
  room.views = {mainView1(), mainView2()};
  for (auto& v : darkViews()) room.views.push_back(std::move(v));

  // The whole tub takes the item, as the rules for zs5 ask for the view and name no target. d6 is
  // read after d4, since a clean tub has both set and must end on frame 7.
  room.views.push_back(zoom("zs5", "bg2", "the bathtub", {place("bathTub", "_24224copy4_1097", 575, 380), thing20()},
                            {useTargetAt("bathTub"), when({is("d4")}, {goTo("bathTub", 2)}),
                             when({is("d6")}, {goTo("bathTub", 7)}), when({is("dummyVar9")}, {goTo("thing20", 2)})}));
  room.views.push_back(zoom("zs6", "bg2", "under the bathtub", {clue("scratched under the tub: 2 - 1 - 3")}));
  room.views.push_back(zoom("zs7", "bg1", "the soap dish",
                            {look.itemChild(5, 420, 330), look.picture("soapShad", 420, 400, "soap's shadow", 0, 0, 220, 40),
                             look.itemChild(6, 730, 330), look.picture("brushShad", 730, 400, "brush's shadow", 0, 0, 220, 40)},
                            {pickup(5), pickup(6), when({is("temp5")}, {hide("soapShad")}),
                             when({is("temp6")}, {hide("brushShad")})}));
  // d7 splits the steps in two: unset, the lock is wired to zs9; set, the lock is hidden and the
  // drawer opens, so a solved lock is not reached from here.
  room.views.push_back(zoom("zs8", "bg2", "the drawer",
                            {place("scissorDraw", "zxcxbzccopy4_1109", 575, 330),
                             look.tapChild("puzHit2", 575, 480, "the lock on the drawer")},
                            {when({isnt("d7")}, {click("puzHit2", {view("zs9")})}),
                             when({is("d7")}, {hide("puzHit2"), goTo("scissorDraw", 2)})}));
  room.views.push_back(zoom("zs9", "bg2", "the lock on the drawer", {}, {call("scissorLock")}));
  // Item 10 is spent here on the first showing with d9 set. dummyVar4 keeps it to one time;
  // without it consume would run on each later visit.
  room.views.push_back(zoom("zs10", "bg1", "the blade cupboard",
                            {place("bladeCupboard", "hcvxvc_841", 575, 330), look.picture("brush", 900, 480, "a brush")},
                            {when({is("d9")}, {goTo("bladeCupboard", 2)}),
                             when({is("d9"), isnt("dummyVar4")}, {set("dummyVar4"), consume(10)}),
                             when({is("temp6")}, {hide("brush")})}));
  room.views.push_back(zoom("zs11", "bg1", "the lock on the blade cupboard", {}, {call("bladeLock")}));
  room.views.push_back(zoom("zs12", "bg2", "the floor by the door", {look.itemChild(12, 575, 400)}, {pickup(12)}));
  // Being shown is enough to set dummyVar9, which brings the note to the hook in zs5 and view 2 as
  // well. Item 12 is spent here once, under dummyVar7, after d12 has opened the right door.
  room.views.push_back(zoom("zs13", "bg2", "the shampoo cupboard",
                            {place("shampooCupboard", "shampooCupboard", 575, 380), thing20()},
                            {set("dummyVar9"), goTo("thing20", 2),
                             when({is("d12")}, {goTo("shampooCupboard.rightDoor", 2)}),
                             when({is("d15")}, {goTo("shampooCupboard.leftDoor", 3)}),
                             when({is("d12"), isnt("dummyVar7")}, {set("dummyVar7"), consume(12)}),
                             useTargetAt("shampooCupboard")}));
  room.views.push_back(zoom("zs14", "bg2", "the lock on the cupboard's right door", {},
                            {when({isnt("d12")}, {call("bottleLock")})}));
  // d17 stays set after the mirror is wiped. Without the test for dummyVar8, the last step would
  // pull a finished mirror back from frame 4 to 2.
  room.views.push_back(zoom("zs15", "bg2", "the mirror", {place("mirror", "xbvvxvxvxv_1136", 575, 370)},
                            {useTargetAt("mirror"), when({is("dummyVar8")}, {goTo("mirror", 4)}),
                             when({is("d17"), isnt("dummyVar8")}, {goTo("mirror", 2)})}));
  room.views.push_back(zoom("zs16", "bg2", "the mirror, wiped", {clue("written in the steam: 3 - 3 - 3")}));
  // cloth1 rests on its merely seen frame 1, so it is first sent to 2. Its click only moves the
  // basket on; the basket's own frame script then sets dummyVar19 and wires the second cloth.
  room.views.push_back(zoom("zs17", "bg1", "the basket", {place("basket", "xbcbvx_845", 575, 370)},
                            {goTo("basket.cloth1", 2), click("basket.cloth1", {goTo("basket", 2)}), when({is("dummyVar19")}, {goTo("basket", 2)}),
                             when({is("dummyVar20")}, {goTo("basket", 3)})}));
  room.views.push_back(zoom("zs18", "bg1", "the first-aid box", {place("firstAidBox", "zcxzbcxc_852", 575, 370)},
                            {when({is("d13")}, {goTo("firstAidBox", 2)})}));
  room.views.push_back(zoom("zs19", "bg1", "the lock on the first-aid box", {}, {call("firstAidLock")}));

  std::vector<ChildDef> fan = {place("exhaustFan", "bvcvbccopy2_1142", kFanX, kFanY)};
  Actions fanSteps;
  // All four holes enter the list before the first screw. Each is hidden when the view is shown
  // and lies kScrewBelow further down than its screw.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    fan.push_back(look.picture("hole" + n, kFanX + kScrewAt[k - 1][0], kFanY + kScrewAt[k - 1][1] + kScrewBelow,
                               "hole " + n, 0, 0, 90, 30));
    fanSteps.push_back(hide("hole" + n));
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    fan.push_back(boxAt("screwHit" + n, kFanX + kScrewAt[k - 1][0], kFanY + kScrewAt[k - 1][1], 130, 80, colour::target,
                        "screw " + n + ": use item"));
    // The number k given to the slot is the target that the screw rules name. Screw 3 has slot 3
    // and flag dummyVar15, since 12 + 3 = 15; with that flag set its rule no longer holds, and the
    // next showing hides the screw.
    fanSteps.push_back(useTargetAt("screwHit" + n, k));
    fanSteps.push_back(when({is("dummyVar" + std::to_string(12 + k))}, {hide("screwHit" + n)}));
  }
  room.views.push_back(zoom("zs20", "bg2", "the exhaust fan", fan, fanSteps));
}

}  // namespace levels::level1

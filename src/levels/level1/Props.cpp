// The props of room 1's zoom views and examine panels: what each frame shows and does. The room
// wires their use targets itself (in the view scripts and panel openings); a prop only steps its
// frames, offers its pickups and view links and sets the flags its frames stand for.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"
#include "props/ClosedContainer.h"

namespace levels::level1 {

using props::closedContainer;

namespace {

// The four pictures of the dark views: dark on frame 1, lit on frame 2, by their fill as well.
PropDef darkPicture(std::string className, std::string kind, double w, double h, const std::string& place) {
  PropDef p = prop(std::move(className), std::move(kind), w, h, colour::dark, {place + " - dark", place + " - lit"});
  p.fills = {colour::dark, colour::lit};
  return p;
}

PropDef cigarettePicture() {
  PropDef p = darkPicture("cxbcbzcv_1080", "StateCopy", 520, 300, "the corner");
  p.children = {look.itemChild(1, 0, 40)};
  on(p, 2, {when({is("temp1")}, {hide("thing1")})});
  return p;
}

PropDef dustbinView() {
  PropDef p = darkPicture("zs2Dark", "", 560, 360, "the dustbin's corner");
  p.children = {place("dustBin", "cxbzcbzxvczccopy_1084", 0, 30)};
  return p;
}

// The dustbin takes the waste, the cigarette and two tissues; the last tissue turns the lights on.
// The whole bin takes items, as its caption says while it waits for one.
PropDef dustbin() {
  // Frames 1, 2, 4, 5 and 7 are resting states; 3 and 6 pass on by themselves. Item 2 leads to
  // frame 2, item 1 to 3 and then 4, the first tissue to 5, the last to 6 and then 7. Rules.cpp,
  // zs2 and the small picture in the main view all use these numbers.
  PropDef p = prop("cxbzcbzxvczccopy_1084", "UseTargetClip", 400, 200, colour::fixture,
                   {"dustbin - empty: use item", "dustbin - waste in: use item", "dustbin - cigarette going in",
                    "dustbin - cigarette in: use item", "dustbin - one tissue in: use item", "dustbin - last tissue in",
                    "dustbin - closed"});
  // The closed bin (frame 7) takes nothing more: no slot.
  p.children = {boxAt("tissueHit", 0, 55, 170, 80, colour::target, "tissue slot", 2, 6)};
  // dummyVar2 limits the arming to the first time this frame runs. On later showings zs2 arms the
  // whole bin itself before it sends it back here.
  on(p, 2, {when({isnt("dummyVar2")}, {set("dummyVar2"), useTargetAt("tissueHit")}), clearSlotGlows()});
  on(p, 3, {step(4, 400)});
  on(p, 4, {when({is("d2")}, {useTargetAt("tissueHit")}), clearSlotGlows()});
  // Both tissue rules read dummyVar21: unset, the first tissue brings the bin here; set, a count
  // of 1 lets the last tissue go to frame 6. If it were not set here, the last tissue would match
  // no rule.
  on(p, 5, {set("dummyVar21"), select(4)});
  on(p, 6, {step(7)});
  // dummyVar1 is tested when the delay ends, so entering the frame twice within it still changes
  // the room once. The guard matters later too: zs2 returns the bin to this frame whenever
  // dummyVar1 is set, and without the test each such visit would throw the player back to "bg1".
  on(p, 7, {clearSlotGlows(),
            later(300, {when({isnt("dummyVar1")},
                             // Left for "bg1" meanwhile: that view is not shown anew, so light its scene.
                             {set("dummyVar1"), set("lightsOn"), when({viewIs("bg1")}, {goTo("@view1", 2)}),
                              view("bg1")})})});
  return p;
}

// The lit frame needs no flag: the first tissue's rule asks for a count of at least 2, so both
// tissues have left the stand before the bin can close and light the room. While it is dark, zs3
// hides them by dummyVar22 and dummyVar23.
PropDef tissueStandView() {
  PropDef p = darkPicture("Symbol119_1086", "StateCopy", 520, 300, "the tissue stand");
  p.children = {place("tissueStand", "tissueStandZoom", 0, 30)};
  on(p, 2, {hide("tissueStand.tissue1"), hide("tissueStand.tissue2")});
  return p;
}

PropDef tissueStandZoom() {
  PropDef p = prop("tissueStandZoom", "", 400, 140, colour::fixture, {"tissue stand"});
  p.children = {boxAt("tissue1", -100, 25, 150, 80, colour::item, "tissue: take"),
                boxAt("tissue2", 100, 25, 150, 80, colour::item, "tissue: take")};
  return p;
}

// A waste piece: to take on frame 1; on frame 2 only lying there, once the floor has been left
// with pieces behind (they can no longer be taken).
PropDef wastePiece() {
  PropDef p = prop("wastePiece", "", 100, 80, colour::item, {"waste: take", "waste"});
  p.fills = {colour::item, colour::picture};
  return p;
}

PropDef floorView() {
  PropDef p = darkPicture("Symbol14_1089", "PickupHolder", 1000, 420, "the floor");
  // Pieces run from -440 to -440 + 110 * 8 = 440; each is 100 wide, which leaves gaps of 10.
  // Views.cpp builds the same names for its clicks.
  for (int k = 1; k <= 9; ++k) p.children.push_back(place("waste" + std::to_string(k), "wastePiece", -440 + 110 * (k - 1), -120));
  p.children.push_back(look.itemChild(4, 0, 40, 2, 2));
  p.children.push_back(look.picture("plungerShad", 0, 110, "the plunger's shadow", 2, 2, 260, 40));
  on(p, 2, {pickup(4), when({is("temp4")}, {hide("thing4"), hide("plungerShad")})});
  return p;
}

// The plunger clears it; the soapy brush's run scrubs it clean, hiding the back button meanwhile.
PropDef bathtub() {
  // Frame 2 comes from the plunger's rule, frame 3 from the brush's, which also insists that the
  // tub stands on frame 2. From 3 it runs by itself to 7. zs5 restores the resting frames 2 and 7
  // from d4 and d6.
  PropDef p = prop("_24224copy4_1097", "UseTargetClip", 520, 300, colour::fixture,
                   {"bathtub - clogged: use item", "bathtub - drained: use item", "bathtub - scrubbing 1", "bathtub - scrubbing 2",
                    "bathtub - scrubbing 3", "bathtub - scrubbing 4", "bathtub - clean"});
  p.fills = {colour::murky, colour::fixture, colour::moving, colour::moving, colour::moving, colour::moving,
             colour::open};
  p.children = {look.picture("b", -120, 0, "dirt", 0, 0), look.picture("duck", 120, 0, "a duck", 0, 0),
                look.tapChild("puzHit1", 0, 95, "look under the tub", 7, 7)};
  // Leaving in the middle of the run could miss frame 7, which sets d6, while dummyVar42 already
  // bars the rule from starting the run again. So each passing frame keeps the button hidden.
  for (int f = 3; f <= 6; ++f) on(p, f, {hide("@bck_btn"), step(f + 1)});
  // The run hid the back button, so it has to come back here. d6 lets zs5 and the tub's twin show
  // the clean state later.
  on(p, 7, {show("@bck_btn"), when({is("dummyVar42")}, {hide("b")}), set("d6"), click("puzHit1", {view("zs6")})});
  return p;
}

PropDef scissorDrawer() {
  PropDef p = prop("zxcxbzccopy4_1109", "PickupHolder", 420, 180, colour::fixture, {"drawer - locked", "drawer - open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.itemChild(8, 0, 30, 2, 2)};
  holds(p, 2, {8});
  return p;
}

// The same class stands in the lit main view and in zs10, so a change here shows in both. Each of
// them moves it to frame 2 on d9.
PropDef bladeCupboard() {
  PropDef p = prop("hcvxvc_841", "ClosedContainer", kCabinetW, kCabinetH, colour::fixture,
                   {"blade cupboard - locked", "blade cupboard - open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.tapChild("puzHit2", 0, kCabinetPartY, "the lock", 1, 1), look.itemChild(11, 0, kCabinetPartY, 2, 2)};
  // These entries repeat the children above: lock puzHit2, open frame 2, item 11. Change one side
  // and the other has to follow.
  return closedContainer(p, {"puzHit2", "zs11", 2, 11, {}, {}});
}

PropDef firstAidBox() {
  PropDef p = prop("zcxzbcxc_852", "ClosedContainer", kCabinetW, kCabinetH, colour::fixture,
                   {"first-aid box - locked", "first-aid box - open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.tapChild("puzHit4", 0, kCabinetPartY, "the lock", 1, 1), look.itemChild(16, 0, kCabinetPartY, 2, 2)};
  return closedContainer(p, {"puzHit4", "zs19", 2, 16, {}, {}});
}

// zs17 wires the step from frame 1 to 2 on cloth1; the basket wires the step to 3 on cloth2. Two
// children are named cloth2, but their frame ranges do not meet. dummyVar19 and dummyVar20 record
// frames 2 and 3 for zs17 and the lit main view to restore.
PropDef basket() {
  PropDef p = prop("xbcbvx_845", "ClickStepClip", kCabinetW, kCabinetH, colour::fixture,
                   {"basket - full of cloths", "basket - one cloth moved", "basket - both cloths moved"});
  p.fills = {colour::fixture, colour::moving, colour::open};
  // The second cloth can be moved once the first is off it.
  p.children = {place("cloth1", "basketCloth", -68, kCabinetPartY, 1, 1),
                boxAt("cloth2", 68, kCabinetPartY, 128, 80, colour::picture, "a cloth, under the first", 1, 1),
                boxAt("cloth2", 68, kCabinetPartY, 128, 80, colour::tappable, "move a cloth", 2, 2),
                look.itemChild(15, 0, kCabinetPartY, 3, 3)};
  on(p, 2, {set("dummyVar19"), click("cloth2", {go(3)})});
  on(p, 3, {set("dummyVar20"), pickup(15)});
  return p;
}

// The basket's top cloth: only seen (frame 1) where the basket stands in the lit bathroom, to move
// (frame 2) in the basket's own view, which wires it.
PropDef basketCloth() {
  PropDef p = prop("basketCloth", "", 128, 80, colour::picture, {"a cloth on top", "move a cloth"});
  p.fills = {colour::picture, colour::tappable};
  return p;
}

PropDef shampooCupboard() {
  PropDef p = prop("shampooCupboard", "", 640, 300, colour::fixture, {"shampoo cupboard"});
  p.children = {place("leftDoor", "bxcxzxc_1131", -160, 20), place("rightDoor", "uiopvhp_1125", 160, 20)};
  return p;
}

PropDef rightDoor() {
  PropDef p = prop("uiopvhp_1125", "ClosedContainer", 280, 200, colour::fixture,
                   {"right door - locked", "right door - open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.tapChild("puzHit3", 0, 40, "the lock", 1, 1), look.itemChild(14, 0, 40, 2, 2)};
  return closedContainer(p, {"puzHit3", "zs14", 2, 14, {}, {}});
}

PropDef leftDoor() {
  PropDef p = prop("bxcxzxc_1131", "UseTargetClip", 280, 200, colour::fixture,
                   {"left door - locked: use the key", "left door - the key turns", "left door - open"});
  p.fills = {colour::fixture, colour::moving, colour::open};
  p.children = {look.itemChild(18, 0, 40, 3, 3)};
  // Frame 2 is only the turn of the key. d15 is set before the door moves on, so a later visit to
  // zs13 goes straight to frame 3.
  on(p, 2, {later(300, {set("d15"), go(3)})});
  holds(p, 3, {18});
  return p;
}

PropDef mirror() {
  PropDef p = prop("xbvvxvxvxv_1136", "UseTargetClip", 440, 300, colour::fixture,
                   {"mirror - steamed over: use item", "mirror - shampoo on: use item", "mirror - the towel wipes",
                    "mirror - a clue shows"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  p.children = {look.picture("shampoo", -100, 0, "shampoo", 2, 4), look.picture("towel", 100, 0, "towel", 3, 4),
                look.tapChild("puzHit4", 0, 95, "read the clue", 4, 4)};
  // d17 is set at once, as the towel's rule waits for it. On the first entry dummyVar18 is unset,
  // so the shampoo stays in sight until the delay ends. On a later entry the last condition hides
  // it immediately.
  on(p, 2, {set("d17"), when({isnt("dummyVar18")}, {later(300, {hide("shampoo"), set("dummyVar18")})}),
            when({is("dummyVar18")}, {hide("shampoo")})});
  on(p, 3, {step(4)});
  on(p, 4, {when({isnt("dummyVar8")}, {set("dummyVar8")}), hide("towel"), click("puzHit4", {view("zs16")})});
  return p;
}

// Panel contents.
PropDef bidet() {
  PropDef p = prop("sdfasfaesf_920", "UseTargetClip", 360, 240, colour::fixture,
                   {"model bidet - tap to turn it", "model bidet - turned", "model bidet - the tweezers pull",
                    "model bidet - a cloth inside"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  p.children = {boxAt("bidet1", 0, -20, 170, 80, colour::target, "its drain: use item"), look.itemChild(10, 0, 70, 4, 4)};
  // temp10 is read when the delay ends: if the cloth inside was already collected, the bidet stays
  // on frame 3 and does not offer it again.
  on(p, 3, {later(300, {when({isnt("temp10")}, {go(4)})})});
  on(p, 4, {pickup(10)});
  return p;
}

PropDef footMat() {
  PropDef p = prop("asdadrewr_925", "UseTargetClip", 360, 240, colour::fixture,
                   {"foot mat - sewn shut: use item", "foot mat - cutting", "foot mat - cut open"});
  p.fills = {colour::fixture, colour::moving, colour::open};
  p.children = {place("openedMat", "openedMat", 0, 40, 3, 3)};
  on(p, 2, {step(3)});
  on(p, 3, {hide("openedMat.raz"), set("d11")});
  return p;
}

PropDef openedMat() {
  PropDef p = prop("openedMat", "", 260, 90, colour::picture, {"inside: the code 3 - 2 - 1"});
  p.children = {look.picture("raz", 0, 30, "razor blade", 0, 0, 110, 24)};
  return p;
}

PropDef razor() {
  PropDef p = prop("daaswqdwqae3_945", "PickupHolder", 320, 200, colour::fixture, {"razor - tap to open", "razor - open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.itemChild(13, 0, 50, 2, 2)};
  holds(p, 2, {13});
  return p;
}

PropDef bandAid() {
  PropDef p = prop("sdqdrfqer_930", "ClickStepClip", 320, 200, colour::fixture,
                   {"band-aid box - tap to open", "band-aid box - opening", "band-aid box - lid up",
                    "band-aid box - open"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  p.children = {look.itemChild(17, 0, 50, 4, 4)};
  on(p, 2, {later(300, {set("dummyVar17"), go(3)})});
  on(p, 3, {step(4)});
  holds(p, 4, {17});
  return p;
}

PropDef manicureKit() {
  PropDef p = look.holder("fwerfwer234_938", 320, 200, {"manicure kit - tap to open", "manicure kit - open"}, 19, 50, 2);
  p.fills = {colour::fixture, colour::open};
  return p;
}

PropDef clueCloth() {
  PropDef p = prop("clueCloth", "", 320, 200, colour::fixture, {"clue cloth - tap to unfold", "clue cloth - 3 - 1 - 2"});
  p.fills = {colour::fixture, colour::clue};
  return p;
}

// Panel 5 itself changes frames: the soap, the soap with the brush on it, the soapy brush.
PropDef soapPanel() {
  // Item 6's rule moves the panel to frame 2 and wires soapyBrush to soapyBrushFunc. That box has
  // the range 2 to 3, so there is nothing to rub before the brush lies on the soap.
  PropDef p = prop("panel5", "", 860, 560, colour::panel,
                   {"panel: soap", "panel: soap with the brush", "panel: the soapy brush"});
  p.art = centred(860, 560, colour::panel, "");
  // The frame captions are blank, since the title boxes carry the text: three children of one
  // name, each limited to its own frame.
  p.captions = {"", "", ""};
  p.children = {boxAt("title", -90, -245, 520, 34, colour::panel, "soap", 1, 1),
                boxAt("title", -90, -245, 520, 34, colour::panel, "soap, the brush on it", 2, 2),
                boxAt("title", -90, -245, 520, 34, colour::panel, "soap - the brush is soapy", 3, 3),
                boxAt("soap", 0, -40, 260, 80, colour::target, "soap: use item"),
                boxAt("soapyBrush", 0, 80, 220, 80, colour::tappable, "rub the brush", 2, 3),
                look.itemChild(7, 0, 170, 3, 3)};
  return p;
}

}  // namespace

void addProps(RoomDef& room) {
  // Elements of a braced list are const, so each prop is copied into p first; p can then be moved
  // into the room.
  for (PropDef p : {cigarettePicture(), dustbinView(), dustbin(), tissueStandView(), tissueStandZoom(), wastePiece(),
                    floorView(), bathtub(), scissorDrawer(), bladeCupboard(), firstAidBox(), basket(), basketCloth(),
                    shampooCupboard(), rightDoor(), leftDoor(), mirror(), bidet(), footMat(), openedMat(), razor(),
                    bandAid(), manicureKit(), clueCloth(), soapPanel()})
    room.props.push_back(std::move(p));
}

}  // namespace levels::level1

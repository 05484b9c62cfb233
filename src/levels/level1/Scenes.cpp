// The scenes of room 1's two main views, dark on frame 1 and lit on frame 2, and the display-only
// twins that main view 2 shows of the props of its zoom views. Each lit frame arms its own zoom
// hotspots and brings every child to the state that the flags describe.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

// Pieces 2 to 9 use dummyVar25 to dummyVar32. The same sum would give piece 1 dummyVar24, which
// the foot mat's rule uses, so piece 1 has dummyVar33. Views.cpp holds its own copy of this
// function; the two must agree, or taken pieces would reappear in the lit room.
std::string wasteFlag(int k) { return k == 1 ? "dummyVar33" : "dummyVar" + std::to_string(23 + k); }

// A lit hotspot: the selection ends, then the room goes to the hotspot's zoom view.
Action litHotspot(const std::string& name, const std::string& label) {
  return click(name, {select(0), view(label)});
}

ChildDef litSpot(std::string name, double x, double y, std::string caption) {
  return boxAt(std::move(name), x, y, 200, 80, colour::hotspot, std::move(caption), 2, 2);
}

// Dark on frame 1, lit on frame 2: the room shows which by its fill, not only by its heading.
PropDef scene(std::string className) {
  // Made with no size and blank captions: the art is then replaced by a box as large as the view,
  // and the headings come as separate children, each tied to one frame.
  PropDef p = prop(std::move(className), "SceneClip", 0, 0, colour::dark, {"", ""});
  p.art = box(0, 0, kViewW, kViewH, colour::dark, "");
  p.fills = {colour::dark, colour::wall};
  return p;
}

std::vector<ChildDef> headings(const std::string& place) {
  return {boxAt("heading", 980, 150, 300, 44, colour::wall, place + " - dark", 1, 1),
          boxAt("heading", 980, 150, 300, 44, colour::fixture, place + " - lit", 2, 2)};
}

PropDef tissueStandPicture() {
  PropDef p = prop("tissueStandPic", "", 200, 70, colour::picture, {"tissue stand"});
  p.children = {look.picture("tissue1", -50, 12, "tissue", 0, 0, 80, 30), look.picture("tissue2", 50, 12, "tissue", 0, 0, 80, 30)};
  return p;
}

PropDef dustBinPicture() {
  // Frame numbers match the dustbin in Props.cpp, but no frame script is attached here, so 3 and 6
  // are not moved on from this side. The main view sends the picture straight to 2, 4, 5 or 7.
  return prop("dustBinPic", "StateCopy", 170, 60, colour::picture,
              {"dustbin - empty", "dustbin - waste in", "dustbin - cigarette going in", "dustbin - cigarette in",
               "dustbin - one tissue in", "dustbin - closing", "dustbin - closed"});
}

PropDef view1() {
  PropDef p = scene("cbcxvnxcbvxv_832");
  p.children = headings("bathroom");
  // Rows from the top: the dark hotspots (the view's own), the lit ones, what stands by the wall,
  // what lies on the floor, the shelf row, and the cupboards down to the banner.
  p.children.push_back(place("dustBin", "dustBinPic", 150, 330));
  // The bin, the tissue stand and the waste are given no single frame and belong to the dark room
  // as well; the children marked 2, 2 appear once the scene is lit.
  p.children.push_back(place("tissueStand", "tissueStandPic", 420, 330));
  for (int k = 1; k <= 9; ++k)
    p.children.push_back(look.picture("waste" + std::to_string(k), 100 + 92 * (k - 1), 400, "waste", 0, 0, 84, 30));
  ChildDef s1 = place("s1", "s1Pic", 150, 490, 2, 2);
  p.children.push_back(s1);
  p.children.push_back(look.picture("shad", 400, 490, "a shadow", 2, 2));
  p.children.push_back(look.picture("plunger", 600, 470, "plunger", 2, 2));
  p.children.push_back(look.picture("plungerShad", 600, 510, "its shadow", 2, 2, 130, 30));
  p.children.push_back(look.picture("soap", 760, 470, "soap", 2, 2));
  p.children.push_back(look.picture("soapShad", 760, 510, "its shadow", 2, 2, 130, 30));
  p.children.push_back(look.picture("brush", 920, 470, "brush", 2, 2));
  p.children.push_back(look.picture("brushShad", 920, 510, "its shadow", 2, 2, 130, 30));
  // These three are the zoom views' own classes, not twins, so their children and frame scripts
  // come along. Their states are restored below by the same flags that the zoom views read.
  p.children.push_back(place("bladeCupboard", "hcvxvc_841", 170, 630, 2, 2));
  p.children.push_back(place("firstAidBox", "zcxzbcxc_852", 460, 630, 2, 2));
  p.children.push_back(place("basket", "xbcbvx_845", 750, 630, 2, 2));
  p.children.push_back(litSpot("bg1_hit4", 170, 240, "look at the basket"));
  p.children.push_back(litSpot("bg1_hit5", 400, 240, "look at the first-aid box"));
  p.children.push_back(litSpot("bg1_hit6", 630, 240, "look at the blade cupboard"));
  p.children.push_back(litSpot("bg1_hit7", 860, 240, "look at the soap dish"));

  // Order decides here, because several of these flags can be set at once and the last matching
  // goTo wins. With d2, d3 and dummyVar1 all set, the bin passes 4 and 5 and ends on 7. Likewise
  // dummyVar20 must follow dummyVar19, or a basket with both cloths moved would show just one
  // moved.
  Actions lit = {pickupAt("s1.thing9", 9), hide("shad"),
                 when({is("d2")}, {goTo("dustBin", 4)}), when({is("d3")}, {goTo("dustBin", 5)}),
                 when({is("dummyVar1")}, {goTo("dustBin", 7)}),
                 when({is("temp4")}, {hide("plunger"), hide("plungerShad")}),
                 when({is("temp5")}, {hide("soap"), hide("soapShad")}),
                 when({is("temp6")}, {hide("brush"), hide("brushShad")}),
                 when({is("d9")}, {goTo("bladeCupboard", 2)}), when({is("d13")}, {goTo("firstAidBox", 2)}),
                 when({is("dummyVar19")}, {goTo("basket", 2)}), when({is("dummyVar20")}, {goTo("basket", 3)}),
                 when({is("dummyVar22")}, {hide("tissueStand.tissue1")}),
                 when({is("dummyVar23")}, {hide("tissueStand.tissue2")})};
  for (int k = 1; k <= 9; ++k) lit.push_back(when({is(wasteFlag(k))}, {hide("waste" + std::to_string(k))}));
  // Hotspot numbers carry on from bg1_hit1 to bg1_hit3, which the view itself owns. Each pair has
  // to agree with the caption above: 4 opens the basket in zs17, 7 the soap dish in zs7.
  const std::pair<int, const char*> zooms[] = {{4, "zs17"}, {5, "zs18"}, {6, "zs10"}, {7, "zs7"}};
  for (auto [n, label] : zooms) lit.push_back(litHotspot("bg1_hit" + std::to_string(n), label));
  on(p, 2, lit);
  return p;
}

PropDef s1Picture() {
  PropDef p = prop("s1Pic", "", 200, 120, colour::picture, {"shelf"});
  p.children = {look.itemChild(9, 0, 15)};
  return p;
}

PropDef view2() {
  PropDef p = scene("dsafdsadsacopy_1036");
  p.children = headings("bathroom, far side");
  p.children.push_back(look.picture("cigeratte", 380, 490, "cigarette"));
  const char* spots[] = {"look at the bathtub", "look at the exhaust fan", "look at the cupboard",
                         "look at the mirror", "look at the drawer", "look at the foot mat"};
  // Numbers start at 2 because bg2_hit1 is the view's own spot, hence the index n - 2. Six boxes
  // 180 wide run from 110 to 110 + 186 * 5 = 1040, with gaps of 6.
  for (int n = 2; n <= 7; ++n)
    p.children.push_back(boxAt("bg2_hit" + std::to_string(n), 110 + 186 * (n - 2), 240, 180, 80, colour::hotspot,
                               spots[n - 2], 2, 2));
  p.children.push_back(place("bathTub", "_24224copy_1045", 150, 370, 2, 2));
  p.children.push_back(place("scissorDraw", "zxcxbzccopy_1038", 390, 370, 2, 2));
  p.children.push_back(place("mirror", "xbvvxvxvxvcopy_1050", 630, 370, 2, 2));
  p.children.push_back(place("shampooCupboard", "shampooCupboardTwin", 900, 370, 2, 2));
  p.children.push_back(place("exhaustFan", "fanPicture", 150, 490, 2, 2));
  p.children.push_back(look.picture("footMat", 630, 490, "foot mat", 2, 2));
  p.children.push_back(place("thing20", "thing20Pic", 400, 560, 2, 2));
  p.children.push_back(look.picture("thing32", 150, 570, "water in the tub", 2, 2, 180, 34));
  // The cigarette belongs to both frames, so the script of each frame tests temp1 for itself.
  on(p, 1, {when({is("temp1")}, {hide("cigeratte")})});
  Actions lit = {hold()};
  const std::pair<int, const char*> zooms[] = {{2, "zs5"}, {3, "zs20"}, {4, "zs13"}, {5, "zs15"}, {6, "zs8"}, {7, "zs12"}};
  for (auto [n, label] : zooms) lit.push_back(litHotspot("bg2_hit" + std::to_string(n), label));
  // These steps run in the order given, and the later goTo wins: d4 puts the tub on 2, then d6 on
  // 7; d17 puts the mirror on 2, then dummyVar8 on 4. Swapping a pair would show the older state.
  for (const Action& a : Actions{
           when({is("d4")}, {goTo("bathTub", 2), hide("thing32")}), when({is("d6")}, {goTo("bathTub", 7)}),
           when({is("dummyVar9")}, {goTo("thing20", 2)}), when({is("d7")}, {goTo("scissorDraw", 2)}),
           when({is("temp1")}, {hide("cigeratte")}), when({is("d12")}, {goTo("shampooCupboard.rightDoor", 2)}),
           when({is("d15")}, {goTo("shampooCupboard.leftDoor", 3)}), when({is("d17")}, {goTo("mirror", 2)}),
           when({is("dummyVar8")}, {goTo("mirror", 4)}), when({is("temp12")}, {hide("footMat")}),
           goTo("exhaustFan", 1)})
    lit.push_back(a);
  on(p, 2, lit);
  return p;
}

// The twins of main view 2: pictures of the zoom views' props that follow the flags.
std::vector<PropDef> twins() {
  PropDef tub = prop("_24224copy_1045", "StateCopy", 220, 90, colour::fixture,
                     {"bathtub - clogged", "bathtub - plunged", "bathtub - scrubbing", "bathtub - scrubbing",
                      "bathtub - scrubbing", "bathtub - scrubbing", "bathtub - clean"});
  tub.fills = {colour::murky, colour::fixture, colour::moving, colour::moving, colour::moving, colour::moving,
               colour::open};
  tub.children = {look.picture("b", 0, 22, "dirt", 0, 0, 90, 30)};
  // The brush's rule sets dummyVar42 before the run that leads to d6, and d6 is what brings the
  // twin to this frame, so the clean tub shows no dirt.
  on(tub, 7, {when({is("dummyVar42")}, {hide("b")})});

  PropDef drawer = prop("zxcxbzccopy_1038", "StateCopy", 220, 90, colour::fixture, {"drawer - shut", "drawer - open"});
  drawer.fills = {colour::fixture, colour::open};
  drawer.children = {look.picture("tweezer", 0, 22, "tweezers", 2, 2, 110, 30)};
  // The open drawer shows its content until temp8 says that item 8 was taken; the two door twins
  // follow temp14 and temp18 in the same way.
  on(drawer, 2, {when({is("temp8")}, {hide("tweezer")})});

  PropDef right = prop("uiopvhpcopy_1060", "StateCopy", 120, 110, colour::fixture, {"right door - shut", "right door - open"});
  right.fills = {colour::fixture, colour::open};
  right.children = {look.picture("shampoo", 0, 32, "shampoo", 2, 2, 100, 30)};
  on(right, 2, {when({is("temp14")}, {hide("shampoo")})});

  PropDef left = prop("bxcxzxccopy_1065", "StateCopy", 120, 110, colour::fixture,
                      {"left door - shut", "left door - turning", "left door - open"});
  left.fills = {colour::fixture, colour::moving, colour::open};
  left.children = {look.picture("manicureKit", 0, 32, "manicure kit", 3, 3, 110, 30)};
  on(left, 3, {when({is("temp18")}, {hide("manicureKit")})});

  PropDef mirror = prop("xbvvxvxvxvcopy_1050", "StateCopy", 240, 160, colour::fixture,
                        {"mirror", "mirror - shampooed", "mirror - wiping", "mirror - clue shows"});
  mirror.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  mirror.children = {look.picture("shampoo", -55, -25, "shampoo", 2, 2, 100, 30),
                     look.picture("towel", 55, -25, "towel", 3, 4, 100, 30), look.tapChild("puzHit4", 0, 35, "read the clue", 4, 4)};
  // View 2 sends the twin here on d17, the flag tested again in this script, so the shampoo is
  // hidden at once; the delay belongs to the zoom view.
  on(mirror, 2, {when({is("d17")}, {hide("shampoo")})});
  // A finished mirror can be read from the main view: this tap goes to zs16 without passing
  // through zs15.
  on(mirror, 4, {hide("towel"), click("puzHit4", {view("zs16")})});

  PropDef cupboard = prop("shampooCupboardTwin", "", 270, 150, colour::fixture, {"shampoo cupboard"});
  // The doors are named as in the working cupboard, so the path shampooCupboard.leftDoor leads to
  // the twin in view 2 and to the real door in zs13.
  cupboard.children = {place("rightDoor", "uiopvhpcopy_1060", 66, 14), place("leftDoor", "bxcxzxccopy_1065", -66, 14)};

  PropDef fan = prop("fanPicture", "", 200, 60, colour::picture, {"exhaust fan - closed"});
  return {tub, drawer, right, left, mirror, cupboard, fan};
}

}  // namespace

void addScenes(RoomDef& room) {
  room.props.push_back(view1());
  room.props.push_back(view2());
  room.props.push_back(s1Picture());
  room.props.push_back(tissueStandPicture());
  room.props.push_back(dustBinPicture());
  for (auto& t : twins()) room.props.push_back(std::move(t));
  // View 2, zs5 and zs13 share this hook. Frame 2 depends on dummyVar9, which zs13 sets when it is
  // shown; before that the hook stays bare in the other two.
  PropDef hook = prop("thing20Pic", "StateCopy", 240, 110, colour::picture, {"towel hook - bare", "towel hook - a note"});
  hook.children = {boxAt("note", 0, 20, 224, 56, colour::clue, "note: the towel is in the basket", 2, 2)};
  room.props.push_back(hook);
}

}  // namespace levels::level1

// The props inside room 5's examine panels: the three brushes and three shampoos whose clues
// fill two order records, the ink bottle, the wheel clue, the trousers and the wallet.

#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

// A brush takes one cream; its leg paints for three steps, then the cream is tapped and the
// clue recorded, its order number written on the brush's icon.
PropDef brush(const std::string& className, const std::string& colourName, int target, int item,
              const std::vector<BrushLeg>& legs) {
  const std::string name = colourName + " brush";
  std::vector<std::string> captions(16, name);
  captions[0] = name + " - dry: use a cream on it";
  for (const BrushLeg& leg : legs) {
    const std::string cream = look.itemName(leg.cream);
    for (int f = leg.start; f < leg.start + 3; ++f) captions[f - 1] = name + " - painting " + cream;
    captions[leg.start + 2] = name + " - " + cream + " on";
    captions[leg.start + 3] = name + " - clue: " + cream;
  }
  PropDef p = prop(className, "OrderClue", 520, 300, colour::fixture, captions);
  p.children = {look.targetChild(target, 0, 100, "use a cream on the brush", 1, 1)};
  on(p, 1, {useTarget(target)});
  const std::string field = "@inventory.obj" + std::to_string(item) + ".txt_mc" + std::to_string(item);
  for (const BrushLeg& leg : legs) {
    const int tap = leg.start + 3;
    p.children.push_back(look.tapChild(leg.child, 0, 100, "tap the " + look.itemName(leg.cream), tap, tap));
    timedRun(p, leg.start, tap);
    on(p, tap, {blockerOff()});
    tapStep(p, tap, leg.child, {leg.flag}, tap + 1);
    on(p, tap + 1, {recordClue("pusharr", leg.clue, field)});
  }
  return p;
}

// A shampoo records its clue at the first tap; its cap only changes the look.
PropDef shampoo(const std::string& className, const std::string& colourName, const std::string& child,
                const std::string& flag, int clue, int item, const std::string& field,
                const std::string& cap) {
  const std::string name = colourName + " soap";
  PropDef p = prop(className, "OrderClue", 420, 260, colour::fixture,
                   {name + " - closed", name + " - tapped", name + " - cap off"});
  p.children = {look.tapChild(child, 0, 90, "tap the soap", 1, 1), look.tapChild(cap, 0, 90, "twist the cap", 2, 2)};
  tapStep(p, 1, child, {flag}, 2);
  on(p, 2, {recordClue("pusharray", clue, "@inventory.obj" + std::to_string(item) + "." + field),
            click(cap, {go(3)})});
  return p;
}

// Item 8 on the ink bottle; its cap then comes off and item 13 is inside.
PropDef inkBottle() {
  PropDef p = look.useTapTake({"dvdfgertr_172", 420, 260, {"ink bottle - shut", "ink bottle - pipette in", "ink bottle - open"},
                               4, "use an item on the bottle", "cap", "pull the cap", 13});
  on(p, 2, {blockerOff()});
  tapStep(p, 2, "cap", {"ph4"}, 3);
  on(p, 3, {pickup(13)});
  return p;
}

PropDef wheelClue() {
  PropDef p = prop("ndvfdjehertyf34er_177", "ClickStepClip", 420, 260, colour::clue,
                   {"aid kit - a folded leaflet", "leaflet: the wheels 4 - 5 - 5"});
  p.children = {look.tapChild("wheelc", 0, 90, "unfold the leaflet", 1, 1)};
  tapStep(p, 1, "wheelc", {"ph5"}, 2);
  on(p, 2, {set("openclues")});
  return p;
}

// One tap and an item is inside.
PropDef tapThenTake(const std::string& className, const std::string& name, const std::string& child,
                    const std::string& flag, int item) {
  PropDef p = prop(className, "ClickStepClip", 420, 260, colour::fixture, {name + " - closed", name + " - open"});
  p.children = {look.tapChild(child, 0, 90, "open the " + name, 1, 1), look.itemChild(item, 0, 90, 2, 2)};
  tapStep(p, 1, child, {flag}, 2);
  on(p, 2, {pickup(item)});
  return p;
}

}  // namespace

const std::vector<BrushLeg>& brushLegs(int brush) {
  static const std::vector<BrushLeg> legs[] = {
      {{2, 6, "gcream", "ph1", 1}, {7, 4, "bcream1", "ph14", 2}, {12, 5, "pcream1", "ph15", 3}},
      {{2, 4, "bcream", "ph2", 2}, {7, 5, "rcream", "ph16", 3}, {12, 6, "grcream", "ph17", 1}},
      {{2, 5, "pcream", "ph3", 3}, {7, 4, "bccream", "ph18", 2}, {12, 6, "gr1cream", "ph19", 1}},
  };
  return legs[brush - 1];
}

void addPanelProps(RoomDef& room) {
  const std::vector<PropDef> list = {
      brush("dfert546_203", "blue", 1, 1, brushLegs(1)),
      brush("csvfre5_210", "yellow", 2, 2, brushLegs(2)),
      brush("cvet5_166", "black", 3, 3, brushLegs(3)),
      shampoo("jdshgfyfys_180", "red", "shamred1", "ph6", 1, 12, "txt_mx1", "capr"),
      shampoo("sdfwsfw5_188", "green", "shamgreen1", "ph8", 2, 15, "txt_mx2", "capg"),
      shampoo("vfdsvgdfgt_184", "blue", "shamblue1", "ph7", 3, 13, "txt_mx3", "capb"),
      inkBottle(),
      wheelClue(),
      tapThenTake("bvdfgdgd_194", "trouser pocket", "pant1", "ph10", 21),
      tapThenTake("cvsgrgwr_198", "wallet", "wallet1", "ph11", 22),
  };
  for (const PropDef& p : list) room.props.push_back(p);
}

}  // namespace levels::level5

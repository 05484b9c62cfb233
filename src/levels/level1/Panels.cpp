// Room 1's seven examine panels, named after the item that owns each. Opening one arms what it
// holds; every close applies, whichever panel it is, what was done inside any of them.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

PanelDef panel(int item, std::string caption, std::vector<ChildDef> contents, Actions onOpen) {
  PanelDef p = common::panel(item, item, std::move(caption), std::move(contents));
  // dummyVar3 is set ahead of the panel's own opening actions; the first close clears it, along
  // with the dummyVar47 that the bidet panel sets.
  p.onOpen = concat({{set("dummyVar3")}, onOpen});
  p.firstClose = {clear("dummyVar3"), clear("dummyVar47")};
  return p;
}

std::string icon(int item) { return "inventory.obj" + std::to_string(item); }

// The tests of every close, in their order.
Actions closeTests(int item) {
  // The tests read flags, not the closing panel, so work done in one panel can change another
  // item's icon. Order matters: showIcon comes first so that a later hideIcon wins, as when panel
  // 11 closes with temp13 set. With both d5 and dummyVar38 set, the soap goes to frame 2, then
  // ends on 3. The consumes need guards because the list runs again at each close.
  return {showIcon(item),
          when({is("temp7")}, {hideIcon(5)}),
          when({is("d5")}, {goTo(icon(5), 2)}),
          when({is("dummyVar38")}, {goTo(icon(5), 3)}),
          when({is("temp10"), isnt("dummyVar5")}, {set("dummyVar5"), consume(9)}),
          when({is("d8")}, {goTo(icon(10), 2)}),
          when({is("d10")}, {goTo(icon(11), 2)}),
          when({is("temp13")}, {hideIcon(11)}),
          when({is("d11"), isnt("dummyVar6")}, {set("dummyVar6"), consume(13)}),
          when({is("temp17")}, {hideIcon(16)}),
          when({is("temp19")}, {hideIcon(18)}),
          when({is("dummyVar24")}, {goTo(icon(12), 2)}),
          when({is("dummyVar43")}, {goTo(icon(9), 2)}),
          when({is("dummyVar17")}, {goTo(icon(16), 4)}),
          when({is("d16")}, {goTo(icon(18), 2)})};
}

}  // namespace

void addPanels(RoomDef& room) {
  // The soap takes a use only on frame 1; soapyBrushFunc moves the panel on to frame 3.
  PanelDef soap = panel(5, "", {}, {when({frameIs("panelMc5", 1)}, {useTargetAt("panelMc5.soap")})});
  soap.className = "panel5";
  // Relies on common::panel putting the title first, even with an empty caption.
  soap.children.erase(soap.children.begin());  // the panel's frames carry their own titles
  soap.art = {};

  std::vector<PanelDef> panels = {
      soap,
      panel(9, "a model bidet", {place("bidet", "sdfasfaesf_920", 0, 30)},
            {set("dummyVar47"), click("panelMc9.bidet", {call("turnBidetFunc")})}),
      panel(10, "a cloth", {place("clueCloth", "clueCloth", 0, 30)},
            {click("panelMc10.clueCloth", {call("openClueClothFunc")})}),
      panel(11, "a razor", {place("razor", "daaswqdwqae3_945", 0, 30)},
            {click("panelMc11.razor", {call("openRazorFunc")})}),
      panel(12, "a foot mat", {place("footMat", "asdadrewr_925", 0, 30)},
            {useTargetAt("panelMc12.footMat")}),
      panel(16, "a band-aid box", {place("bandAid", "sdqdrfqer_930", 0, 30)},
            {click("panelMc16.bandAid", {call("openBandAidFunc")})}),
      panel(18, "a manicure kit", {place("manicureKit", "fwerfwer234_938", 0, 30)},
            {click("panelMc18.manicureKit", {call("openManicureKitFunc")})}),
  };
  for (PanelDef& p : panels) p.closeUpdates = closeTests(p.item);
  room.panels = panels;

  room.functions["soapyBrushFunc"] = {set("d5"), goTo("panelMc5", 3), pickupAt("panelMc5.thing7", 7)};
  // A tap turns the bidet, but never takes the cloth away before it is taken.
  room.functions["turnBidetFunc"] = {when({frameIs("panelMc9.bidet", 4), isnt("temp10")}, {}, {goTo("panelMc9.bidet", 2)}),
                                     useTargetAt("panelMc9.bidet.bidet1")};
  // d8 is also the blade lock's gate: until the cloth is opened, tapping its dials sets no flag
  // and its check cannot pass.
  room.functions["openClueClothFunc"] = {set("d8"), goTo("panelMc10.clueCloth", 2), clearGlows()};
  // This turns the razor inside the panel; the bar's icon follows at the next close, when
  // closeTests finds d10 set.
  room.functions["openRazorFunc"] = {set("d10"), goTo("panelMc11.razor", 2), clearGlows()};
  // dummyVar17 marks the state whose icon is frame 4, so a box that far along is not sent back to
  // frame 2.
  room.functions["openBandAidFunc"] = {set("d14"), when({isnt("dummyVar17")}, {goTo("panelMc16.bandAid", 2)}),
                                       clearGlows()};
  room.functions["openManicureKitFunc"] = {set("d16"), goTo("panelMc18.manicureKit", 2), clearGlows()};
}

}  // namespace levels::level1

// Room 9's six examine panels: the clue or find each holds, and what its close does to the
// item's icon.

#include "engine/Layout.h"
#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

std::string icon(int item) { return "inventory.obj" + std::to_string(item); }

// A clue: one tap on `child` sets `flag` and shows the clue on frame 2.
PropDef clue(std::string className, std::string child, std::string flag, std::string before, std::string after) {
  PropDef p = prop(std::move(className), "ClickStepClip", 560, 300, colour::fixture, {std::move(before), std::move(after)});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.tapChild(child, 0, 90, "look closer", 1, 1)};
  return tapStep(p, 1, std::move(child), {std::move(flag)}, 2);
}

// The bottle: tapped or shaken open, it offers a heater piece. Its frames 2 to 5 play at the
// display's frame rate.
PropDef bottle() {
  PropDef p = prop("ip_1711", "ShakeClip", 520, 320, colour::fixture,
                   {"a bottle, corked: tap it or shake the device", "bottle shaking", "bottle shaking",
                    "bottle shaking", "bottle shaking", "bottle: the cork is out"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 4}, {colour::open, 1}});
  p.children = {look.tapChild("shapp", 0, 90, "pull the cork", 1, 1), pieceChild(4, 0, 90, 6, 6)};
  on(p, 1, {click("shapp", {set("ph1"), go(6)})});
  for (int f = 2; f <= 5; ++f) on(p, f, {step(f + 1, 1000.0 / 60)});
  return on(p, 6, {call("shakkingre"), collectPiece(4)});
}

PropDef hook() {
  PropDef p = prop("yhtu_1731", "UseTargetClip", 420, 260, colour::fixture,
                   {"a hook box, locked", "the hook box opening", "the hook box: open"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 1}, {colour::open, 1}});
  p.children = {look.itemChild(13, 0, 60, 3, 3)};
  on(p, 2, {step(3)});
  return on(p, 3, {pickup(13), blockerOff()});
}

// Panel 5's clip: its frame arms the use target inside it.
PropDef hookPanel() {
  PropDef p = prop("yikj_1730", "ExaminePanel", layout::kPanelW, layout::kPanelH, colour::panel, {""});
  p.script.clear();  // no stop: the panel has one frame
  p.children = {panelTitle("a hook box"),
                place("object6", "yhtu_1731", -120, 30), look.targetChild(3, 250, 30, "keyhole: use here")};
  return on(p, 1, {useTarget(3)});
}

}  // namespace

void addPanels(RoomDef& room) {
  room.props.push_back(bottle());
  room.props.push_back(hook());
  room.props.push_back(hookPanel());
  room.props.push_back(clue("kyuk_1722", "clues", "ph3", "a note, folded", "the note: 7 3 2 6"));
  room.props.push_back(clue("k7i_1725", "clueG", "phm", "a card, face down", "the card: 2 8 3 6"));
  room.props.push_back(clue("f54y_1728", "cluesk", "ph6", "a colour card, face down", "the colour card: 2 4 5 3"));
  room.props.push_back(clue("_3rf_1735", "pipee", "ph7", "a pipe, rolled up", "inside the pipe: 2 3 4 5 6 7 8 9"));

  PanelDef p1 = panel(1, 1, "a bottle", {place("bottle", "ip_1711", 0, 30)});
  p1.closeUpdates = concat({when({is("ph1")}, {goTo(icon(1), 6)})}, showOrSpend(1, "k4", "a3"));

  PanelDef p2 = panel(2, 10, "a note", {place("clue", "kyuk_1722", 0, 30)});
  p2.closeUpdates = {when({is("ph3")}, {goTo(icon(10), 2)}), showIcon(10)};

  PanelDef p3 = panel(3, 12, "a card", {place("object12", "k7i_1725", 0, 30)});
  p3.closeUpdates = {when({is("phm")}, {goTo(icon(12), 1), goTo("panel3_mc.object12", 1)}), showIcon(12)};

  PanelDef p4 = panel(4, 8, "a colour card", {place("clue", "f54y_1728", 0, 30)});
  p4.closeUpdates = {when({is("ph6")}, {goTo(icon(8), 2)}), showIcon(8)};

  PanelDef p5 = panel(5, 6, "", {});
  p5.className = "yikj_1730";
  p5.children.clear();
  p5.closeUpdates = concat({when({is("use3")}, {goTo(icon(6), 3)})}, showOrSpend(6, "n13", "a13"));

  PanelDef p6 = panel(6, 7, "a pipe", {place("clue", "_3rf_1735", 0, 30)});
  p6.closeUpdates = {when({is("ph7")}, {goTo(icon(7), 2)}), showIcon(7)};

  room.panels = {p1, p2, p3, p4, p5, p6};
}

}  // namespace levels::level9

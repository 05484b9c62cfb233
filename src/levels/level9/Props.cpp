// The props of room 9's picture, each drawn at the size it shows once its hotspot is zoomed.

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

// Item 2's use rule raises the blocker and sends the heap to frame 2; the timed run carries it on
// to frame 6, which has to lower the blocker again. The 4 2 5 3 in the last caption is the target
// of Vorlapuz2, so the two must change together.
PropDef dust() {
  PropDef p = prop("Symbol2copy19_1605", "UseTargetClip", 320, 240, colour::fixture,
                   {"dust heap", "sweeping, 1 of 4", "sweeping, 2 of 4", "sweeping, 3 of 4", "sweeping, 4 of 4",
                    "swept: 4 2 5 3 scratched on the floor"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 4}, {colour::open, 1}});
  timedRun(p, 2, 6);
  return on(p, 6, {blockerOff()});
}

PropDef basin() {
  PropDef p = prop("Symbol7copy12_1541", "UseTargetClip", 620, 400, colour::fixture,
                   {"basin, towel over it", "towel off, 1 of 2", "towel off, 2 of 2", "basin: a drain to unblock",
                    "soaping, 1 of 3", "soaping, 2 of 3", "soaping, 3 of 3", "basin: unblocked"});
  // The runs have to add up to the number of captions: 1 + 2 + 1 + 3 + 1 = 8 frames.
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 2}, {colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}});
  p.children = {look.tapChild("Tow", 0, -110, "towel: pull", 1, 1), look.targetChild(2, 0, 60, "drain: use here", 4, 4),
                look.itemChild(12, 0, 60, 8, 8)};
  on(p, 1, {click("Tow", {set("ph5"), go(2)})});
  // The towel's tap raises no blocker, so this frame does; frame 4 lowers it and arms target 2.
  // Item 9's use rule then raises it again and jumps to frame 5, and frame 8 ends that second run.
  on(p, 2, {step(3), blockerOn()});
  on(p, 3, {step(4)});
  on(p, 4, {useTarget(2), blockerOff()});
  timedRun(p, 5, 8);
  return on(p, 8, {pickup(12), blockerOff()});
}

PropDef lamp() {
  PropDef p = prop("Symbol12copy13_1593", "UseTargetClip", 320, 260, colour::fixture,
                   {"lamp, no bulb", "bulb in, 1 of 2", "bulb in, 2 of 2", "lamp lit"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 2}, {colour::open, 1}});
  p.children = {look.itemChild(7, 0, 70, 4, 4)};
  timedRun(p, 2, 4);
  return on(p, 4, {pickup(7), blockerOff()});
}

PropDef heater() {
  PropDef p = prop("Symbol15copy5_1646", "UseTargetClip", 600, 240, colour::fixture,
                   {"heater, cold: three places", "heater warming, 1 of 5", "heater warming, 2 of 5",
                    "heater warming, 3 of 5", "heater warming, 4 of 5", "heater warming, 5 of 5",
                    "heater glowing: 3 2 4 5 on its grille"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 5}, {colour::open, 1}});
  // The places stand at -180, 0 and 180, the same spacing as the picture's use targets 5 to 7
  // around the heater. The heater piece rules address them by the names s1 to s3.
  for (int k = 1; k <= 3; ++k) p.children.push_back(place("s" + std::to_string(k), "heaterPlace" + std::to_string(k),
                                                          (k - 2) * 180.0, 50));
  timedRun(p, 2, 4);
  on(p, 4, {step(5)});
  // backfuc is the picture's zoom-out function, called two frames before the glow because the code
  // is also shown on the hotspot at home.
  on(p, 5, {call("backfuc"), step(6)});
  on(p, 6, {step(7)});
  // hit3 is the heater's hotspot in the main view, not a child of this clip. Its 3 2 4 5 is the
  // target of Vorlapuz6.
  return on(p, 7, {blockerOff(), goTo("@hit3", 2)});
}

PropDef heaterPlace(int k) {
  const std::string n = std::to_string(k);
  PropDef p = prop("heaterPlace" + n, "StateCopy", 150, 70, colour::cell, {"place " + n + ": empty", "place " + n + ": piece in"});
  p.fills = {colour::cell, colour::piece};  // filled with the piece's own colour
  return p;
}

PropDef exitDoor() {
  PropDef p = prop("Symbol19copy6_1606", "ExitClip", 220, 230, colour::fixture,
                   {"the door, locked", "unlocking, 1 of 3", "unlocking, 2 of 3", "unlocking, 3 of 3", "the door: open"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}});
  timedRun(p, 2, 5);
  // The room is left on this frame, so unlike the other clips started by a use rule with a
  // blocker, this one has no blockerOff.
  return on(p, 5, {hide("@pback_btn"), exitLevel()});
}

// Item 5's use rule brings up the board on frame 2; solving the board sends the cup to frame 3,
// where item 11 lies, the one the door takes.
PropDef glowCup() {
  // The board stands right of the caption so the cup's state stays readable.
  PropDef p = prop("Symbol22copy14_1629", "PickupHolder", 760, 440, colour::fixture,
                   {"cup, empty", "cup: chase board", "cup: board done"});
  p.fills = {colour::fixture, colour::fixture, colour::open};
  // Its glow, only seen, hints at what goes in it.
  p.children = {seen(boxAt("s6", -220, -160, 260, 40, colour::picture, "a faint glow inside")),
                place("board", "VorlaRan", 230, 20, 2, 3), look.itemChild(11, -230, 80, 3, 3)};
  return on(p, 3, {pickup(11)});
}

PropDef pasteBox() {
  PropDef p = prop("Symbol3copy21_1553", "UseTargetClip", 340, 200, colour::fixture,
                   {"paste box, shut", "opening, 1 of 3", "opening, 2 of 3", "opening, 3 of 3", "paste box: open"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}});
  p.children = {look.itemChild(6, 0, 45, 5, 5)};
  // Vorlapuz4's success starts this run, not a use rule.
  timedRun(p, 2, 5);
  return on(p, 5, {pickup(6), blockerOff()});
}

PropDef mats() {
  PropDef p = prop("Symbol13copy10_1538", "ClickStepClip", 420, 240, colour::fixture,
                   {"a mat on the floor", "the mat lifted"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.tapChild("matt", 0, 40, "mat: lift", 1, 1), pieceChild(3, 0, 40, 2, 2)};
  tapStep(p, 1, "matt", {"ph2"}, 2);
  return on(p, 2, {collectPiece(3)});
}

// A lock's container: shut until its lock sends it to frame 2, where its find lies. `locks` says
// what keeps it shut where that is not the lock beside it.
PropDef container(std::string className, std::string what, int item, int pieceNumber = 0, std::string locks = "") {
  PropDef p = prop(std::move(className), "PickupHolder", 300, 150, colour::fixture,
                   {what + ": locked" + locks, what + ": open"});
  p.fills = {colour::fixture, colour::open};
  // A piece number wins and item is then never read: the photo frame passes 0 and 5, so it holds
  // piece 5 alone.
  if (pieceNumber) {
    p.children = {pieceChild(pieceNumber, 0, 25, 2, 2)};
    return on(p, 2, {collectPiece(pieceNumber)});
  }
  p.children = {look.itemChild(item, 0, 25, 2, 2)};
  return props::holds(p, 2, {item});
}

// The tap box: shut by its tiles and the eight dials, then, the dials solved, by its tiles alone
// (frame 3); frame 2 is open, as for every container.
PropDef tapBox() {
  // The frames are not passed in number order: solving the eight dials shows frame 3, and the
  // tiles, which need openTapp first, then open frame 2. As container() builds two frames, the
  // third needs its caption, fill, count and hold added here.
  PropDef p = container("Symbol6copy15_1530", "tap box", 9, 0, " by its tiles and by the eight dials");
  p.captions.push_back("tap box: locked by its tiles");
  p.fills.push_back(colour::fixture);
  p.frameCount = 3;
  return on(p, 3, {hold()});
}

}  // namespace

// The finds form a chain, so a changed item number breaks the next step. The cupboard's item 2
// sweeps the dust, whose code opens the wash cup; its item 10 holds the number box's code, item 8
// there the paste box's, and item 6 there is the hook box with item 13 for the lamp.
void addProps(RoomDef& room) {
  // Elements of a braced list are const, so the loop takes each prop by value and moves its own
  // copy into the room.
  for (PropDef p : {dust(), basin(), lamp(), heater(), heaterPlace(1), heaterPlace(2), heaterPlace(3), exitDoor(),
                    glowCup(), pasteBox(), mats(), container("ADFzsdgf_1523", "cupboard", 2),
                    container("Symbol16copy_1609", "wash cup", 10), container("Symbol18copy7_1623", "mirror frame", 5),
                    container("Symbol23copy_1637", "photo frame", 0, 5),
                    tapBox(), container("numberBox_8", "number box", 8)})
    room.props.push_back(std::move(p));
}

}  // namespace levels::level9

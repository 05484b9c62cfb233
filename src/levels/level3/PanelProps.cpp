// The props inside room 3's examine panels, and the icon of item 4, which records a clue.

#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

// Item 6's panel: a tap frees the glove's inner part, which only tilting moves on to item 7.
PropDef glove() {
  PropDef p = prop("fjdhfijkd_523", "ClickStepClip", 420, 300, colour::panel, {"glove"});
  p.art = box(-210, -150, 420, 300, colour::panel, "");
  p.captions = {""};
  p.children = {place("gl", "jkhh_524", 0, 10), look.tapChild("glouse2", 0, 110, "pull the cuff")};
  p.script[1] = {click("glouse2", {hide("glouse2"), goTo("gl", 2)})};
  return p;
}

PropDef gloveInside() {
  PropDef p = prop("jkhh_524", "ShakeClip", 260, 170, colour::fixture,
                   {"glove - closed", "glove - loose: tilt the device (or the left and right keys)", "glove - sliding",
                    "glove - sliding", "glove - a letter fell out"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::moving, colour::open};
  p.children = {look.itemChild(7, 0, 50, 5, 5)};
  timedRun(p, 3, 5);
  on(p, 5, {pickup(7), blockerOff(), set("moble"), set("shake")});
  return p;
}

// Item 8's panel: turning the robe sets the second lock's precondition.
PropDef robe() {
  PropDef p = prop("gffdeyg_533", "ClickStepClip", 360, 260, colour::fixture,
                   {"robe - folded", "robe - turned: stripes 2, 3, 1", "robe - pocket open"});
  p.fills = {colour::fixture, colour::clue, colour::open};
  p.children = {look.tapChild("robe1", 0, 90, "turn the robe", 1, 1),
                look.tapChild("robe2", 0, 90, "open the pocket", 2, 2)};
  tapStep(p, 1, "robe1", {"ph11"}, 2);
  on(p, 2, {set("openrobe")});
  tapStep(p, 2, "robe2", {}, 3);
  return p;
}

// Item 2's panel: item 15 on the clear box, a tap, and item 13 comes out.
PropDef clearBox() {
  PropDef p = prop("bdsgfushfdsjudf_539", "UseTargetClip", 360, 260, colour::fixture,
                   {"clear box - sealed", "clear box - melting the seal", "clear box - melting",
                    "clear box - melting", "clear box - melting", "clear box - seal gone",
                    "clear box - lid loose", "clear box - opening", "clear box - opening",
                    "clear box - opening", "clear box - open"});
  p.fills = common::fillRuns({{colour::fixture, 1}, {colour::moving, 9}, {colour::open, 1}});
  p.children = {look.targetChild(4, 0, 90, "use item on box", 1, 1),
                look.tapChild("clbox1", 0, 90, "lift the lid", 7, 7), look.itemChild(13, 0, 90, 11, 11)};
  on(p, 1, {useTarget(4)});
  timedRun(p, 2, 6);
  on(p, 6, {blockerOff(), step(7)});
  tapStep(p, 7, "clbox1", {"ph18"}, 8);
  on(p, 8, {blockerOn()});
  timedRun(p, 8, 11);
  on(p, 11, {pickup(13), blockerOff(), set("shake2")});
  return p;
}

// Item 9's panel: two taps open the jeans; a third tap or tilting shakes out item 14.
PropDef pant() {
  PropDef p = prop("dsfdgtyh_545", "ShakeClip", 360, 260, colour::fixture,
                   {"jeans - folded", "jeans - unfolded", "jeans - pocket loose: tap, or tilt (left and right keys)",
                    "jeans - shaking", "jeans - shaking", "jeans - a lighter fell out"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::moving, colour::moving, colour::open};
  p.children = {look.tapChild("pant1", 0, 90, "unfold", 1, 1),
                look.tapChild("pant2", 0, 90, "shake the pocket", 2, 3), look.itemChild(14, 0, 90, 6, 6)};
  tapStep(p, 1, "pant1", {"ph19"}, 2);
  tapStep(p, 2, "pant2", {"ph20", "moble1"}, 3);
  tapStep(p, 3, "pant2", {"ph20"}, 4);
  timedRun(p, 4, 6);
  on(p, 6, {pickup(14), blockerOff(), set("moble1"), set("shake1")});
  return p;
}

// Item 14's panel: a tap opens the lighter, item 12 fills it, and it gives item 15.
PropDef lighter() {
  PropDef p = prop("yudghfuyewguewuye_551", "UseTargetClip", 360, 260, colour::fixture,
                   {"lighter - shut", "lighter - open, empty", "lighter - filling",
                    "lighter - filling", "lighter - a flame"});
  p.fills = {colour::fixture, colour::open, colour::moving, colour::moving, colour::open};
  p.children = {look.tapChild("lighter1", 0, 90, "open the lighter", 1, 1),
                look.targetChild(5, 0, 90, "use item on lighter", 2, 2), look.itemChild(15, 0, 90, 5, 5)};
  tapStep(p, 1, "lighter1", {"ph21"}, 2);
  on(p, 2, {useTarget(5)});
  timedRun(p, 3, 5);
  on(p, 5, {pickup(15), blockerOff()});
  return p;
}

// Item 16's panel: item 11 on it and a tap give item 17, which breaks the glass.
PropDef mobb() {
  PropDef p = look.useTapTake({"fwfwrfwerwr_557", 360, 260, {"case - locked", "case - unlocked", "case - open"}, 7,
                               "use item on case", "mobs", "open the case", 17});
  p.fills = {colour::fixture, colour::moving, colour::open};
  tapStep(p, 2, "mobs", {"ph22"}, 3);
  holds(p, 3, {17});
  return p;
}

// The clues of items 5 and 7: a tap shows the clue, which records its place in the order. Each is
// called as the bar calls its item.
PropDef clue(const std::string& className, int item, const std::string& child, const std::string& flag,
             int clueNumber, const std::string& field) {
  const std::string n = std::to_string(clueNumber), thing = look.itemName(item);
  PropDef p = prop(className, "OrderClue", 360, 260, colour::fixture,
                   {thing + " - folded", thing + " - symbol " + n});
  p.fills = {colour::fixture, colour::clue};
  p.children = {look.tapChild(child, 0, 90, "unfold the " + thing, 1, 1)};
  tapStep(p, 1, child, {flag}, 2);
  on(p, 2, {recordClue("pusharr", clueNumber, field)});
  return p;
}

// Item 4's icon records clue 2 when item 4 is collected.
PropDef icon4() {
  PropDef p = prop("fueiwfe_503", "OrderClue", 84, 84, colour::icon,
                   {"photo", "photo - symbol 2"});
  p.children = {textField("txt_mc3", 24, 26)};
  on(p, 2, {recordClue("pusharr", 2, "txt_mc3")});
  return p;
}

}  // namespace

void addPanelProps(RoomDef& room) {
  for (PropDef p : {glove(), gloveInside(), robe(), clearBox(), pant(), lighter(), mobb(),
                    clue("fgegte_520", 5, "clue1", "ph7", 1, "@inventory.obj5.txt_mc1"),
                    clue("dsadzgf_530", 7, "clues1", "ph10", 3, "@inventory.obj7.txt_mc2"), icon4()})
    room.props.push_back(std::move(p));
}

}  // namespace levels::level3

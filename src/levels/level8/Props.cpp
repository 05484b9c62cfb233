// The props of room 8's picture, each drawn at the size it shows once its place is zoomed: a
// caption box that names its state, with what can be tapped below it. Each restores itself from
// the flags when the picture is built.

#include "levels/level8/Layout.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

constexpr double kBelow = 130;  // where a prop's children stand, below its caption box

// Captions are listed by frame, so their order is the frame numbering that the go, step and rule
// targets rely on: adding or dropping one shifts every later frame of that prop.
PropDef prop(std::string className, std::string kind, double w, double h, std::vector<std::string> captions,
             uint32_t fill = colour::fixture) {
  PropDef p = props::prop(std::move(className), std::move(kind), w, h, fill, std::move(captions));
  p.art.captionSize = 24;
  return p;
}

// Frames first..last-1 each step on to the next after `ms`.
PropDef& steps(PropDef& p, int first, int last, double ms) {
  // The last frame gets no step, so the run ends there and the caller gives it its own actions:
  // steps(p, 2, 6, 100) sets frames 2 to 5 and reaches 6 after 400 ms.
  for (int f = first; f < last; ++f) on(p, f, {step(f + 1, ms)});
  return p;
}

// run("unscrewing", 4) gives "unscrewing, 1 of 4" up to "unscrewing, 4 of 4", one caption for each
// frame of the movement.
std::vector<std::string> run(std::string what, int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(what + ", " + std::to_string(k) + " of " + std::to_string(count));
  return out;
}

// Joins the lists in order, so a caption's place in the result, counted from 1, is its frame.
std::vector<std::string> frames(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Frame 1 waits for item 2, frames 2 to 5 move, frame 6 is the end state. The use rule in
// Rules.cpp sets "use2", raises the blocker and sends the prop to frame 2.
PropDef plate() {
  PropDef p = prop("Symbol3copy15_1765", "UseTargetClip", 600, 110,
                   frames({{"a plate screwed to the wall"}, run("unscrewing", 4), {"the plate off: 8 6 9 4 behind it"}}));
  // The run lengths have to add up to the number of captions, here 1 + 4 + 1 = 6.
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 4}, {colour::open, 1}});
  p.children = {look.targetChild(2, 0, kBelow, "screws - use here", 1, 1)};
  // With "use2" already set when the picture is rebuilt, the prop jumps straight to its end and
  // the movement isn't played again.
  on(p, 1, {useTarget(2), when({is("use2")}, {go(6)})});
  steps(p, 2, 6, 100);
  // Lifts the blocker that the use rule raised; without this it would stay up once the movement
  // had ended.
  return on(p, 6, {blockerOff()});
}

// Two uses in a fixed order: item 22 on target 3 plays frame 2, then item 1 on target 1 plays
// frames 4 to 11. The second target appears on frame 3 alone, so the gear can't go in before the
// hand.
PropDef clock() {
  PropDef p = prop("Symbol4copy16_1854", "UseTargetClip", 600, 110,
                   frames({{"a clock with no hand", "fitting the hand", "the clock: a hand, no gear"},
                           run("the clock starts", 8), {"the clock runs: now the picture tiles can open their drawer"}}));
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 1}, {colour::fixture, 1}, {colour::moving, 8}, {colour::open, 1}});
  p.children = {look.targetChild(3, 0, kBelow, "clock face - use here", 1, 1),
                look.targetChild(1, 0, kBelow, "gear box - use here", 3, 3)};
  // A rebuild with both flags set passes through two jumps, 1 to 3 here and 3 to 12 below, so this
  // line needn't know about "use1".
  on(p, 1, {useTarget(3), when({is("use3")}, {go(3)})});
  on(p, 2, {step(3, 1000)});
  // Frame 3 ends the first movement and waits for the second, so it lifts the first rule's blocker
  // before offering the gear's target.
  on(p, 3, {blockerOff(), useTarget(1), when({is("use1")}, {go(12)})});
  steps(p, 4, 12, 300);
  return on(p, 12, {blockerOff()});
}

PropDef shutter() {
  PropDef p = prop("Symbol6copy13_1789", "UseTargetClip", 600, 110,
                   frames({{"a shutter, down; its crank is missing"}, run("cranking", 10), {"the shutter up: a way through"}}));
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 10}, {colour::open, 1}});
  // The crank's target and the way through share one spot; their frame ranges, 1 and 12, keep them
  // from showing together.
  p.children = {look.targetChild(20, 0, kBelow, "crank hole - use here", 1, 1), look.linkChild("bhk", 0, kBelow, "go through", 12, 12)};
  on(p, 1, {useTarget(20), when({is("use20")}, {go(12)})});
  // Ten steps of 500 ms: the blocker stays up for about five seconds.
  steps(p, 2, 12, 500);
  return on(p, 12, {blockerOff(), onPress(click("bhk", {view("bg4")}))});  // the one prop link on press
}

PropDef hatch() {
  PropDef p = prop("Symbol7copy11_1792", "UseTargetClip", 600, 110,
                   frames({{"a rusty hatch, stuck"}, run("oiling", 6), {"the hatch open: ▲ ● ■ ✚"}}));
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 6}, {colour::open, 1}});
  p.art.captionSize = 30;  // its shapes large enough to tell apart
  p.children = {look.targetChild(7, 0, kBelow, "hinges - use here", 1, 1)};
  on(p, 1, {useTarget(7), when({is("use7")}, {go(8)})});
  steps(p, 2, 8, 500);
  return on(p, 8, {hold(), blockerOff()});
}

// Rebuilt once item 11 has been used, it offers item 21 again until it is taken, then shows
// itself emptied.
PropDef painting() {
  PropDef p = prop("Symbol18copy6_1816", "UseTargetClip", 600, 110,
                   {"a dusty painting", "brushing the dust off", "the painting clean: a photo behind it",
                    "the painting clean"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 1}, {colour::open, 2}});
  p.children = {look.targetChild(11, 0, kBelow, "dust - use here", 1, 1), look.itemCalled(21, 0, kBelow, "photo", 3, 3)};
  // The two conditions exclude each other, so one jump at most is made; with "use21" unset the
  // prop stays dusty. The flag carries the photo's number, though it is item 11 that sets it.
  on(p, 1, {useTarget(11), when({is("use21"), is("th21")}, {go(4)}), when({is("use21"), isnt("th21")}, {go(3)})});
  on(p, 2, {step(3, 500)});
  // No blockerOff is needed here, as the brush's use rule raises no blocker.
  on(p, 3, {hold(), pickup(21)});
  return on(p, 4, {hold()});
}

// The fuse, item 24 used on target 26, sets "use13" and starts the run from frame 2 to 10.
// Emptying the bag is a second stage with its own flag, "openvarv".
PropDef vacuum() {
  PropDef p = prop("Symbol12copy12_1845", "UseTargetClip", 600, 100,
                   frames({{"a vacuum cleaner, no fuse"}, run("the vacuum cleaner running", 8),
                           {"the vacuum cleaner: its bag is full", "the bag open: five things fell out"}}));
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 8}, {colour::open, 2}});
  p.children = {look.targetChild(26, 0, 120, "fuse box - use here", 1, 1), look.tapChild("zs1", 0, 120, "open the bag", 10, 10)};
  const std::vector<std::pair<int, std::string>> spilled = {
      {15, "paint box"}, {16, "blue paint"}, {17, "red paint"}, {18, "green paint"}, {19, "yellow paint"}};
  for (size_t k = 0; k < spilled.size(); ++k) {
    // Three items above and two below, both rows centred: k = 0, 1, 2 gives x = -230, 0, 230, and
    // k = 3, 4 gives -115, 115.
    const double x = k < 3 ? (static_cast<double>(k) - 1) * 230 : (static_cast<double>(k) - 3.5) * 230;
    p.children.push_back(look.itemCalled(spilled[k].first, x, k < 3 ? 120 : 220, spilled[k].second, 11, 11));
  }
  on(p, 1, {useTarget(26), when({is("use13")}, {go(10)})});
  steps(p, 2, 10, 500);
  // The flag is what Picture.cpp reads to restore frame 11 on a rebuild; frame 1 by itself would
  // lead back no further than the full bag on frame 10.
  on(p, 10, {blockerOff(), click("zs1", {set("openvarv"), go(11)})});
  return on(p, 11, {hold(), pickup(15), pickup(16), pickup(17), pickup(18), pickup(19)});
}

// The first tap lifts the cup; only then is the screwdriver under it to be taken.
PropDef cup() {
  PropDef p = prop("Symbol2copy16_1763", "ClickStepClip", 520, 100,
                   {"a cup upside down", "the cup lifted", "the cup lifted"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::open, 2}});
  p.children = {look.tapChild("thing2", 0, kBelow, "lift the cup", 1, 1), look.itemCalled(2, 0, kBelow, "screwdriver", 3, 3)};
  // "openvart" is stored with the tap, so Picture.cpp's restore entry brings the cup back lifted,
  // on frame 3.
  on(p, 1, {click("thing2", {set("openvart"), go(3)})});
  return on(p, 3, {hold(), pickup(2), when({is("th2")}, {set("openvart")})});
}

// The dial that holds the handle comes with it: it is there to turn only once the handle is in.
PropDef door() {
  PropDef p = prop("Symbol19copy5_1823", "ExitClip", 420, 300,
                   {"the door, no handle", "the door: a handle, held by the dial", "the door opens"});
  p.fills = fillRuns({{colour::fixture, 2}, {colour::open, 1}});
  // The same offset places the handle plate in Picture.cpp, so the dial appears where the handle
  // was used; change the two together.
  p.children = {place("rotation12", "rotation12", kDoorDialX, 0, 2, 3)};
  on(p, 3, {call("pbackfunf"), blockerOn(), exitLevel()});
  return p;
}

// A container that a lock opens: shut until its flag is set, then offers its find.
PropDef holder(std::string className, std::string shut, std::string opened, std::string flag, int item,
               std::string what) {
  // The flag is read on frame 1, so a rebuilt holder opens by itself: with "open5" set, the box of
  // symbols goes to frame 2 and offers item 8.
  PropDef p = prop(std::move(className), "PickupHolder", 460, 100, {std::move(shut), std::move(opened)});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.itemCalled(item, 0, 110, std::move(what), 2, 2)};
  on(p, 1, {when({is(std::move(flag))}, {go(2)})});
  return on(p, 2, {hold(), pickup(item)});
}

PropDef cupboard() {
  PropDef p = prop("Symbol15copy4_1740", "PickupHolder", 560, 100,
                   {"a cupboard, locked by the colour lock beside it", "the cupboard open: a safe inside"});
  p.fills = {colour::fixture, colour::open};
  // The safe sits inside the cupboard and shows on frame 2 alone. Picture.cpp reaches it by the
  // path "cupcolor.cuppzz2" and lists the cupboard's restore ahead of the safe's, so this child's
  // name has to match.
  p.children = {place("cuppzz2", "Symbol13copy8_1741", 0, 170, 2, 2)};
  return on(p, 1, {when({is("open15")}, {go(2)})});
}

// Unlike the holders, it checks no flag itself: Picture.cpp's restore on "open16" moves it to
// frame 2.
PropDef safe() {
  PropDef p = prop("Symbol13copy8_1741", "PickupHolder", 460, 100, {"a small safe, locked", "the safe open"});
  p.fills = {colour::fixture, colour::open};
  p.children = {look.itemCalled(11, 0, 110, "brush", 2, 2)};
  return on(p, 2, {hold(), pickup(11)});
}

}  // namespace

void addProps(RoomDef& room) {
  // Taken by value because the elements of an initializer list are const and couldn't be moved
  // from. The class names must match those placed in Picture.cpp, or in cupboard() for the safe.
  for (PropDef p : {plate(), clock(), shutter(), hatch(), painting(), vacuum(), cup(), door(), cupboard(), safe(),
                    holder("Symbol25copy5_1785", "a drawer under the lock, shut", "the drawer open", "open3", 3, "envelope"),
                    holder("Symbol5copy13_1771", "a drawer under the tiles, shut", "the drawer open", "open4", 4, "small key"),
                    holder("_123_1810", "a little drawer, shut", "the little drawer open", "open12", 10, "tin key"),
                    holder("Symbol11copy10_1795", "a box with four symbol dials, locked", "the box of symbols open",
                           "open5", 8, "lever"),
                    holder("Symbol14copy5_1832", "a lamp box with four colour dials, locked", "the lamp box open",
                           "open22", 13, "door handle")})
    room.props.push_back(std::move(p));
}

}  // namespace levels::level8

// Room 7's clips that carry out item uses, the tap whose water loops until item 1 is used on it,
// the holder of item 7 and the exit door.

#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"
#include "props/PlaybackClip.h"

namespace levels::level7 {

namespace {

constexpr double kWide = 260;

// "tub - item 4 going in (2 of 5)": captions for the frames of one run.
void runLooks(std::vector<std::string>& looks, int first, int last, const std::string& what) {
  for (int f = first; f <= last; ++f)
    looks[f - 1] = what + " (" + std::to_string(f - first + 1) + " of " + std::to_string(last - first + 1) + ")";
}

// The tub takes item 4, then item 3; its second run sets `open7` and opens a view behind it.
PropDef tub() {
  std::vector<std::string> looks(11);
  looks[0] = "tub - empty";
  runLooks(looks, 2, 6, "tub - item 4 going in");
  looks[6] = "tub - item 4 in";
  runLooks(looks, 8, 10, "tub - item 3 going in");
  looks[10] = "tub - open: a gap behind it";
  PropDef p = prop("DFGDFHD_1262", "UseTargetClip", kWide, kStrip, colour::fixture, looks);
  p.children = {look.targetChild(1, 0, 50, "use an item here", 1, 1), look.targetChild(2, 0, 50, "use an item here", 7, 7),
                look.linkChild("ac", 0, 50, "look behind the tub", 11, 11)};
  on(p, 2, {blockerOn()});
  timedRun(p, 2, 7);
  on(p, 7, {blockerOff(), useTarget(2)});
  on(p, 8, {blockerOn()});
  timedRun(p, 8, 11);
  on(p, 11, {blockerOff(), set("open7"), viewLink("ac", "", "zoom15")});
  return p;
}

// The locker's keyhole takes item 7; the run opens the locker and returns to it, leaving the
// blocker for the open locker to hide.
PropDef keyhole() {
  PropDef p = prop("ghjkj_1323", "UseTargetClip", kWide, kStrip, colour::fixture,
                   {"keyhole - locked", "keyhole - item 7 turning", "keyhole - item 7 turning", "keyhole - unlocked"});
  p.children = {look.targetChild(4, 0, 50, "use an item here", 1, 1)};
  on(p, 2, {blockerOn()});
  timedRun(p, 2, 4);
  on(p, 4, {set("open14"), later(400, {view("zoom6")})});
  return p;
}

// The door takes item 6; the run unlocks it and shows the exit, which ends the level.
PropDef door() {
  PropDef p = prop("ghjkhkhj_1328", "UseTargetClip", kWide, kStrip, colour::fixture,
                   {"door lock - locked", "door lock - item 6 turning", "door lock - item 6 turning",
                    "door lock - item 6 turning", "door lock - unlocked"});
  p.children = {look.targetChild(3, 0, 50, "use an item here", 1, 1)};
  on(p, 2, {blockerOn()});
  timedRun(p, 2, 5);
  on(p, 5, {set("open12"), later(400, {view("zoom21")})});
  return p;
}

// The water of the tap: it loops at the frame rate (frames 2 to 17) until item 1 is used on it;
// that run skips frames and ends with a way down the drain, where item 7 lies.
PropDef water() {
  std::vector<std::string> looks(37, "water - filling item 1");
  looks[0] = "water - still";
  runLooks(looks, 2, 18, "water - running");
  looks[36] = "water - drained: the drain is open";
  PropDef p = prop("Symbol2copy8_1257", "UseTargetClip", kWide, kStrip, colour::fixture, looks);
  p.children = {look.targetChild(5, 0, 50, "use an item here", 1, 18), look.linkChild("vf", 0, 50, "look down the drain", 37, 37),
                look.itemPicture(7, 0, 95, 37, 37)};
  props::idleLoop(p, 2, 17);
  on(p, 19, {blockerOn(), step(22)});
  for (auto [from, to] : {std::pair{22, 25}, {25, 29}, {29, 33}, {33, 37}}) on(p, from, {step(to)});
  on(p, 37, {blockerOff(), viewLink("vf", "", "zoom5"), hideTaken(7)});
  return p;
}

// The tap holds the water; built, it starts the water's loop unless item 1 has been used on it.
PropDef tap() {
  PropDef p = prop("Symbol1copy17_1256", "PlaybackClip", kWide, kStrip, colour::fixture, {"tap"});
  p.children = {place("water", "Symbol2copy8_1257", 0, 60)};
  on(p, 1, {when({isnt("use5")}, {play("water", 2)})});
  return p;
}

// Down the drain: item 7, offered each time the view is shown.
PropDef drain() {
  PropDef p = prop("hjklj_kl_lk__1320", "PickupHolder", kWide, kStrip, colour::fixture, {"the drain"});
  p.children = {look.itemChild(7, 0, 50)};
  on(p, 1, {pickup(7)});
  return p;
}

// The exit door: shut, it links to its lock; frame 6 ends the level.
PropDef exitDoor() {
  PropDef p = prop("FASDFSDAFSD_1269", "ExitClip", kWide, kStrip, colour::fixture,
                   {"exit door - locked", "exit door - opening", "exit door - opening", "exit door - opening",
                    "exit door - opening", "exit door - open: you are out"});
  p.children = {look.linkChild("cb", 0, 50, "look at the lock", 1, 1)};
  on(p, 1, {viewLink("cb", "", "zoom20")});
  on(p, 6, {hide("@back_btn"), exitLevel()});
  return p;
}

}  // namespace

void addUseProps(RoomDef& room) {
  for (PropDef p : {tub(), keyhole(), door(), water(), tap(), drain(), exitDoor()}) room.props.push_back(std::move(p));
}

}  // namespace levels::level7

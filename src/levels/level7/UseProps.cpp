// Room 7's clips that carry out item uses, the tap whose water loops until item 1 is used on it,
// the holder of item 7 and the exit door.

#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"
#include "props/PlaybackClip.h"

namespace levels::level7 {

namespace {

// A prop whose frames run through states: {caption, fill, frames} in frame order.
struct Phase {
  std::string look;
  uint32_t fill;
  int frames;
};

PropDef staged(std::string className, std::string kind, const std::vector<Phase>& phases) {
  std::vector<std::string> looks;
  for (const Phase& s : phases) looks.insert(looks.end(), static_cast<size_t>(s.frames), s.look);
  PropDef p = prop(std::move(className), std::move(kind), kWide, kStrip, colour::fixture, looks);
  for (const Phase& s : phases) p.fills.insert(p.fills.end(), static_cast<size_t>(s.frames), s.fill);
  return p;
}

std::string with(int item, const std::string& what) { return std::string(itemName(item)) + " " + what; }

// The tub takes item 4, then item 3; its second run sets `open7` and opens a view behind it.
PropDef tub() {
  PropDef p = staged("DFGDFHD_1262", "UseTargetClip",
                     {{"tub - empty", colour::fixture, 1},
                      {"tub - " + with(4, "going in"), colour::moving, 5},
                      {"tub - " + with(4, "in"), colour::fixture, 1},
                      {"tub - " + with(3, "going in"), colour::moving, 3},
                      {"tub - a gap behind it", colour::open, 1}});
  p.children = {look.targetChild(1, 0, kTapped, "use an item here", 1, 1),
                look.targetChild(2, 0, kTapped, "use an item here", 7, 7),
                look.linkChild("ac", 0, kTapped, "look behind the tub", 11, 11)};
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
  PropDef p = staged("ghjkj_1323", "UseTargetClip",
                     {{"keyhole - locked", colour::fixture, 1},
                      {"keyhole - turning", colour::moving, 2},
                      {"keyhole - unlocked", colour::open, 1}});
  p.children = {look.targetChild(4, 0, kTapped, "use an item here", 1, 1)};
  on(p, 2, {blockerOn()});
  timedRun(p, 2, 4);
  on(p, 4, {set("open14"), later(400, {view("zoom6")})});
  return p;
}

// The door takes item 6; the run unlocks it and shows the exit, which ends the level.
PropDef door() {
  PropDef p = staged("ghjkhkhj_1328", "UseTargetClip",
                     {{"door lock - locked", colour::fixture, 1},
                      {"door lock - turning", colour::moving, 3},
                      {"door lock - unlocked", colour::open, 1}});
  p.children = {look.targetChild(3, 0, kTapped, "use an item here", 1, 1)};
  on(p, 2, {blockerOn()});
  timedRun(p, 2, 5);
  on(p, 5, {set("open12"), later(400, {view("zoom21")})});
  return p;
}

// The water of the tap: it loops at the frame rate (frames 2 to 17) until item 1 is used on it;
// that run skips frames and ends with a way down the drain, where item 7 lies.
PropDef water() {
  PropDef p = staged("Symbol2copy8_1257", "UseTargetClip",
                     {{"water - still", colour::fixture, 1},
                      {"water - running", colour::water, 17},
                      {"water - draining", colour::moving, 18},
                      {"water - drained", colour::open, 1}});
  p.children = {look.targetChild(5, 0, kTapped, "use an item here", 1, 18),
                look.linkChild("vf", 0, kTapped, "look down the drain", 37, 37),
                seenItem(7, 0, kTapped + 40 + 6 + 20, 37, 37)};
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
  p.children = {takeItem(7, 0, kTapped)};
  on(p, 1, {pickup(7)});
  return p;
}

// The exit door: shut, it links to its lock; frame 6 ends the level.
PropDef exitDoor() {
  PropDef p = staged("FASDFSDAFSD_1269", "ExitClip",
                     {{"exit door - locked", colour::fixture, 1},
                      {"exit door - opening", colour::moving, 4},
                      {"exit door - open", colour::open, 1}});
  p.children = {look.linkChild("cb", 0, kTapped, "look at the lock", 1, 1)};
  on(p, 1, {viewLink("cb", "", "zoom20")});
  on(p, 6, {hideBackButton(), exitLevel()});
  return p;
}

}  // namespace

void addUseProps(RoomDef& room) {
  for (PropDef p : {tub(), keyhole(), door(), water(), tap(), drain(), exitDoor()}) room.props.push_back(std::move(p));
}

}  // namespace levels::level7

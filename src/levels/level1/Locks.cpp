// Room 1's four dial locks, built into its views. A dial counts as right only when it lands on
// its target while the lock's gate holds; a check runs a short while after every tap, and opens
// the lock once the gate and all three dials are right.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

struct Lock {
  const char* view;
  const char* function;  // the view script's part that arms the dials
  const char* dial;      // dial names: dial + 1..3
  const char* dialFlag;  // their flags: dialFlag + 1..3
  int target[3];
  const char* gate;
  double checkDelay[3];
  const char* check;
  const char* solvedFlag;
  const char* successView;
  bool entryCheck;
  const char* symbol;    // what the dials show, counted: "1 " + one, "2 " + symbol
  const char* one;
  // Its view arms the dials only while the lock is shut; solved, it shows the code as a picture.
  bool showsCodeSolved;
};

const Lock kLocks[] = {
    {"zs9", "scissorLock", "scissor", "scissorVar", {2, 1, 3}, "d6", {300, 300, 300}, "solvePuz1Func", "d7", "zs8",
     true, "pairs of scissors", "pair of scissors", false},
    {"zs11", "bladeLock", "blade", "bladeVar", {3, 1, 2}, "d8", {200, 200, 100}, "solvePuz2Func", "d9", "zs10", true,
     "blades", "blade", false},
    {"zs14", "bottleLock", "bottle", "bottleVar", {3, 2, 1}, "d11", {300, 300, 300}, "solvePuz3", "d12", "zs13", true,
     "bottles", "bottle", true},
    {"zs19", "firstAidLock", "firstAidObj", "firstAidObjVar", {3, 3, 3}, "dummyVar8", {300, 300, 300}, "solvePuz4Func",
     "d13", "zs18", false, "crosses", "cross", false},
};

std::vector<std::string> dialLooks(const Lock& lock) {
  const std::string s = lock.symbol;
  return {std::string("1 ") + lock.one, "2 " + s, "3 " + s};
}

PropDef dialClass(const Lock& lock) {
  return props::prop(std::string("dial_") + lock.dial, "", 150, 150, colour::tappable, dialLooks(lock));
}

// The same dial once it turns no more: a picture of the symbol it shows.
PropDef solvedDialClass(const Lock& lock) {
  return seen(
      props::prop(std::string("solvedDial_") + lock.dial, "StateCopy", 150, 150, colour::picture, dialLooks(lock)));
}

double dialX(int k) { return 375 + 200 * (k - 1); }

}  // namespace

void addLocks(RoomDef& room) {
  for (const Lock& lock : kLocks) {
    room.props.push_back(dialClass(lock));
    Actions arm;
    for (int k = 1; k <= 3; ++k) {
      const std::string dial = lock.dial + std::to_string(k);
      const std::string flag = lock.dialFlag + std::to_string(k);
      const int target = lock.target[k - 1];
      // The dials come back on frame 1 but their flags stay: a dial that counts shows its target.
      arm.push_back(when({is(flag)}, {goTo(dial, target)}));
      if (lock.entryCheck) arm.push_back(when({frameIs(dial, target)}, {set(flag)}));
      arm.push_back(click(dial, {clear(flag), nextFrameWrapping(dial), when({frameIs(dial, target), is(lock.gate)}, {set(flag)}),
                                 later(lock.checkDelay[k - 1], {call(lock.check)})}));
    }
    room.functions[lock.function] = arm;
    room.functions[lock.check] = {
        when({is(lock.gate), is(std::string(lock.dialFlag) + "1"), is(std::string(lock.dialFlag) + "2"),
              is(std::string(lock.dialFlag) + "3")},
             {set(lock.solvedFlag), view(lock.successView)})};
    if (lock.showsCodeSolved) room.props.push_back(solvedDialClass(lock));
    for (ViewDef& v : room.views) {
      if (v.label != lock.view) continue;
      for (int k = 1; k <= 3; ++k)
        v.children.push_back(place(lock.dial + std::to_string(k), std::string("dial_") + lock.dial, dialX(k), 360));
      if (!lock.showsCodeSolved) continue;
      Actions solvedLook;
      for (int k = 1; k <= 3; ++k) {
        const std::string picture = std::string("solved_") + lock.dial + std::to_string(k);
        ChildDef c = place(picture, std::string("solvedDial_") + lock.dial, dialX(k), 360);
        c.hidden = true;
        v.children.push_back(c);
        solvedLook.push_back(hide(lock.dial + std::to_string(k)));
        solvedLook.push_back(show(picture));
        solvedLook.push_back(goTo(picture, lock.target[k - 1]));
      }
      v.steps.push_back(when({is(lock.solvedFlag)}, solvedLook));
    }
  }
}

}  // namespace levels::level1

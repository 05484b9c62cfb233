// Room 5's dial locks: three read the order in which a set of clues was found, three have a
// fixed code that counts only once its precondition holds, and the wheels open the water.

#include "levels/common/Tables.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

PuzzleDef lock(std::string className, int dials, int frames, std::string openFlag, Actions onSuccess) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "z", dials, frames);
  p.openFlag = std::move(openFlag);
  p.armGuard = true;
  p.onSuccess = std::move(onSuccess);
  return p;
}

// Dial k must show the clue found k-th; frame N of a dial pictures clue N.
PuzzleDef orderLock(std::string className, std::string record, std::string openFlag, Actions onSuccess,
                    std::vector<std::string> clues) {
  PuzzleDef p = lock(std::move(className), 3, 3, std::move(openFlag), std::move(onSuccess));
  p.record = std::move(record);
  p.captions = std::move(clues);
  return p;
}

PuzzleDef codeLock(std::string className, int frames, std::vector<int> code, std::string precondition,
                   std::string openFlag, Actions onSuccess) {
  PuzzleDef p = lock(std::move(className), static_cast<int>(code.size()), frames, std::move(openFlag),
                     std::move(onSuccess));
  p.target = std::move(code);
  p.precondition = std::move(precondition);
  return p;
}

}  // namespace

void addLocks(RoomDef& room) {
  room.puzzles = {
      orderLock("puzzle51", "pusharr", "opensymbol", {set("opensymbol"), call("freefun1"), view("s9")},
                {"green cream", "blue cream", "pink cream"}),
      orderLock("puzzle52", "pusharr1", "openbondage", {set("openbondage"), call("freefun2"), view("s16")},
                {"star", "moon", "sun"}),
      codeLock("puzzle53", 10, {2, 3, 8}, "waterclue", "opennumber", {set("opennumber"), view("s21")}),
      orderLock("puzzle54", "pusharray", "openshamboo", {set("openshamboo"), call("freefun4"), view("s9")},
                {"red soap", "green soap", "blue soap"}),
      codeLock("puzzle55", 8, {2, 5, 8, 6}, "n17", "openarrow", {set("openarrow"), call("freefun5"), view("s29")}),
      codeLock("puzzle56", 10, {6, 2, 3}, "ph9", "openpuzzle", {set("openpuzzle"), view("s34")}),
  };

  // The wheels are the room's own lock: no interstitial, and once solved its outcome comes
  // even if the player has gone back meanwhile; only the view change waits for "s20" to show.
  PuzzleDef wheels = codeLock("wheelsLock", 8, {4, 5, 5}, "openclues", "openwheel",
                              {set("openwheel"), call("freefun3"), when({viewIs("s20")}, {view("s19")})});
  wheels.askAd = false;
  wheels.roomKeepsSuccess = true;
  room.puzzles.push_back(wheels);
}

}  // namespace levels::level5

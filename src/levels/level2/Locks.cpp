/*
 * Builds the room's five puzzles: four dial locks from one helper, and a tile swap. They form a
 * chain through flags, since what opens one can be the precondition of another: the swap sets
 * openShampoo, which puzzle1 requires. Two locks have a fixed target, while the other two take
 * theirs from a record filled during play.
 */
#include "levels/level2/Layout.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

PuzzleDef dialLock(const std::string& className, int dials, std::vector<std::string> symbols, const std::string& openFlag,
                   const std::string& cleanupFunction, const std::string& successView) {
  // The number of positions comes from the symbol list, so each position has a caption.
  PuzzleDef p = puzzleOf("DialLock", className, "z", dials, static_cast<int>(symbols.size()));
  p.captions = std::move(symbols);
  p.openFlag = openFlag;
  p.armGuard = false;  // room 2's locks arm whatever their flag says
  p.armDelayMs = 300;
  p.successDelayMs = 500;
  // The flag is set before the view changes, because restore groups read it to show the opened
  // thing.
  p.onSuccess = {set(openFlag), call(cleanupFunction), view(successView)};
  p.art = box(-300, -110, 600, 220, 0xA0B4C8, "");
  return p;
}

}  // namespace

void addLocks(RoomDef& r) {
  const std::vector<std::string> colours = {"red", "yellow", "blue"};
  const std::vector<std::string> three = {"1", "2", "3"};
  const std::vector<std::string> eight = {"1", "2", "3", "4", "5", "6", "7", "8"};

  // Target 1, 2, 3 reads red, yellow, blue, the order on the unfolded shirt.
  PuzzleDef lock1 = dialLock("puzzle1", 3, colours, "openSymbol", "freefun2", "s7");
  lock1.target = {1, 2, 3};
  lock1.precondition = "openShampoo";
  PuzzleDef lock2 = dialLock("puzzle2", 3, three, "openpaste", "freefun1", "s7");
  lock2.record = "pusharr";
  // Target 2, 5, 8, 6 is what the unrolled paper shows; its last digit also sets opendust.
  PuzzleDef lock3 = dialLock("puzzle3", 4, eight, "openmachine", "freefun3", "s19");
  lock3.target = {2, 5, 8, 6};
  lock3.precondition = "opendust";
  PuzzleDef lock4 = dialLock("puzzle4", 3, three, "opensoap", "freefun4", "s13");
  lock4.record = "pusharr1";
  r.puzzles = {lock1, lock2, lock3, lock4};

  PuzzleDef swap = puzzleOf("SwapPuzzle", "swap", "r", 3, 3);
  swap.captions = {"moon", "sun", "star"};
  swap.start = {1, 2, 3};
  // Star, moon, sun, as on the shirt. The shampoo props repeat these numbers as tile frames.
  swap.target = {3, 1, 2};
  swap.precondition = "opencolor";
  swap.openFlag = "openShampoo";
  swap.successDelayMs = 100;
  swap.onSuccess = {set("openShampoo"), goTo("@shampoo", 3)};  // the shampoo holding it says so
  r.puzzles.push_back(swap);
}

}  // namespace levels::level2

// Room 7's locks: four dial locks and a tile swap that open its containers, and the
// press-counting lock inside the locker.

#include "levels/common/Tables.h"
#include "levels/level7/Parts.h"
#include "levels/level7/Symbols.h"

namespace levels::level7 {

namespace {

// The room's dial locks: armed 400 ms after they are built, solved at the press that leaves
// every dial on its target while the precondition holds; the ad comes at that press and the
// outcome 300 ms later. A lock keeps no memory of being solved: shown again, it can be solved
// again.
PuzzleDef dialLock(std::string className, int dials, std::vector<std::string> symbols, std::vector<int> target,
                   std::string precondition, Actions outcome, int perRow) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "g", dials, static_cast<int>(symbols.size()));
  p.captions = std::move(symbols);
  p.target = std::move(target);
  p.precondition = std::move(precondition);
  p.armDelayMs = 400;
  p.successDelayMs = 300;
  p.onSuccess = std::move(outcome);
  p.params["perRow"] = perRow;
  p.params["dropCursor"] = 1;
  return p;
}

// The red box's tiles: nine pieces of a line, swapped in pairs into the order the clue shows.
PuzzleDef countline() {
  PuzzleDef p = puzzleOf("SwapPuzzle", "countline", "g", 9, 9);
  p.captions = symbols::lineParts();
  p.start = codes::redBoxStart;
  p.target = codes::redBox;
  p.precondition = "open10";
  p.successDelayMs = 300;
  p.onSuccess = {set("open11"), call("freefun2"), view("zoom18")};
  p.params["perRow"] = 3;
  p.params["armAtOnce"] = 1;
  return p;
}

// Inside the locker: the right button pressed twice fills gauge 1, the left one four times more
// fills gauge 2, and the right one up to six presses in all fills gauge 3. Each gauge's end frame
// sets the flag that the views restore it from (whichever gauge shows that frame).
PuzzleDef pressLock() {
  PuzzleDef p;
  p.className = "ghgkjhk_1325";
  p.kind = "PressCountLock";
  p.count = 0;  // no dials or tiles: the kind builds its own buttons and gauges
  p.askAd = false;
  p.names = {{"frame2", "open17"}, {"frame3", "open18"}, {"frame4", "open16"}};
  p.captions = {"left button", "right button"};
  return p;
}

}  // namespace

void addLocks(RoomDef& room) {
  room.puzzles = {
      dialLock("whitedrawsol", 4, symbols::digits(), codes::whiteDrawer, "open1", {set("open2"), view("zoom2")}, 4),
      dialLock("drawcolpuz", 3, symbols::colours(), codes::colourDrawer, "open18", {set("open3"), view("zoom9")}, 3),
      dialLock("shapesol", 18, symbols::shapes(), codes::book, "open4",
               {set("open5"), call("freefun1"), view("zoom11")}, 6),
      dialLock("catpuz", 4, symbols::paws(), codes::catBox, "open7", {set("open9"), view("zoom16")}, 4),
      countline(),
      pressLock(),
  };
}

}  // namespace levels::level7

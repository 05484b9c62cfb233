// Room 3's two dial locks, which open the cupboard.

#include "levels/common/Tables.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

void addLocks(RoomDef& room) {
  // Its code is the order in which the three clues were found: dial k shows the clue found
  // k-th; frame N of a dial stands for clue N.
  PuzzleDef order = puzzleOf("DialLock", "puzzle31", "z", 3, 3);
  order.record = "pusharr";
  order.openFlag = "opensymbol";
  order.armGuard = true;
  order.onSuccess = {set("opensymbol"), call("freefun1"), view("s11")};
  order.captions = {"symbol 1", "symbol 2", "symbol 3"};

  // The code 2, 3, 1 counts only once the robe has been turned.
  PuzzleDef robe = puzzleOf("DialLock", "puzzle32", "z", 3, 3);
  robe.target = {2, 3, 1};
  robe.precondition = "openrobe";
  robe.openFlag = "opendress";
  robe.armGuard = true;
  robe.onSuccess = {set("opendress"), call("freefun2"), view("s14")};
  robe.captions = {"1 stripe", "2 stripes", "3 stripes"};

  room.puzzles.push_back(order);
  room.puzzles.push_back(robe);
}

}  // namespace levels::level3

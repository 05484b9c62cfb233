// Room 4's locks: the symbol lock reads the order in which the three clues were found, the
// drawer's lock has a fixed code that counts once the towel has shown it, and the toolbox's
// buttons are tapped in the order the note gives.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

PuzzleDef dials(std::string className, std::string openFlag, Actions onSuccess, std::vector<std::string> looks) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "z", 3, 3);
  p.openFlag = std::move(openFlag);
  p.armGuard = true;
  p.onSuccess = std::move(onSuccess);
  p.captions = std::move(looks);
  return p;
}

PuzzleDef buttons() {
  PuzzleDef p = puzzleOf("SequenceLock", "puzzle43", "s", 4, 2);
  p.names = {{"holder", "puy"}};
  p.precondition = "numclues";
  p.params = {{"gate1", 1},        {"gate4", 1},        {"resetMs", 100},   {"fill1", 0x5BD06A},
              {"fill2", 0xF05A5A}, {"fill3", 0xF6E05A}, {"fill4", 0x5A8CF0}};
  p.captions = {"green", "red", "yellow", "blue"};
  p.openFlag = "openpuz";
  p.onSuccess = {set("openpuz"), call("freefun3"), goTo("@panel6_mc.toolbox", 3)};
  return p;
}

}  // namespace

void addLocks(RoomDef& room) {
  // Dial k shows the clue found k-th: frame N pictures clue N.
  PuzzleDef symbols =
      dials("puzzle41", "opensymbol", {set("opensymbol"), call("freefun1"), view("s9")}, {"dust", "soap", "paper"});
  symbols.record = "pusharr";
  PuzzleDef drawer = dials("puzzle42", "opentowel", {set("opentowel"), call("freefun2"), view("s6")}, {"1", "2", "3"});
  drawer.target = {3, 1, 2};
  drawer.precondition = "openclue";
  room.puzzles = {symbols, drawer, buttons()};
}

}  // namespace levels::level4

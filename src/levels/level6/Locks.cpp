// Room 6's locks: five dial locks and a tile swap, each opening a container 300 ms after its
// solution, and the line puzzle behind the letter.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

PuzzleDef dialLock(std::string className, int dials, int frames, std::vector<int> code, std::string precondition,
                   std::string flag, std::string view) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "g", dials, frames);
  p.target = std::move(code);
  p.precondition = std::move(precondition);
  p.openFlag = flag;
  p.armDelayMs = 400;
  p.successDelayMs = 300;
  p.onSuccess = {set(std::move(flag)), engine::view(std::move(view))};
  p.params["dropCursor"] = 1;
  return p;
}

// The line puzzle's board: five rows, one per group, each a straight run of anchors with the
// group's checkpoints between them, so that one stroke along a row passes them all.
PuzzleDef lineBoard() {
  PuzzleDef p;
  p.className = "connectpuz";
  p.kind = "TracePuzzle";
  p.precondition = "open7";
  p.successDelayMs = 500;
  p.askAd = false;  // the ad comes last, after the view change
  p.onSuccess = {set("open24"), call("freefun2"), engine::view("zoom10"), interAd()};
  p.art = box(-40, 0, 960, 480, 0xFAF6EE, "");  // the rows of dots, 20 px clear of every edge
  struct Group {
    int first, last;           // anchors
    std::vector<int> hits;     // checkpoints
    std::string layout;        // 'a' an anchor, 'h' a checkpoint, left to right
  };
  const std::vector<Group> groups = {
      {1, 5, {1, 2, 3, 4}, "ahahahaha"},
      {6, 10, {6, 7, 8, 9}, "ahahahaha"},
      {11, 15, {10, 11, 12, 13, 14}, "ahahahhaha"},
      {16, 19, {15, 16, 17, 18}, "ahahahha"},
      {20, 25, {19, 20, 21, 22, 23, 24}, "ahahahahahha"},
  };
  p.params["groups"] = static_cast<int>(groups.size());
  for (size_t gi = 0; gi < groups.size(); ++gi) {
    const Group& g = groups[gi];
    const int number = static_cast<int>(gi) + 1;
    const std::string name = "group" + std::to_string(number);
    p.params[name + ".first"] = g.first;
    p.params[name + ".last"] = g.last;
    p.params[name + ".endA"] = g.first;
    p.params[name + ".endB"] = g.last;
    const int y = 40 + 100 * static_cast<int>(gi);
    const int pitch = 880 / static_cast<int>(g.layout.size() - 1);
    int anchor = g.first;
    size_t hit = 0;
    for (size_t i = 0; i < g.layout.size(); ++i) {
      const int x = static_cast<int>(i) * pitch;
      const std::string n = g.layout[i] == 'a' ? "a" + std::to_string(anchor++) : "hit" + std::to_string(g.hits[hit++]);
      p.params[n + ".x"] = x;
      p.params[n + ".y"] = y;
    }
    for (int h : g.hits) {
      const std::string n = "hit" + std::to_string(h);
      p.params[n + ".group"] = number;
      p.params[n + ".needs"] = number - 1;
      p.params[n + ".chain"] = number;
    }
  }
  // Group 2's later checkpoints count at any time; group 4 tests hit15 as a chain of its own.
  for (int h : {7, 8, 9}) p.params["hit" + std::to_string(h) + ".needs"] = 0;
  for (int h : {16, 17, 18}) p.params["hit" + std::to_string(h) + ".chain"] = 6;
  return p;
}

}  // namespace

void addLocks(RoomDef& room) {
  PuzzleDef changepuz = dialLock("changepuz", 16, 16, {}, "open15", "open17", "zoom14");
  for (int k = 1; k <= 16; ++k) changepuz.target.push_back(k);
  changepuz.params["perRow"] = 4;

  PuzzleDef shapepuz = puzzleOf("SwapPuzzle", "shapepuz", "g", 8, 8);
  shapepuz.start = kTilesStart;
  shapepuz.target = kTilesSolved;
  shapepuz.precondition = "open13";
  shapepuz.successDelayMs = 300;
  shapepuz.onSuccess = {set("open14"), call("freefun1"), view("zoom16")};
  shapepuz.captions = shapes();
  shapepuz.params["armAtOnce"] = 1;

  room.puzzles = {
      dialLock("solution1", 4, 4, kDrawerCode, "open1", "open12", "zoom2"),
      dialLock("boxpuz", 4, 10, kBoxCode, "open3", "open4", "zoom5"),
      dialLock("draw2sol", 4, 10, kSecondDrawerCode, "open5", "open6", "zoom8"),
      dialLock("solution2", 4, 4, kCaseCode, "open9", "open10", "zoom14"),
      changepuz,
      shapepuz,
      lineBoard(),
  };
}

}  // namespace levels::level6

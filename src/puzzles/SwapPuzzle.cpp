/*
 * Runs a picture-swapping puzzle from arming to outcome. Once on a stage, setUp either shows a
 * finished board without handlers or sets the start frames and routes presses to press. That
 * method keeps the pending pick in picked_ (0 means none) and pickedFrame_, then compares the
 * whole board with the target.
 */
#include "puzzles/SwapPuzzle.h"

#include "engine/Room.h"
#include "puzzles/PuzzleParts.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {
constexpr double kTileSize = 90;
}  // namespace

SwapPuzzle::SwapPuzzle(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  tiles_ = buildParts(*this, def_, kTileSize);
}

void SwapPuzzle::onFirstAdded() {
  stage::Clip::onFirstAdded();
  stage::Stage* st = stage();
  if (!st) return;
  // Tiles are armed a zero delay after the build, or with "armAtOnce" as the puzzle is built.
  if (def_.params.count("armAtOnce") && def_.params.at("armAtOnce") != 0) {
    setUp();
    return;
  }
  auto me = std::static_pointer_cast<SwapPuzzle>(shared_from_this());
  st->delay(0, [me] { me->setUp(); }, me, stage::IfDetached::Drop);
}

namespace {

int param(const engine::PuzzleDef& def, const std::string& name) {
  auto it = def.params.find(name);
  return it == def.params.end() ? 0 : it->second;
}

}  // namespace

void SwapPuzzle::setUp() {
  engine::Room* room = stage::ancestorOf<engine::Room>(this);
  if (!room) return;
  if (def_.staysSolved && room->solvedBefore(def_.className)) {
    // Built again once solved: the solution, not a new shuffle, and nothing armed.
    for (int k = 1; k <= def_.count && k <= static_cast<int>(def_.target.size()); ++k) tile(k).gotoAndStop(def_.target[k - 1]);
    drawPartsAsSeen(tiles_, def_, kTileSize);
    solved_ = true;
    return;
  }
  if (!def_.openFlag.empty() && room->flag(def_.openFlag)) {
    drawPartsAsSeen(tiles_, def_, kTileSize);
    return;
  }
  // A random start: tile k shows the k-th of the frames randomLo..randomHi in the shell's order.
  std::vector<int> start = def_.start;
  // Without a positive randomHi, or without a shell, the definition's own start frames stay in
  // use. Tiles beyond the end of either list start on frame 1.
  if (param(def_, "randomHi") > 0)
    if (auto* sh = shell::GameShell::of(*this)) start = sh->generateRandom(param(def_, "randomLo"), param(def_, "randomHi"));
  for (int k = 1; k <= def_.count; ++k) {
    stage::Clip& t = tile(k);
    t.gotoAndStop(k - 1 < static_cast<int>(start.size()) ? start[k - 1] : 1);
    t.handCursor = true;
    t.on(stage::EventType::Press, "tile", [this, k](stage::Event&) { press(k); });
  }
}

void SwapPuzzle::press(int k) {
  if (solved_ || k < 1 || k > def_.count) return;
  const bool glow = param(def_, "glow") != 0;
  if (picked_ == 0) {
    picked_ = k;
    // The swap overwrites this tile before the other one is set, so its frame must be remembered.
    // With frames 2 and 1, pressing tile 1 and then tile 2 stores 2, puts 1 on the first and 2 on
    // the second.
    pickedFrame_ = tile(k).currentFrame();
    if (glow) tile(k).filters = {def_.pickGlow};
  } else if (picked_ == k) {
    picked_ = 0;
    if (glow) tile(k).filters.clear();
  } else {
    if (glow)
      for (auto& each : tiles_) each->filters.clear();
    tile(picked_).gotoAndStop(tile(k).currentFrame());
    tile(k).gotoAndStop(pickedFrame_);
    picked_ = 0;
  }
  // The check follows picks and drops as well as swaps, so a board that already matches is solved
  // by the next press after a missing flag is set.
  engine::Room* room = stage::ancestorOf<engine::Room>(this);
  if (!room) return;
  // A target list shorter than the tile count can't be met: the first tile without an entry ends
  // the check.
  for (int t = 1; t <= def_.count; ++t)
    if (t > static_cast<int>(def_.target.size()) || tile(t).currentFrame() != def_.target[t - 1]) return;
  if (!def_.precondition.empty() && !room->flag(def_.precondition)) return;
  for (const std::string& f : def_.alsoRequired)
    if (!room->flag(f)) return;
  if (!room->test(def_.conditions, false, *this)) return;
  // Set before the success delay starts, so that presses during the wait return at once.
  solved_ = true;
  if (def_.staysSolved) room->noteSolved(def_.className);
  for (auto& each : tiles_) {
    each->off(stage::EventType::Press, "tile");
    each->handCursor = false;
  }
  drawPartsAsSeen(tiles_, def_, kTileSize);
  if (def_.askAd)
    if (auto* sh = shell::GameShell::of(*this)) sh->interAdFun();
  afterSuccess(*this, def_, def_.successDelayMs);
}

}  // namespace puzzles

/*
 * Turns a row of dials and compares them with a code after every turn. Being added to the stage
 * leads either to the solved picture, with nothing armed, or to a delayed arming that gives the
 * dials their press handlers. The press that completes the code marks the lock solved, runs the
 * immediate actions, takes the handlers off and hands the outcome to the shared delayed runner.
 */
#include "puzzles/DialLock.h"

#include "engine/Room.h"
#include "puzzles/PuzzleParts.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {
// Building and redrawing must use the same size, since a redraw replaces the art of the frames.
constexpr double kDialSize = 110;
}  // namespace

DialLock::DialLock(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  dials_ = buildParts(*this, def_, kDialSize);
}

void DialLock::onFirstAdded() {
  stage::Clip::onFirstAdded();
  stage::Stage* st = stage();
  if (!st) return;
  if (showSolution()) return;
  // Built open, it will arm nothing: its dials show as pictures from the start.
  if (guarded()) drawPartsAsSeen(dials_, def_, kDialSize);
  auto me = std::static_pointer_cast<DialLock>(shared_from_this());
  st->delay(def_.armDelayMs, [me] { me->arm(); }, me, stage::IfDetached::Drop);
}

bool DialLock::guarded() const {
  engine::Room* room = stage::ancestorOf<engine::Room>(const_cast<DialLock*>(this));
  // Neither an empty openFlag nor a lock outside a room counts as guarded.
  return def_.armGuard && room && !def_.openFlag.empty() && room->flag(def_.openFlag);
}

void DialLock::arm() {
  // Asked again here because the flag may have been set during the arming delay.
  if (guarded()) {
    drawPartsAsSeen(dials_, def_, kDialSize);
    return;
  }
  for (int k = 1; k <= def_.count; ++k) {
    stage::Clip& d = dial(k);
    d.handCursor = true;
    d.on(stage::EventType::Press, "dial", [this, k](stage::Event&) { press(k); });
  }
}

bool DialLock::showSolution() {
  engine::Room* room = stage::ancestorOf<engine::Room>(this);
  if (!def_.staysSolved || !room || !room->solvedBefore(def_.className)) return false;
  const std::vector<int>& code = def_.record.empty() ? def_.target : room->record(def_.record);
  // A code shorter than the row leaves the remaining dials on their starting frames.
  for (int k = 1; k <= def_.count && k <= static_cast<int>(code.size()); ++k) dial(k).gotoAndStop(code[k - 1]);
  drawPartsAsSeen(dials_, def_, kDialSize);
  solved_ = true;
  return true;
}

bool DialLock::codeShown() const {
  engine::Room* room = stage::ancestorOf<engine::Room>(const_cast<DialLock*>(this));
  if (!room) return false;
  const std::vector<int>& code = def_.record.empty() ? def_.target : room->record(def_.record);
  for (int k = 1; k <= def_.count; ++k) {
    // An entry not yet recorded matches no dial.
    if (k > static_cast<int>(code.size()) || dial(k).currentFrame() != code[k - 1]) return false;
  }
  for (const std::string& f : def_.alsoRequired)
    if (!room->flag(f)) return false;
  // Only press() asks this, so conditions that come true while the code already stands solve
  // nothing until a later press finds the code again.
  return (def_.precondition.empty() || room->flag(def_.precondition)) &&
         room->test(def_.conditions, false, *const_cast<DialLock*>(this));
}

void DialLock::press(int k) {
  if (solved_ || k < 1 || k > def_.count) return;
  stage::Clip& d = dial(k);
  // Wraps past the last frame: with 6 frames, 5 goes to 6 and 6 to 1.
  d.gotoAndStop(d.currentFrame() < d.totalFrames() ? d.currentFrame() + 1 : 1);
  if (!codeShown()) return;
  // Set before any actions run, so a press() reached from them returns at once.
  solved_ = true;
  if (def_.staysSolved)
    if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->noteSolved(def_.className);
  if (!def_.atSolve.empty())
    if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->run(def_.atSolve, *this);
  // Some rooms' dials keep the hand cursor after the solution; with "dropCursor" they lose it.
  const bool dropCursor = def_.params.count("dropCursor") && def_.params.at("dropCursor") != 0;
  for (auto& each : dials_) {
    each->off(stage::EventType::Press, "dial");
    if (dropCursor) each->handCursor = false;
  }
  if (dropCursor) drawPartsAsSeen(dials_, def_, kDialSize);
  if (def_.askAd)
    if (auto* sh = shell::GameShell::of(*this)) sh->interAdFun();
  afterSuccess(*this, def_, def_.successDelayMs);
}

}  // namespace puzzles

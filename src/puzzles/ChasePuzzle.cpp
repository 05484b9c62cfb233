/*
 * Moves a marker round a board, driven by a repeating tick and by presses. Each tick reshuffles
 * the list of tiles still to visit and lights its front entry; one press lifts the marker, and a
 * later one on that front entry sets it down and shortens the list. The tick also wires the
 * presses, so no tile reacts before the first tick has run.
 */
#include "puzzles/ChasePuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/Room.h"
#include "puzzles/PuzzleParts.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {

int param(const engine::PuzzleDef& def, const std::string& name, int fallback) {
  auto it = def.params.find(name);
  return it == def.params.end() ? fallback : it->second;
}

}  // namespace

ChasePuzzle::ChasePuzzle(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  board_ = std::make_shared<stage::Clip>("puz");
  addChild(board_);
  const double size = 80, pitch = 96;
  // The grid is as wide as the rounded square root of the count, at least 1: 9 tiles give 3
  // columns, and tile 6 lands at x = 96, y = 0.
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(def_.count))));
  for (int k = 1; k <= def_.count; ++k) {
    auto t = std::make_shared<stage::Clip>(def_.prefix + std::to_string(k), 2);
    const std::string name = "tile " + std::to_string(k);
    t->setFrameArt(1, stage::Art::box_(-size / 2, -size / 2, size, size, 0xF2F2F2, name));
    t->setFrameArt(2, stage::Art::box_(-size / 2, -size / 2, size, size, 0xFFB347, name + ": marker"));
    t->x = ((k - 1) % columns - (columns - 1) / 2.0) * pitch;
    t->y = ((k - 1) / columns - (columns - 1) / 2.0) * pitch;
    board_->addChild(t);
    tiles_.push_back(t);
  }
}

void ChasePuzzle::onFirstAdded() {
  stage::Clip::onFirstAdded();
  stage::Stage* st = stage();
  auto* sh = shell::GameShell::of(*this);
  // Without a stage, a shell or tiles the board stays as built, with no marker and no tick.
  if (!st || !sh || tiles_.empty()) return;
  tile(1).gotoAndStop(2);
  genarr3_ = sh->generateRandom(2, def_.count);
  auto me = std::static_pointer_cast<ChasePuzzle>(shared_from_this());
  setid_ = st->interval(param(def_, "tickMs", 1000), [me] { me->tick(); }, me);
}

void ChasePuzzle::tick() {
  auto* sh = shell::GameShell::of(*this);
  if (!sh || genarr3_.empty()) return;
  genarr3_ = sh->randomize(genarr3_);
  for (int k = 1; k <= def_.count; ++k) {
    stage::Clip& t = tile(k);
    // The glow is cleared on every tile before one is lit, so the previous target goes dark.
    t.filters.clear();
    t.handCursor = true;
    t.on(stage::EventType::Press, "chase", [this, k](stage::Event&) { press(k); });
  }
  const int target = genarr3_.front();
  if (target >= 1 && target <= def_.count) tile(target).filters = {whiteGlow()};
}

void ChasePuzzle::press(int k) {
  if (finished_ || k < 1 || k > def_.count) return;
  // Picking up only records the tile in st_; the marker's picture stays where it is until it is
  // set down.
  if (!count_ && tile(k).currentFrame() == 2) {
    count_ = true;
    st_ = k;
    return;
  }
  // An empty list has to be caught before front() is read; a press on a wrong tile leaves a held
  // marker held.
  if (genarr3_.empty() || k != genarr3_.front() || st_ <= 0) return;
  count_ = false;
  tile(st_).gotoAndStop(1);
  tile(k).gotoAndStop(2);
  genarr3_.erase(genarr3_.begin());
  ++qq_;
  st_ = 0;
  // Tile 1 has the marker from the start, so count - 1 moves finish the board: with 9 tiles, the
  // 8th.
  if (qq_ < def_.count - 1) return;
  if (stage::Stage* st = stage()) st->cancel(setid_);
  auto me = std::static_pointer_cast<ChasePuzzle>(shared_from_this());
  if (stage::Stage* st = stage()) st->delay(def_.successDelayMs, [me] { me->finish(); }, me, stage::IfDetached::Drop);
  if (def_.askAd)
    if (auto* sh = shell::GameShell::of(*this)) sh->interAdFun();
}

void ChasePuzzle::finish() {
  finished_ = true;
  for (auto& t : tiles_) {
    t->off(stage::EventType::Press, "chase");
    t->handCursor = false;
  }
  if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->run(def_.onSuccess, *this);
}

std::optional<std::string> ChasePuzzle::field(const std::string& name) const {
  if (name == "genarr3") {
    std::string out = "[";
    for (size_t i = 0; i < genarr3_.size(); ++i) out += (i ? "," : "") + std::to_string(genarr3_[i]);
    return out + "]";
  }
  if (name == "qq") return std::to_string(qq_);
  if (name == "count") return std::string(count_ ? "true" : "false");
  if (name == "st") return std::to_string(st_);
  return stage::Clip::field(name);
}

}  // namespace puzzles

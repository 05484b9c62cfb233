/*
 * Builds a row of two-frame tiles from a puzzle definition and judges taps against a set order.
 * Being added to a stage schedules arm, which routes each tile's press to press(k). There accepts
 * compares the tap with step count_ + 1: a match raises count_ and may end in solve, while a
 * refusal goes to wrongTap, which sets count_ back to 0.
 */
#include "puzzles/SequenceLock.h"

#include "engine/Room.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {

constexpr double kTileSize = 110;
constexpr uint32_t kUnlit = 0x5A5F6A;

// Tile k's caption comes from the def (its name), its lit fill from params["fill"+k].
std::string tileName(const engine::PuzzleDef& def, int k) {
  return k - 1 < static_cast<int>(def.captions.size()) ? def.captions[k - 1] : "button " + std::to_string(k);
}

}  // namespace

SequenceLock::SequenceLock(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  auto holderName = def_.names.find("holder");
  holder_ = std::make_shared<stage::Clip>(holderName != def_.names.end() ? holderName->second : "puy");
  addChild(holder_);
  const double pitch = kTileSize + 30;
  for (int k = 1; k <= def_.count; ++k) {
    auto t = std::make_shared<stage::Clip>(def_.prefix + std::to_string(k), 2);
    const std::string name = tileName(def_, k);
    stage::Art unlit = stage::Art::box_(-kTileSize / 2, -kTileSize / 2, kTileSize, kTileSize, kUnlit, name);
    unlit.captionSize = 20;
    unlit.captionColor = 0xFFFFFF;
    stage::Art lit = unlit;
    lit.fill = static_cast<uint32_t>(param("fill" + std::to_string(k), 0xFFF08A));
    lit.caption = name + " - lit";
    lit.captionColor = 0x101010;
    t->setFrameArt(1, unlit);
    t->setFrameArt(2, lit);
    // Centres the row on the holder's origin: with a pitch of 140, three tiles stand at -140, 0
    // and 140. Dividing by 2.0 keeps the half for even counts, so four stand at -210, -70, 70 and
    // 210.
    t->x = (k - 1 - (def_.count - 1) / 2.0) * pitch;
    holder_->addChild(t);
    tiles_.push_back(t);
  }
}

int SequenceLock::param(const std::string& name, int otherwise) const {
  auto it = def_.params.find(name);
  return it == def_.params.end() ? otherwise : it->second;
}

void SequenceLock::onFirstAdded() {
  stage::Clip::onFirstAdded();
  stage::Stage* st = stage();
  if (!st) return;
  auto me = std::static_pointer_cast<SequenceLock>(shared_from_this());
  st->delay(def_.armDelayMs, [me] { me->arm(); }, me, stage::IfDetached::Drop);
}

void SequenceLock::arm() {
  for (int k = 1; k <= def_.count; ++k) {
    stage::Clip& t = tile(k);
    t.handCursor = true;
    t.on(stage::EventType::Press, "tile", [this, k](stage::Event&) { press(k); });
  }
}

bool SequenceLock::accepts(int k) const {
  const int step = count_ + 1;
  // Once three of three steps are done, step is 4, so a further tap is refused and sends count_
  // back to 0.
  if (step > def_.count || k != param("order" + std::to_string(step), step)) return false;
  // A gate has no effect without a precondition name; with one, the step is refused if no room is
  // found above the lock.
  if (!param("gate" + std::to_string(step), 0) || def_.precondition.empty()) return true;
  engine::Room* room = stage::ancestorOf<engine::Room>(const_cast<SequenceLock*>(this));
  return room && room->flag(def_.precondition);
}

void SequenceLock::press(int k) {
  if (k < 1 || k > def_.count) return;
  // The outcome may take this lock off the stage; it stays alive until the press is done.
  auto me = shared_from_this();
  if (!accepts(k)) return wrongTap(k);
  ++count_;
  tile(k).gotoAndStop(2);
  if (count_ == def_.count) solve();
}

// Each wrong tap has its own reset, which no later tap cancels.
void SequenceLock::wrongTap(int k) {
  // The count drops at once while the darkening waits, so the next tap is judged as step 1 even
  // with tiles still lit.
  count_ = 0;
  tile(k).gotoAndStop(2);
  stage::Stage* st = stage();
  if (!st) return;
  auto me = std::static_pointer_cast<SequenceLock>(shared_from_this());
  st->delay(param("resetMs", 100), [me] {
    for (auto& t : me->tiles_) t->gotoAndStop(1);
  }, me, stage::IfDetached::Drop);
}

void SequenceLock::solve() {
  engine::Room* room = stage::ancestorOf<engine::Room>(this);
  shell::GameShell* sh = shell::GameShell::of(*this);  // before the outcome may detach the lock
  if (room) room->run(def_.onSuccess, *this);
  if (def_.askAd && sh) sh->interAdFun();
}

std::optional<std::string> SequenceLock::field(const std::string& name) const {
  if (name == "count") return std::to_string(count_);
  return stage::Clip::field(name);
}

}  // namespace puzzles

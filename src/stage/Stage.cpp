/*
 * Drives the scene over time and delivers stage-wide events. advance() alternates the clock's due
 * work with runFrame(), while key and device calls go through input(); both reach listeners by
 * dispatchStage(). A listener with an owner lapses when that owner dies or leaves the stage.
 * revision_ rises when such work runs or input arrives.
 */
#include "stage/Stage.h"

#include <algorithm>

namespace stage {

Stage::Stage() : overlay_(std::make_shared<DisplayObject>("overlay")) {
  overlay_->stage_ = this;
  overlay_->everAdded_ = true;
  tweens_.useClock(&clock_);
}

Stage::~Stage() {
  // Objects kept alive elsewhere must not point at a stage that is gone.
  if (root_) root_->stage_ = nullptr;
  overlay_->stage_ = nullptr;
  stageListeners_.clear();
  // Handlers often capture the object they sit on; clearing them breaks those cycles.
  if (root_) root_->offAllBelow();
  overlay_->offAllBelow();
  drag_.reset();
}

void Stage::setRoot(Ptr root) {
  if (root_) {
    // Holds the old tree alive until subtreeLeft() has finished with it, as root_ may have been
    // its last owner.
    Ptr old = root_;
    root_.reset();
    old->stage_ = nullptr;
    subtreeLeft(*old);
  }
  if (!root) return;
  root->removeFromParent();
  root_ = std::move(root);
  // Set before the tree is entered, so code run on entry already finds its stage.
  root_->stage_ = this;
  ++revision_;
  root_->enterTreeFirstTime();
}

int Stage::tween(const Ptr& obj, TweenProp prop, double to, double ms, TweenOptions options) {
  return tweens_.start(obj, prop, to, ms, std::move(options));
}

// ---- stage-wide listeners ----

void Stage::on(EventType type, const Ptr& owner, const std::string& key, Handler handler) {
  // The first handler for a type, owner and key stays; a repeat is dropped, not swapped in.
  // Entries of dead owners don't count, so a new object at a reused address can still register.
  if (hasListener(type, owner.get(), key)) return;
  stageListeners_.push_back({type, owner, owner.get(), key, std::make_shared<Handler>(std::move(handler)),
                             Lineage::of(owner.get())});
}

void Stage::off(EventType type, const DisplayObject* owner, const std::string& key) {
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [&](const StageListener& l) {
                                         return l.type == type && l.ownerKey == owner && l.key == key;
                                       }),
                        stageListeners_.end());
}

bool Stage::hasListener(EventType type, const DisplayObject* owner, const std::string& key) const {
  return std::any_of(stageListeners_.begin(), stageListeners_.end(), [&](const StageListener& l) {
    return l.type == type && l.ownerKey == owner && l.key == key && !ownerGone(l);
  });
}

// ownerKey tells a listener that never had an owner from one whose owner has died, as the weak
// pointer is empty in both cases.
bool Stage::ownerGone(const StageListener& l) const { return l.ownerKey && l.owner.expired(); }

bool Stage::deliverable(const StageListener& l) const {
  if (!l.ownerKey) return true;
  Ptr o = l.owner.lock();
  return o && o->stage() == this;
}

// Listeners of an owner that has not reached the stage yet wait for it; those of an owner that
// left were removed as it left (subtreeLeft).
int Stage::dispatchStage(Event& event) {
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [&](const StageListener& l) { return ownerGone(l); }),
                        stageListeners_.end());
  // Handlers may add or remove listeners and so reallocate the list, hence this separate copy of
  // what to run. A listener added during dispatch waits for the next event.
  std::vector<std::shared_ptr<Handler>> due;
  for (const auto& l : stageListeners_)
    if (l.type == event.type && deliverable(l)) due.push_back(l.handler);
  int ran = 0;
  for (const auto& h : due) {
    auto it = std::find_if(stageListeners_.begin(), stageListeners_.end(),
                           [&](const StageListener& l) { return l.handler == h; });
    if (it == stageListeners_.end() || !deliverable(*it)) continue;  // removed meanwhile
    // Keeps the owner alive through its handler, even if the handler drops the last other
    // reference; currentTarget is a plain pointer and is null for an ownerless listener.
    Ptr owner = it->owner.lock();
    event.currentTarget = owner.get();
    (*h)(event);
    ++ran;
    if (event.propagationStopped) break;
  }
  return ran;
}

// Goes by where owners are now, whereas dropWorkOf() uses the lineage stored at registration and
// so also catches owners that have since moved out of the subtree.
void Stage::subtreeLeft(const DisplayObject& subtree) {
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [&](const StageListener& l) {
                                         Ptr o = l.owner.lock();
                                         return l.ownerKey && (!o || subtree.contains(o.get()));
                                       }),
                        stageListeners_.end());
  if (auto h = hover_.lock(); h && subtree.contains(h.get())) hover_.reset();
  tweens_.endEndlessIn(subtree);
}

void Stage::dropWorkOf(const DisplayObject& subtree) {
  clock_.dropWorkOf(subtree);
  tweens_.dropWorkOf(subtree);
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [&](const StageListener& l) { return l.lineage.within(subtree); }),
                        stageListeners_.end());
  if (drag_ && subtree.contains(drag_.get())) drag_.reset();
}

// ---- time ----

void Stage::advance(double ms) {
  const int64_t target = clock_.nowUs() + Clock::toUs(ms);
  for (;;) {
    const int64_t k = framesRun_ + 1;
    // Rounds up in whole microseconds from the frame number, so errors never add up: frames 1, 2
    // and 3 fall at 16667, 33334 and 50000. From time 0, advance(20) runs the clock to 16667, then
    // frame 1, then the clock to 20000.
    const int64_t frameAt = (k * 1000000 + kFrameRate - 1) / kFrameRate;
    if (frameAt > target) break;
    if (clock_.runUntilUs(frameAt) > 0) ++revision_;
    runFrame();
  }
  if (clock_.runUntilUs(target) > 0) ++revision_;
}

namespace {
void collectPlaying(const Ptr& node, std::vector<std::shared_ptr<Clip>>& out) {
  // Clips with a single frame are skipped, so they don't raise the revision on every frame.
  if (auto* c = dynamic_cast<Clip*>(node.get()); c && c->isPlaying() && c->totalFrames() > 1)
    out.push_back(std::static_pointer_cast<Clip>(node));
  for (const auto& child : node->children()) collectPlaying(child, out);
}
}  // namespace

// One frame: EnterFrame listeners, then playing clips (parents before children, bottom to
// top), then tweens. Clips that start playing during the frame first move on the next one.
void Stage::runFrame() {
  ++framesRun_;
  bool ran = false;
  Event enter;
  enter.type = EventType::EnterFrame;
  // The |= here and at the tweens evaluates its right side even when ran is already true; a
  // short-circuiting || would skip that step.
  ran |= dispatchStage(enter) > 0;
  // Gathered after the EnterFrame listeners, so a clip they start moves in this frame, while one
  // started by another clip's advance waits for the next.
  std::vector<std::shared_ptr<Clip>> playing;
  if (root_) collectPlaying(root_, playing);
  collectPlaying(overlay_, playing);
  // Advancing one clip can stop a later one or take it off the stage, so each is checked again
  // just before its turn.
  for (const auto& c : playing)
    if (c->isPlaying() && c->stage() == this) {
      c->advancePlayback();
      ran = true;
    }
  ran |= tweens_.step(now());
  if (ran) ++revision_;
}

// ---- keys and device ----

void Stage::input(Event& event) {
  // Counts as a change even when no listener takes the event.
  ++revision_;
  dispatchStage(event);
}

void Stage::keyDown(Key key) {
  Event e;
  e.type = EventType::KeyDown;
  e.key = key;
  input(e);
}

void Stage::keyUp(Key key) {
  Event e;
  e.type = EventType::KeyUp;
  e.key = key;
  input(e);
}

void Stage::activate() {
  Event e;
  e.type = EventType::Activate;
  input(e);
}

void Stage::deactivate() {
  Event e;
  e.type = EventType::Deactivate;
  input(e);
}

void Stage::accelerometer(double x, double y, double z) {
  Event e;
  e.type = EventType::Accelerometer;
  e.accelX = x;
  e.accelY = y;
  e.accelZ = z;
  input(e);
}

}  // namespace stage

/*
 * Moves a clip's playhead and keeps its placed children in step with it. Every frame change goes
 * through enterFrame(), which sets the frame, lets syncPlacements() remove and build children, and
 * then runs the frame's script. Factories and scripts may call back into the same clip, so the
 * code looks at frame_, parents and placements again after running them.
 */
#include "stage/Clip.h"

#include <algorithm>

namespace stage {

Clip::Clip(std::string name_, int totalFrames) : DisplayObject(std::move(name_)), totalFrames_(std::max(1, totalFrames)) {}

std::string Clip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  // Labels come in name order and the comparison is strict, so of two labels on one frame the
  // alphabetically first is returned.
  for (const auto& [label, frame] : labels_)
    if (frame <= frame_ && frame > bestFrame) {
      best = label;
      bestFrame = frame;
    }
  return best;
}

void Clip::setTotalFrames(int n) { totalFrames_ = std::max(1, n); }

void Clip::addLabel(const std::string& label, int frame) { labels_[label] = frame; }

int Clip::frameOf(const std::string& label) const {
  auto it = labels_.find(label);
  return it == labels_.end() ? 0 : it->second;
}

void Clip::setFrameScript(int frame, Script script) { scripts_[frame] = std::move(script); }

void Clip::setFrameArt(int frame, Art a) { frameArt_[frame] = std::move(a); }

const Art& Clip::currentArt() const {
  // Finds the first art after the current frame, then steps back one: with art on 1 and 5, frame 3
  // finds 5 and shows that of 1. A clip still at frame 0 is treated as being on 1.
  auto it = frameArt_.upper_bound(std::max(frame_, 1));
  if (it == frameArt_.begin()) return art;
  return std::prev(it)->second;
}

void Clip::placeChild(const std::string& childName, int first, int last, Factory factory) {
  placements_.push_back({childName, first, last, std::move(factory), {}, false});
  if (frame_ != 0) syncPlacements();
}

bool Clip::gotoAndStop(int frame) {
  if (frame < 1 || frame > totalFrames_) return false;
  playing_ = false;
  goTo(frame);
  return true;
}

bool Clip::gotoAndStop(const std::string& label) {
  const int f = frameOf(label);
  return f != 0 && gotoAndStop(f);
}

bool Clip::gotoAndPlay(int frame) {
  if (frame < 1 || frame > totalFrames_) return false;
  playing_ = true;  // before the frame's script, so a stop() there wins
  goTo(frame);
  return true;
}

bool Clip::gotoAndPlay(const std::string& label) {
  const int f = frameOf(label);
  return f != 0 && gotoAndPlay(f);
}

void Clip::play() {
  playing_ = true;
  if (frame_ == 0) enterFrame(1);
}

void Clip::stop() { playing_ = false; }

void Clip::advancePlayback() {
  if (!playing_ || frame_ == 0) return;
  // Past the last frame comes 1; in a one-frame clip that is the frame already shown, so its
  // script does not run again.
  const int next = frame_ < totalFrames_ ? frame_ + 1 : 1;
  if (next != frame_) enterFrame(next);
}

void Clip::onFirstAdded() {
  if (frame_ == 0) enterFrame(1);
}

std::optional<std::string> Clip::field(const std::string& fieldName) const { return DisplayObject::field(fieldName); }

void Clip::goTo(int frame) {
  if (frame_ == 0) {
    enterFrame(1);
    if (frame == 1) return;
  }
  // Compared afresh because the frame-1 script may already have moved the playhead.
  if (frame != frame_) enterFrame(frame);
}

void Clip::reenterFrame() {
  if (frame_ == 0) return;
  // Clearing inSpan is what makes syncPlacements() see these placements as newly entered and build
  // them again. A child that has since moved to another parent is left alone.
  for (auto& p : placements_) {
    if (!p.inSpan) continue;
    if (auto live = p.live.lock(); live && live->parent() == this) {
      removeChild(live);
      live->offAllBelow();
    }
    p.live.reset();
    p.inSpan = false;
  }
  enterFrame(frame_);
}

void Clip::enterFrame(int frame) {
  Ptr keep = weak_from_this().lock();  // the script may take this clip off its parent
  frame_ = frame;
  syncPlacements();
  if (frame_ != frame) return;  // a new child's frame-1 script sent us on: that frame has run
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  Script script = it->second;  // the script may replace itself
  script();
}

size_t Clip::placedIndexFor(size_t placement) const {
  size_t index = 0;
  // One above the highest living child of an earlier placement, or 0 when there is none, which
  // keeps placement order even when an earlier-placed child appears later.
  for (size_t j = 0; j < placement; ++j)
    if (auto live = placements_[j].live.lock(); live && live->parent() == this)
      index = std::max(index, childIndex(live.get()) + 1);
  return index;
}

void Clip::syncPlacements() {
  for (auto& p : placements_) {
    const bool in = frame_ >= p.first && frame_ <= p.last;
    if (p.inSpan && !in) {
      if (auto live = p.live.lock(); live && live->parent() == this) {
        removeChild(live);
        live->offAllBelow();  // discarded: handlers that capture it must not keep it alive
      }
      p.live.reset();
    }
  }
  // Build every child new to this frame first, then let each enter its frame 1 in placement
  // order, so their frame-1 scripts see all their siblings.
  std::vector<Ptr> built;
  for (size_t i = 0; i < placements_.size(); ++i) {
    Placement& p = placements_[i];
    const bool in = frame_ >= p.first && frame_ <= p.last;
    const bool entering = in && !p.inSpan;
    // Recorded before the factory runs, so a nested syncPlacements() does not build the same child
    // twice.
    p.inSpan = in;
    if (!entering || !p.factory) continue;
    Factory factory = p.factory;  // the factory may place more children, moving `p`
    Ptr obj = factory();
    if (!obj) continue;
    obj->name = placements_[i].name;
    attachAt(obj, placedIndexFor(i), false);
    placements_[i].live = obj;
    built.push_back(obj);
  }
  // An earlier sibling's script may have taken this one off again; then it does not enter its
  // frame.
  for (const Ptr& obj : built)
    if (obj->parent() == this) obj->enterTreeFirstTime();
}

}  // namespace stage

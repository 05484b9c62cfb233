/*
 * Moves object properties over time and reports when they arrive. start() files a tween under a
 * new handle, and step() walks them all, turning the time since each start into a value through
 * valueAt() and ease() and writing it with set(). Finished tweens leave the map during that walk,
 * and their callbacks run after it. The time passed to step() must be on the same scale as
 * startTime(), since the two are subtracted.
 */
#include "stage/Tween.h"

#include <cmath>

#include "stage/Clock.h"

namespace stage {

// The ends are cut off before the switch, so the curves need not land exactly on 0 and 1
// themselves. BackOut and ElasticOut pass above 1 on the way, which carries a property beyond its
// target for a while.
double Tweens::ease(Ease e, double p) {
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  const double q = 1 - p;
  switch (e) {
    case Ease::Linear: return p;
    case Ease::QuadIn: return p * p;
    case Ease::QuadOut: return 1 - q * q;
    case Ease::QuadInOut: return p < 0.5 ? 2 * p * p : 1 - 2 * q * q;
    case Ease::CubicOut: return 1 - q * q * q;
    case Ease::StrongOut: return 1 - q * q * q * q * q;
    case Ease::BackOut: {
      const double s = 1.70158, r = p - 1;
      return r * r * ((s + 1) * r + s) + 1;
    }
    case Ease::ElasticOut: {
      const double period = 0.3;
      return std::pow(2, -10 * p) * std::sin((p - period / 4) * (2 * M_PI) / period) + 1;
    }
  }
  return p;
}

double Tweens::get(const DisplayObject& o, TweenProp prop) {
  switch (prop) {
    case TweenProp::X: return o.x;
    case TweenProp::Y: return o.y;
    case TweenProp::Alpha: return o.alpha;
    case TweenProp::ScaleX: return o.scaleX;
    case TweenProp::ScaleY: return o.scaleY;
    case TweenProp::Rotation: return o.rotation;
    case TweenProp::Width: return o.width();
    case TweenProp::Height: return o.height();
  }
  return 0;
}

void Tweens::set(DisplayObject& o, TweenProp prop, double v) {
  switch (prop) {
    case TweenProp::X: o.x = v; break;
    case TweenProp::Y: o.y = v; break;
    case TweenProp::Alpha: o.alpha = v; break;
    case TweenProp::ScaleX: o.scaleX = v; break;
    case TweenProp::ScaleY: o.scaleY = v; break;
    case TweenProp::Rotation: o.rotation = v; break;
    case TweenProp::Width: o.setWidth(v); break;
    case TweenProp::Height: o.setHeight(v); break;
  }
}

double Tweens::startTime() const { return clock_ ? clock_->now() : startTimeBase; }

int Tweens::start(const Ptr& obj, TweenProp prop, double to, double durationMs, TweenOptions options) {
  // Handles count up from 1, so 0 can stand for no tween.
  if (!obj) return 0;
  for (auto it = tweens_.begin(); it != tweens_.end();)  // the new tween replaces the old one
    it = (it->second.obj == obj && it->second.prop == prop) ? tweens_.erase(it) : std::next(it);
  Running t{obj, prop, 0, to, startTime(), std::max(0.0, durationMs), std::move(options), false,
            Lineage::of(obj.get())};
  // Without a delay the start value is read, or an explicit one shown, at once. With a delay
  // step() does this when the wait is over, so changes made to the property meanwhile count.
  if (t.options.delayMs <= 0) {
    t.from = t.options.from.value_or(get(*obj, prop));
    t.fromTaken = true;
    if (t.options.from) set(*obj, prop, t.from);
  }
  const int handle = nextHandle_++;
  tweens_.emplace(handle, std::move(t));
  return handle;
}

void Tweens::cancel(int handle) { tweens_.erase(handle); }

void Tweens::cancelAllOf(const DisplayObject& obj) {
  for (auto it = tweens_.begin(); it != tweens_.end();)
    it = it->second.obj.get() == &obj ? tweens_.erase(it) : std::next(it);
}

void Tweens::dropWorkOf(const DisplayObject& subtree) {
  // Goes by the lineage recorded when the tween started, while endEndlessIn() asks the subtree
  // what it contains at the time of the call.
  for (auto it = tweens_.begin(); it != tweens_.end();)
    it = it->second.lineage.within(subtree) ? tweens_.erase(it) : std::next(it);
}

void Tweens::endEndlessIn(const DisplayObject& subtree) {
  for (auto it = tweens_.begin(); it != tweens_.end();)
    it = it->second.options.yoyo && subtree.contains(it->second.obj.get()) ? tweens_.erase(it) : std::next(it);
}

bool Tweens::running(int handle) const { return tweens_.count(handle) != 0; }

bool Tweens::runningOn(const DisplayObject& obj, TweenProp prop) const {
  for (const auto& [h, t] : tweens_)
    if (t.obj.get() == &obj && t.prop == prop) return true;
  return false;
}

// Value of a tween `elapsed` ms after its delay. A yo-yo goes out, pauses, comes back the same
// way in reverse, pauses, and again; it is never done.
double Tweens::valueAt(Running& t, double elapsed, bool& done) {
  const double d = t.duration;
  if (!t.options.yoyo) {
    // A duration of 0 is done at elapsed 0, so the division below is not reached with d at 0.
    done = elapsed >= d;
    return done ? t.to : t.from + (t.to - t.from) * ease(t.options.ease, elapsed / d);
  }
  done = false;
  const double pause = std::max(0.0, t.options.repeatPauseMs);
  const double cycle = 2 * (d + pause);
  // With neither duration nor pause there is no cycle to take a remainder by, and the value rests
  // on the target.
  if (cycle <= 0) return t.to;
  const double e = std::fmod(elapsed, cycle);
  double p;  // progress from `from` to `to`
  // With d 100 and pause 50 the cycle is 300: e = 120 rests at the target, e = 200 is halfway back
  // (1 - 50 / 100), and e = 270 rests at the start.
  if (e < d) p = e / d;
  else if (e < d + pause) p = 1;
  else if (e < 2 * d + pause) p = 1 - (e - d - pause) / d;
  else p = 0;
  if (p >= 1) return t.to;
  if (p <= 0) return t.from;
  return t.from + (t.to - t.from) * ease(t.options.ease, p);
}

bool Tweens::step(double nowMs) {
  bool any = false;
  std::vector<std::function<void()>> completions;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Running& t = it->second;
    const double elapsed = nowMs - t.start - std::max(0.0, t.options.delayMs);
    // A tween started at 1000 with a delay of 200 is passed over at 1199 and first runs at 1200.
    if (elapsed < 0) {
      ++it;
      continue;
    }
    if (!t.fromTaken) {
      t.from = t.options.from.value_or(get(*t.obj, t.prop));
      t.fromTaken = true;
    }
    bool done = false;
    set(*t.obj, t.prop, valueAt(t, elapsed, done));
    any = true;
    if (done) {
      // The callback is moved out because the erase below destroys the tween that owns it.
      if (t.options.onComplete) completions.push_back(std::move(t.options.onComplete));
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
  // Run outside the loop over tweens_, as a callback may start or cancel tweens and so erase the
  // entry an iterator stands on. Its own tween is already gone, so running() answers false for
  // that handle.
  for (auto& c : completions) c();
  return any;
}

}  // namespace stage

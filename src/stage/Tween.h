#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "stage/DisplayObject.h"
#include "stage/Lineage.h"

namespace stage {

class Clock;

enum class TweenProp { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height };
enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicOut, StrongOut, BackOut, ElasticOut };

struct TweenOptions {
  Ease ease = Ease::Linear;
  std::optional<double> from;          // start value; default: the current value
  double delayMs = 0;                   // wait before the first step
  bool yoyo = false;                    // endless: to the target and back, again and again
  double repeatPauseMs = 0;             // yo-yo: pause at each end
  std::function<void()> onComplete;     // not called for yo-yo tweens, nor when replaced
};

// Tweens of object properties, stepped once per stage frame. A tween ends exactly on its target.
// A new tween of the same property of the same object replaces the running one (whose
// completion never runs). Tweens hold their object alive.
class Tweens {
 public:
  int start(const Ptr& obj, TweenProp prop, double to, double durationMs, TweenOptions options = {});
  void cancel(int handle);
  void cancelAllOf(const DisplayObject& obj);
  void dropWorkOf(const DisplayObject& subtree);  // every tween of an object inside subtree
  // The yo-yo tweens of objects inside subtree: once off the stage, a tween that never ends only
  // keeps its object alive and the stage busy. A tween with an end still runs to it.
  void endEndlessIn(const DisplayObject& subtree);
  bool running(int handle) const;
  bool runningOn(const DisplayObject& obj, TweenProp prop) const;
  size_t count() const { return tweens_.size(); }

  // Steps every tween to time `nowMs`; completions run after all values are set.
  // Returns whether any tween ran.
  bool step(double nowMs);
  double startTimeBase = 0;  // start time of new tweens when no clock is set
  void useClock(const Clock* clock) { clock_ = clock; }  // new tweens start at its now()

  static double ease(Ease ease, double p);  // p in [0, 1]; 0 -> 0, 1 -> 1

  static double get(const DisplayObject& obj, TweenProp prop);
  static void set(DisplayObject& obj, TweenProp prop, double value);

 private:
  struct Running {
    Ptr obj;
    TweenProp prop;
    double from, to, start, duration;
    TweenOptions options;
    bool fromTaken;
    Lineage lineage;
  };
  double startTime() const;
  static double valueAt(Running& t, double elapsed, bool& done);

  const Clock* clock_ = nullptr;
  int nextHandle_ = 1;
  std::map<int, Running> tweens_;
};

}  // namespace stage

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "stage/DisplayObject.h"
#include "stage/Lineage.h"

namespace stage {

// What a delay does when it comes due and its owner is no longer on the stage.
enum class IfDetached {
  Drop,  // nothing happens
  Run,   // runs anyway, on the detached object
};

// The one clock: one-shot delays and repeating intervals with integer handles. Work runs in due
// order; work due at the same time runs in the order it was scheduled. A zero delay runs later,
// never inside the call that scheduled it. Pending work holds its callback (and whatever that
// captures) alive until it runs or is cancelled. Time is kept in whole microseconds, so long
// runs do not drift.
class Clock {
 public:
  using Task = std::function<void()>;

  double now() const { return static_cast<double>(nowUs_) / 1000.0; }  // ms since the start
  int64_t nowUs() const { return nowUs_; }

  // `owner` may be null: work of the shell itself, never dropped with a subtree.
  int delay(double ms, Task task, const Ptr& owner = nullptr, IfDetached ifDetached = IfDetached::Run);
  // Intervals run whether or not their owner is on the stage (they stop with dropWorkOf or
  // cancel); the period is at least 1 ms.
  int interval(double ms, Task task, const Ptr& owner = nullptr);
  void cancel(int handle);  // unknown, finished or cancelled handles: nothing happens
  bool pending(int handle) const;
  size_t pendingCount() const { return jobs_.size(); }

  // Cancels every delay and interval whose owner is `subtree` or lies inside it, or did when the
  // work was scheduled.
  void dropWorkOf(const DisplayObject& subtree);

  // Time of the next due job, or a negative number when none is pending.
  double nextDue() const;
  // Runs every job due at or before `t` (in order; jobs scheduled meanwhile that fall due by `t`
  // run too), leaving the clock at `t`. Returns how many ran.
  int runUntil(double t);
  int runUntilUs(int64_t t);

  static int64_t toUs(double ms);

 private:
  struct Job {
    int64_t due;
    int64_t period;  // 0 for a one-shot delay
    uint64_t order;
    std::shared_ptr<Task> task;  // shared so an interval may cancel itself while it runs
    Lineage lineage;
    IfDetached ifDetached;
  };
  using QueueKey = std::tuple<int64_t, uint64_t, int>;  // due, scheduling order, handle
  int schedule(int64_t afterUs, int64_t periodUs, Task task, const Ptr& owner, IfDetached ifDetached);

  int64_t nowUs_ = 0;
  int nextHandle_ = 1;
  uint64_t nextOrder_ = 0;
  std::map<int, Job> jobs_;
  std::set<QueueKey> queue_;
};

}  // namespace stage

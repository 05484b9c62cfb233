#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "stage/DisplayObject.h"

namespace stage {

// What a delay does when it comes due and its owner is no longer on the stage.
enum class IfDetached {
  Drop,  // nothing happens
  Run,   // runs anyway, on the detached object
};

// The one clock: one-shot delays and repeating intervals with integer handles. Work runs in due
// order; work due at the same time runs in the order it was scheduled. A zero delay runs later,
// never inside the call that scheduled it. Pending work holds its callback (and whatever that
// captures) alive until it runs or is cancelled.
class Clock {
 public:
  using Task = std::function<void()>;

  double now() const { return nowMs_; }  // milliseconds since the clock started

  // `owner` may be null: work of the shell itself, never dropped with a subtree.
  int delay(double ms, Task task, const Ptr& owner = nullptr, IfDetached ifDetached = IfDetached::Run);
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

 private:
  struct Job {
    int handle;
    double due;
    double period;  // 0 for a one-shot delay
    uint64_t order;
    Task task;
    std::weak_ptr<DisplayObject> owner;
    bool hasOwner;
    IfDetached ifDetached;
    std::vector<std::weak_ptr<DisplayObject>> ancestry;  // owner's ancestors when scheduled
  };
  bool ownedBy(const Job& job, const DisplayObject& subtree) const;

  double nowMs_ = 0;
  int nextHandle_ = 1;
  uint64_t nextOrder_ = 0;
  std::map<int, Job> jobs_;
};

}  // namespace stage

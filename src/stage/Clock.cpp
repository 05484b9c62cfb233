/*
 * Runs delayed and repeating work on a simulated clock that moves only when runUntil() or
 * runUntilUs() is called. jobs_ holds the work by handle and queue_ orders the same jobs by due
 * time and scheduling order, so both must change together. A running task may schedule or cancel
 * work, so the loop reads the head of the queue again each time.
 */
#include "stage/Clock.h"

#include <algorithm>
#include <cmath>

namespace stage {

int64_t Clock::toUs(double ms) {
  if (!(ms > 0)) return 0;  // negative and NaN delays count as zero
  // Longer than any run (about 31 years), and far from where the microsecond sums overflow.
  constexpr double kLongestMs = 1e12;
  return std::llround(std::min(ms, kLongestMs) * 1000.0);
}

int Clock::delay(double ms, Task task, const Ptr& owner, IfDetached ifDetached) {
  return schedule(toUs(ms), 0, std::move(task), owner, ifDetached);
}

int Clock::interval(double ms, Task task, const Ptr& owner) {
  // A period of 0 would mark a one-shot job, so 0.2 ms is raised to 1000 microseconds.
  const int64_t period = std::max<int64_t>(toUs(ms), 1000);
  return schedule(period, period, std::move(task), owner, IfDetached::Run);
}

int Clock::schedule(int64_t afterUs, int64_t periodUs, Task task, const Ptr& owner, IfDetached ifDetached) {
  const int handle = nextHandle_++;
  Job job{nowUs_ + afterUs, periodUs, nextOrder_++, std::make_shared<Task>(std::move(task)),
          Lineage::of(owner.get()), ifDetached};
  queue_.insert({job.due, job.order, handle});
  jobs_.emplace(handle, std::move(job));
  return handle;
}

void Clock::cancel(int handle) {
  auto it = jobs_.find(handle);
  if (it == jobs_.end()) return;
  // The key must equal the one queued, which is why a repeated interval updates due and order in
  // its job too.
  queue_.erase({it->second.due, it->second.order, handle});
  jobs_.erase(it);
}

bool Clock::pending(int handle) const { return jobs_.count(handle) != 0; }

void Clock::dropWorkOf(const DisplayObject& subtree) {
  std::vector<int> doomed;
  // Handles are collected first because cancel() erases from the map being walked.
  for (const auto& [handle, job] : jobs_)
    if (job.lineage.within(subtree)) doomed.push_back(handle);
  for (int h : doomed) cancel(h);
}

double Clock::nextDue() const {
  if (queue_.empty()) return -1;
  return static_cast<double>(std::get<0>(*queue_.begin())) / 1000.0;
}

int Clock::runUntil(double t) { return runUntilUs(std::llround(t * 1000.0)); }

int Clock::runUntilUs(int64_t t) {
  int ran = 0;
  while (!queue_.empty()) {
    const auto [due, order, handle] = *queue_.begin();
    if (due > t) break;
    queue_.erase(queue_.begin());
    nowUs_ = std::max(nowUs_, due);
    auto it = jobs_.find(handle);
    Job& job = it->second;
    std::shared_ptr<Task> task = job.task;
    bool skip = false;
    if (job.lineage.hasOwner) {
      Ptr owner = job.lineage.owner.lock();
      skip = !owner || (job.ifDetached == IfDetached::Drop && !owner->onStage());
    }
    if (job.period > 0 && job.lineage.hasOwner && job.lineage.owner.expired()) {
      jobs_.erase(it);  // an interval whose owner is gone stops
    } else if (job.period > 0) {
      // Counted from the due time, so a 40 ms interval due at 100 is next due at 140. Queued again
      // before the task runs, so the task can cancel its own handle.
      job.due += job.period;
      job.order = nextOrder_++;
      queue_.insert({job.due, job.order, handle});
    } else {
      jobs_.erase(it);
    }
    if (skip) continue;
    (*task)();
    ++ran;
  }
  // The max keeps time from running backwards when t lies in the past.
  nowUs_ = std::max(nowUs_, t);
  return ran;
}

}  // namespace stage

/*
 * Covers timed work: one-shot delays, intervals, cancelling, and what becomes of work whose owner
 * leaves the stage. The first tests use a bare Clock moved on by runUntil. The later ones go
 * through Stage, where a job can name an owner and a rule for a detached owner. Time passes only
 * when a test advances it, so the counts are exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Stage.h"

using namespace stage;

// Jobs run by due time, and those due together in the order they were scheduled, so b20 comes
// before c20. A zero delay waits for the clock to run, even when scheduled from inside another
// job, but still runs in the same runUntil, ahead of a10. That makes five jobs, and the clock ends
// at the requested 30, not at the last job's 20.
TEST(Clock, DueOrderThenSchedulingOrderAndZeroDelayNeverInline) {
  Clock clock;
  std::vector<std::string> log;
  clock.delay(20, [&] { log.push_back("b20"); });
  clock.delay(10, [&] { log.push_back("a10"); });
  clock.delay(20, [&] { log.push_back("c20"); });
  clock.delay(0, [&] {
    log.push_back("zero");
    clock.delay(0, [&] { log.push_back("zero from zero"); });
    EXPECT_EQ(log.back(), "zero");
  });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clock.runUntil(30), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"zero", "zero from zero", "a10", "b20", "c20"}));
  EXPECT_DOUBLE_EQ(clock.now(), 30);
}

TEST(Clock, HandlesIntervalsAndCancel) {
  Clock clock;
  int ticks = 0, fast = 0;
  const int iv = clock.interval(1000, [&] { ++ticks; });
  clock.interval(10, [&] { ++fast; });
  const int d = clock.delay(500, [] {});
  EXPECT_GT(iv, 0);
  EXPECT_NE(iv, d);
  // 3500 ms hold three whole periods of 1000 and 350 of 10.
  clock.runUntil(3500);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(fast, 350);  // periods do not drift
  EXPECT_FALSE(clock.pending(d));
  clock.cancel(d);      // finished
  clock.cancel(12345);  // unknown
  clock.cancel(iv);
  clock.cancel(iv);     // already cancelled
  clock.runUntil(10000);
  EXPECT_EQ(ticks, 3);
  // Cancelling a finished, unknown or already cancelled handle changes nothing, so the 10 ms
  // interval is the one job left.
  EXPECT_EQ(clock.pendingCount(), 1u);
}

// Times beyond the microsecond range must not wrap round into the past.
TEST(Clock, HugeAndInfiniteTimesLieFarAhead) {
  Clock clock;
  int ran = 0;
  clock.delay(1e300, [&] { ++ran; });
  clock.delay(std::numeric_limits<double>::infinity(), [&] { ++ran; });
  clock.interval(1e300, [&] { ++ran; });
  clock.runUntil(24.0 * 3600 * 1000);
  EXPECT_EQ(ran, 0);
  // Jobs that lie too far ahead to run stay pending; they are not dropped.
  EXPECT_EQ(clock.pendingCount(), 3u);
}

TEST(Clock, IntervalCancelledFromItsOwnCallbackStops) {
  Clock clock;
  int ticks = 0;
  // The callback reads handle by reference because its value is known only once interval() has
  // returned. This works since an interval does not call back while it is being set up.
  int handle = 0;
  handle = clock.interval(100, [&] {
    if (++ticks == 2) clock.cancel(handle);
  });
  clock.runUntil(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(clock.pending(handle));
}

// Both jobs are due after prop has left the room. Drop skips its callback, while Run still calls
// it, so the clip ends on frame 3 and dropped stays 0.
TEST(Clock, DetachedOwnerDropOrRun) {
  Stage stage;
  auto room = std::make_shared<Clip>("room", 1);
  stage.setRoot(room);
  auto prop = std::make_shared<Clip>("prop", 3);
  room->addChild(prop);
  int dropped = 0;
  stage.delay(300, [&dropped, prop] { ++dropped; prop->gotoAndStop(2); }, prop, IfDetached::Drop);
  stage.delay(300, [prop] { prop->gotoAndStop(3); }, prop, IfDetached::Run);
  room->removeChild(prop);
  stage.advance(400);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(prop->currentFrame(), 3);  // the kept delay ran on the detached clip
}

// The owner is detached when the job is scheduled but attached when it comes due at 100 ms, and
// the state at that moment counts.
TEST(Clock, DropIsDecidedWhenDueNotWhenScheduled) {
  Stage stage;
  auto room = std::make_shared<DisplayObject>("room");
  stage.setRoot(room);
  auto prop = std::make_shared<DisplayObject>("prop");
  int ran = 0;
  stage.delay(100, [&] { ++ran; }, prop, IfDetached::Drop);  // scheduled while detached
  room->addChild(prop);
  stage.advance(200);
  EXPECT_EQ(ran, 1);
}

TEST(Clock, DropWorkOfCancelsEverythingOfASubtree) {
  Stage stage;
  auto shell = std::make_shared<DisplayObject>("shell");
  stage.setRoot(shell);
  auto room = shell->addChild(std::make_shared<DisplayObject>("room"));
  auto prop = room->addChild(std::make_shared<DisplayObject>("prop"));
  auto left = room->addChild(std::make_shared<DisplayObject>("left"));
  int roomWork = 0, shellWork = 0;
  stage.delay(100, [&] { ++roomWork; }, prop);
  stage.interval(100, [&] { ++roomWork; }, room);
  stage.delay(100, [&] { ++roomWork; }, left);
  const int tw = stage.tween(prop, TweenProp::X, 100, 500);
  stage.on(EventType::EnterFrame, prop, "tick", [&](Event&) { ++roomWork; });
  stage.on(EventType::KeyDown, left, "key", [&](Event&) { ++roomWork; });
  left->removeFromParent();  // already out of the subtree, but scheduled while inside
  stage.delay(100, [&] { ++shellWork; }, shell);
  stage.delay(100, [&] { ++shellWork; });
  stage.dropWorkOf(*room);
  // Putting left back on the stage matters: its work would otherwise stay silent just for being
  // detached, and the test could not tell that from being cancelled.
  shell->addChild(left);
  stage.advance(1000);
  stage.keyDown(Key::Back);
  EXPECT_EQ(roomWork, 0);
  // The shell's own job and the one without an owner lie outside the room's subtree, so both still
  // run.
  EXPECT_EQ(shellWork, 2);
  EXPECT_FALSE(stage.tweens().running(tw));
  EXPECT_DOUBLE_EQ(prop->x, 0);
}

TEST(Clock, PendingWorkKeepsWhatItCapturesAlive) {
  Stage stage;
  auto room = std::make_shared<DisplayObject>("room");
  stage.setRoot(room);
  std::weak_ptr<Clip> watch;
  {
    // The inner block ends the local pointer's life, so once prop is out of the room only the
    // scheduled job keeps it alive.
    auto prop = std::make_shared<Clip>("prop", 2);
    watch = prop;
    room->addChild(prop);
    stage.delay(100, [prop] { prop->gotoAndStop(2); }, prop, IfDetached::Run);
    room->removeChild(prop);
  }
  EXPECT_FALSE(watch.expired());  // only the delay holds it now
  stage.advance(200);             // under ASan: no use after free
  EXPECT_TRUE(watch.expired());
}

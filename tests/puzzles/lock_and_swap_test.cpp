/*
 * Plays a dial lock and a tile swap through taps on a small room and checks when they count as
 * solved. roomWith puts one puzzle definition into the room's second view, and open builds that
 * room and taps its way into the view. Because open also creates the fixture `f`, it has to run
 * before any other step of a test. Time moves only through wait in these tests, which is how they
 * separate the solving press from the success that follows after a delay.
 */
#include <gtest/gtest.h>

#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "puzzles/DialLock.h"
#include "puzzles/SwapPuzzle.h"

namespace {

using enginetest::RoomFixture;
using namespace engine;

// A room whose view "s1" holds one lock `lock` of the given class.
std::shared_ptr<RoomDef> roomWith(PuzzleDef lock) {
  auto r = enginetest::tinyRoom();
  r->flags.insert(r->flags.end(), {"clue", "open"});
  r->records = {{"order", names("og", 1, 3), "ol", names("on", 1, 3)}};
  // These three fields are overwritten whatever the caller put in them. Success both sets "open"
  // and shows "s2", so a test can watch either.
  lock.className = "lock";
  lock.openFlag = "open";
  lock.onSuccess = {set("open"), view("s2")};
  r->puzzles = {lock};
  r->views[1].children.push_back(place("lock", "lock", 500, 400));
  return r;
}

// Three dials with three frames each, so values run from 1 to 3. An empty target is for a lock
// that takes its combination from a record.
PuzzleDef dials(std::vector<int> target, std::string precondition = "") {
  PuzzleDef d;
  d.kind = "DialLock";
  d.prefix = "z";
  d.count = 3;
  d.frames = 3;
  d.target = std::move(target);
  d.precondition = std::move(precondition);
  return d;
}

class DialLockTest : public ::testing::Test {
 protected:
  void open(PuzzleDef lock) {
    f = std::make_unique<RoomFixture>(roomWith(std::move(lock)));
    f->wait(200);
    ASSERT_EQ(f->tap("bgClip.hit1"), "");
  }
  // The numbers are dials, not values: {3, 3} presses z3 twice and moves it two frames on. A
  // failed ASSERT ends this helper only, not the calling test.
  void press(const std::vector<int>& dialsPressed) {
    for (int k : dialsPressed) ASSERT_EQ(f->tap("bgClip.lock.z" + std::to_string(k)), "");
  }
  std::unique_ptr<RoomFixture> f;
};

// A dial reads as its value, and a colour as that colour.
TEST_F(DialLockTest, DialsShowTheirValueAndColoursAsColours) {
  PuzzleDef lock = dials({2, 3, 1});
  lock.captions = {"red", "blue", "7"};
  open(lock);
  f->wait(300);
  const auto look = [&] { return f->find("bgClip.lock.z1")->currentArt(); };
  EXPECT_EQ(look().caption, "red");
  EXPECT_EQ(look().fill, 0xE04848u);
  press({1, 1});
  EXPECT_EQ(look().caption, "7");
  EXPECT_EQ(look().fill, 0xFFFFFFu);
}

TEST_F(DialLockTest, FixedCodeOpensHalfASecondAfterTheCompletingPress) {
  open(dials({2, 3, 1}));
  press({1});  // not armed yet: nothing moves
  EXPECT_EQ(f->frame("bgClip.lock.z1"), 1);
  f->wait(300);
  press({1, 2, 2, 3, 3, 3});  // z3 wraps from 3 to 1
  // The ad is asked for at the solving press, while the flag waits for the delay to run out.
  EXPECT_EQ(f->shell->ads, 1);
  EXPECT_EQ(f->flag("open"), "false");
  press({1});  // solved: the dials no longer react
  EXPECT_EQ(f->frame("bgClip.lock.z1"), 2);
  f->wait(500);
  EXPECT_EQ(f->flag("open"), "true");
  EXPECT_EQ(f->view(), "s2");
}

TEST_F(DialLockTest, PreconditionFalseDoesNotCountUntilALaterPressCompletesIt) {
  open(dials({1, 2, 3}, "clue"));
  f->wait(300);
  press({2, 3, 3});
  f->wait(600);
  EXPECT_EQ(f->flag("open"), "false");
  f->room->setFlag("clue");
  press({3, 3});  // back to 1, 2, 2, then 1, 2, 3 again
  EXPECT_EQ(f->flag("open"), "false");
  // From 1, 2, 2 the first of these presses gives 1, 2, 3 with the clue now set, which solves the
  // lock. The other two meet a solved lock and move nothing.
  press({3, 3, 3});
  f->wait(500);
  EXPECT_EQ(f->flag("open"), "true");
}

TEST_F(DialLockTest, IncompleteRecordMatchesNoCombination) {
  PuzzleDef lock = dials({});
  lock.record = "order";
  open(lock);
  f->room->recordClue("order", 2, nullptr);
  f->room->recordClue("order", 1, nullptr);
  f->wait(300);
  // Every combination of the three dials, the third dial never matching a missing entry.
  for (int a = 0; a < 3; ++a) {
    // Three presses take z3 through 2, 3 and back to 1 before z2 moves one step, and three rounds
    // of z2 come before a step of z1. That visits all 27 combinations and ends where it began, at
    // 1, 1, 1.
    for (int b = 0; b < 3; ++b) {
      for (int c = 0; c < 3; ++c) press({3});
      press({2});
    }
    press({1});
  }
  f->wait(600);
  EXPECT_EQ(f->flag("open"), "false");
  f->room->recordClue("order", 3, nullptr);
  EXPECT_EQ(f->flag("order"), "[2,1,3]");
  // Dials now 1, 1, 1: set them to 2, 1, 3.
  press({1, 3, 3});
  f->wait(500);
  EXPECT_EQ(f->flag("open"), "true");
}

TEST_F(DialLockTest, LeavingTheViewDropsTheDelayedSuccess) {
  open(dials({1, 1, 2}));
  f->wait(300);
  // One press turns 1, 1, 1 into the target 1, 1, 2, so success is already pending when the view
  // is left.
  press({3});
  ASSERT_EQ(f->tap("bgClip.backbtn"), "");
  f->wait(1000);
  EXPECT_EQ(f->flag("open"), "false");
  EXPECT_EQ(f->view(), "bg1");
  EXPECT_EQ(f->shell->ads, 1);  // the ad was asked for at the press
}

TEST_F(DialLockTest, AReplacedRoomsLockNeverSucceeds) {
  open(dials({1, 1, 2}));
  f->wait(300);
  press({3});
  auto old = f->room;
  // Does by hand what replacing a room needs: the pending success is dropped from the stage, then
  // the room is detached. The flag is read from the old room itself.
  f->stage.dropWorkOf(*old);
  old->removeFromParent();
  f->wait(1000);
  EXPECT_FALSE(old->flag("open"));
}

// The tile swap: start 1, 2, 3, target 3, 1, 2, counted only with the clue seen.
PuzzleDef tiles() {
  PuzzleDef s;
  s.kind = "SwapPuzzle";
  s.prefix = "r";
  s.count = 3;
  s.frames = 3;
  s.start = {1, 2, 3};
  s.target = {3, 1, 2};
  s.precondition = "clue";
  s.successDelayMs = 100;
  return s;
}

class SwapTest : public DialLockTest {
 protected:
  // The first tap picks a tile and the second exchanges it with the one tapped.
  void swap(int a, int b) {
    ASSERT_EQ(f->tap("bgClip.lock.r" + std::to_string(a)), "");
    ASSERT_EQ(f->tap("bgClip.lock.r" + std::to_string(b)), "");
  }
  std::vector<int> frames() { return {f->frame("bgClip.lock.r1"), f->frame("bgClip.lock.r2"), f->frame("bgClip.lock.r3")}; }
};

TEST_F(SwapTest, TwoExchangesSolveIt) {
  open(tiles());
  f->room->setFlag("clue");
  f->wait(10);
  swap(1, 3);
  EXPECT_EQ(frames(), (std::vector<int>{3, 2, 1}));
  swap(2, 3);
  EXPECT_EQ(frames(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(f->shell->ads, 1);
  EXPECT_FALSE(f->find("bgClip.lock.r1")->handCursor);
  f->wait(100);
  EXPECT_EQ(f->flag("open"), "true");
}

TEST_F(SwapTest, SameTileTwiceExchangesNothing) {
  open(tiles());
  f->wait(10);
  swap(2, 2);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3}));
  // The second tap on the same tile also gives up the pick, so the next tap starts a new one.
  EXPECT_EQ(dynamic_cast<puzzles::SwapPuzzle*>(f->find("bgClip.lock"))->picked(), 0);
}

TEST_F(SwapTest, SolvedWithoutTheClueCountsAtTheFirstPressAfterIt) {
  open(tiles());
  f->wait(10);
  swap(1, 3);
  swap(2, 3);
  f->wait(200);
  EXPECT_EQ(f->flag("open"), "false");
  f->room->setFlag("clue");
  // Setting the flag alone does not solve the puzzle; the arrangement is checked again at a press.
  // The tiles already stand at 3, 1, 2, so one pick is enough.
  ASSERT_EQ(f->tap("bgClip.lock.r1"), "");  // a pick that changes nothing
  f->wait(100);
  EXPECT_EQ(f->flag("open"), "true");
}

TEST_F(SwapTest, ViewLeftAndShownAgainStartsOver) {
  open(tiles());
  f->wait(10);
  swap(1, 3);
  ASSERT_EQ(f->tap("bgClip.backbtn"), "");
  ASSERT_EQ(f->tap("bgClip.hit1"), "");
  f->wait(10);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3}));
}

}  // namespace

// The tapping-order lock in a one-view room: orders right and wrong, its gate, its reset and the
// lock left while a reset or its arming is pending.

#include <gtest/gtest.h>

#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "puzzles/SequenceLock.h"

namespace {

using enginetest::RoomFixture;
using namespace engine;

// View "s1" holds the lock `puz`: tiles s1..s4 inside `puy`, steps 1 and 4 gated by `clue`.
std::shared_ptr<RoomDef> roomWith(Actions onSuccess) {
  auto r = enginetest::tinyRoom();
  r->flags.insert(r->flags.end(), {"clue", "open", "fr3"});
  PuzzleDef lock = puzzleOf("SequenceLock", "seq", "s", 4, 2);
  lock.precondition = "clue";
  lock.names = {{"holder", "puy"}};
  lock.params = {{"gate1", 1}, {"gate4", 1}};
  lock.onSuccess = std::move(onSuccess);
  r->puzzles = {lock};
  r->functions["freefun3"] = cleanup("open", "fr3", {11});
  r->views[1].children.push_back(place("puz", "seq", 500, 450));
  return r;
}

struct LockRoom : RoomFixture {
  explicit LockRoom(Actions onSuccess = {set("open"), call("freefun3")}) : RoomFixture(roomWith(std::move(onSuccess))) {
    wait(200);
    room->addfun(11);
    EXPECT_EQ(tap("bgClip.hit1"), "");
  }
  std::string tile(int k) const { return "bgClip.puz.puy.s" + std::to_string(k); }
  // "1010": tiles 1 and 3 lit.
  std::string lit() const {
    std::string out;
    for (int k = 1; k <= 4; ++k) out += frame(tile(k)) == 2 ? '1' : '0';
    return out;
  }
  int count() const { return std::stoi(field("bgClip.puz", "count")); }
};

struct OrderCase {
  const char* name;
  const char* taps;  // tile numbers; 'c' sets the clue flag, 'x' clears it
  int count;
  const char* litNow;
  const char* litLater;  // 100 ms on
  bool open;
  int ads;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class TapOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TapOrders, AreJudgedAgainstTheOrder) {
  const OrderCase& c = GetParam();
  LockRoom f;
  f.wait(300);
  for (const char* t = c.taps; *t; ++t) {
    if (*t == 'c') f.room->setFlag("clue");
    else if (*t == 'x') f.room->setFlag("clue", false);
    else ASSERT_EQ(f.tap(f.tile(*t - '0')), "") << c.name;
  }
  EXPECT_EQ(f.count(), c.count) << c.name;
  EXPECT_EQ(f.lit(), c.litNow) << c.name;
  f.wait(100);
  EXPECT_EQ(f.lit(), c.litLater) << c.name;
  EXPECT_EQ(f.flag("open"), c.open ? "true" : "false") << c.name;
  EXPECT_EQ(f.shell->ads, c.ads) << c.name;
  EXPECT_EQ(f.room->inBar(11), !c.open) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapOrders,
    ::testing::Values(
        OrderCase{"right order with the clue", "c1234", 4, "1111", "1111", true, 1},
        OrderCase{"right order without the clue", "1234", 0, "1111", "0000", false, 0},
        OrderCase{"the clue found after a first try", "1c1234", 4, "1111", "0000", true, 1},
        OrderCase{"the clue gone before the last tap", "c123x4", 0, "1111", "0000", false, 0},
        OrderCase{"tile 2 first", "c2", 0, "0100", "0000", false, 0},
        OrderCase{"tile 1 twice", "c11", 0, "1000", "0000", false, 0},
        OrderCase{"tile 3 again after 1 2 3", "c1233", 0, "1110", "0000", false, 0},
        OrderCase{"a right tap just after a wrong one counts", "c21234", 4, "1111", "0000", true, 1},
        OrderCase{"solved, then a wrong tap and a new run", "c1234" "1" "1234", 4, "1111", "0000", true, 2}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(SequenceLock, TapsBeforeTheArmingDelayDoNothing) {
  LockRoom f;
  f.room->setFlag("clue");
  ASSERT_EQ(f.tap(f.tile(1)), "");
  f.wait(299);
  ASSERT_EQ(f.tap(f.tile(2)), "");
  EXPECT_EQ(f.lit(), "0000");
  f.wait(1);
  for (int k = 1; k <= 4; ++k) ASSERT_EQ(f.tap(f.tile(k)), "");
  EXPECT_EQ(f.flag("open"), "true");
}

// Leaving the lock drops its pending reset and arming; coming back builds a fresh lock.
TEST(SequenceLock, LeftMidStepStartsAfreshWhenShownAgain) {
  LockRoom f;
  f.wait(300);
  f.room->setFlag("clue");
  ASSERT_EQ(f.tap(f.tile(1)), "");
  ASSERT_EQ(f.tap(f.tile(3)), "");  // wrong: its reset is pending
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  f.wait(50);
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  f.wait(100);  // the old reset and the new arming are both due by now, or not at all
  EXPECT_EQ(f.count(), 0);
  EXPECT_EQ(f.lit(), "0000");
  ASSERT_EQ(f.tap(f.tile(1)), "");
  EXPECT_EQ(f.lit(), "0000");  // not armed yet
  f.wait(200);
  for (int k = 1; k <= 4; ++k) ASSERT_EQ(f.tap(f.tile(k)), "");
  EXPECT_EQ(f.flag("open"), "true");
}

// An outcome that takes the lock off the stage still gets its ad asked for, once.
TEST(SequenceLock, AnOutcomeThatRemovesTheLockStillAsksForTheAd) {
  LockRoom f({set("open"), view("s2")});
  f.wait(300);
  f.room->setFlag("clue");
  for (int k = 1; k <= 4; ++k) ASSERT_EQ(f.tap(f.tile(k)), "");
  EXPECT_EQ(f.view(), "s2");
  EXPECT_EQ(f.shell->ads, 1);
  f.wait(200);
  EXPECT_EQ(f.find("bgClip.puz"), nullptr);
}

}  // namespace

// The press-counting lock, the line puzzle and the playback clip, each in a one-view room.

#include <gtest/gtest.h>

#include "engine/Recipes.h"
#include "engine/RoomFixture.h"
#include "engine/Variants.h"
#include "props/PlaybackClip.h"
#include "puzzles/PressCountLock.h"
#include "puzzles/TracePuzzle.h"

namespace {

using namespace engine;
using enginetest::RoomFixture;

// Builds small rooms around one puzzle or prop each and drives them with taps, strokes and
// simulated time, then checks flags, frames and counts. The room has a main view, bg1, holding the
// child under test, and an otherwise empty zoom1. Showing zoom1 and then bg1 again builds the
// child afresh, so what survives the trip must come from the room's flags. Tests that need a flag
// in place at build time set it first and then make that round trip.
std::shared_ptr<RoomDef> oneView(ChildDef child, std::vector<std::string> flags) {
  auto r = std::make_shared<RoomDef>();
  r->className = "probe";
  r->level = 7;
  useStorageBarEngine(*r);
  r->flags = std::move(flags);
  ViewDef v;
  v.label = "bg1";
  v.main = true;
  v.children = {std::move(child)};
  ViewDef other;
  other.label = "zoom1";
  other.returnLabel = "bg1";
  r->views = {v, other};
  return r;
}

// --- press-counting lock ---

std::shared_ptr<RoomDef> lockRoom() {
  auto r = oneView(place("locker", "ghgkjhk_1325", 575, 360), {"open16", "open17", "open18"});
  PuzzleDef lock;
  lock.className = "ghgkjhk_1325";
  lock.kind = "PressCountLock";
  // The flag numbers don't follow the order of play: the first gauge sets open16, through the
  // frame4 entry, then come open17 and open18.
  lock.names = {{"frame2", "open17"}, {"frame3", "open18"}, {"frame4", "open16"}};
  r->puzzles = {lock};
  return r;
}

struct PressCase {
  const char* name;
  const char* presses;  // 1: a1, 2: a2
  bool open16, open17, open18;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PressCounts : public ::testing::TestWithParam<PressCase> {};

// Presses of a2 add up across the a1 presses between them: gauge 1 moves at the second a2, gauge 2
// at the fourth a1 made after that, gauge 3 at the sixth a2. So "22" "1111" "222" stops at five a2
// presses and leaves open18 false.
TEST_P(PressCounts, MoveTheGaugesInTurn) {
  const PressCase& c = GetParam();
  RoomFixture f(lockRoom());
  f.wait(20);
  for (const char* p = c.presses; *p; ++p)
    ASSERT_EQ(f.tap(std::string("bgClip.locker.a") + *p), "") << c.name;
  EXPECT_EQ(f.flag("open16"), c.open16 ? "true" : "false") << c.name;
  EXPECT_EQ(f.flag("open17"), c.open17 ? "true" : "false") << c.name;
  EXPECT_EQ(f.flag("open18"), c.open18 ? "true" : "false") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PressCounts,
    ::testing::Values(PressCase{"two a2 presses move gauge 1", "22", true, false, false},
                      PressCase{"a1 before gauge 1 counts nothing", "1111" "22", true, false, false},
                      PressCase{"the road", "22" "1111" "2222", true, true, true},
                      PressCase{"a2 five times then a1 four then the sixth a2", "22222" "1111" "2", true, true, true},
                      PressCase{"five presses of a2 do not reach gauge 3", "22" "1111" "222", true, true, false},
                      PressCase{"a fifth a1 changes nothing", "22" "11111", true, true, false},
                      PressCase{"three a2 then a1: gauge 1 moved at exactly two", "222" "1111", true, true, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, and each must
      // be unique, so "the road" becomes "the_road".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(PressCountLock, CountsStartOverWithEachBuildAndTheFlagsKeepTheGauges) {
  auto def = lockRoom();
  // Puts gauge 1 back on its frame at a rebuild, since the new locker knows nothing of the earlier
  // presses.
  def->views[0].steps = {when({is("open16")}, {goTo("locker.g1", 4)})};
  RoomFixture f(def);
  f.wait(20);
  ASSERT_EQ(f.tap("bgClip.locker.a2"), "");
  ASSERT_EQ(f.tap("bgClip.locker.a2"), "");
  f.room->showView("zoom1");
  f.room->showView("bg1");
  EXPECT_EQ(f.frame("bgClip.locker.g1"), 4);
  EXPECT_EQ(f.field("bgClip.locker", "count"), "0");
  // No a2 press has been made on this new locker, yet four a1 presses count: gauge 1 being done is
  // not read from the press count.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(f.tap("bgClip.locker.a1"), "");
  EXPECT_EQ(f.flag("open17"), "true");
}

// --- line puzzle ---

// Two groups on one row: a1 hit1 hit2 a2 | a3 hit3 a4, hit3 counting only once group 1 is done.
std::shared_ptr<RoomDef> boardRoom() {
  auto r = oneView(place("board", "board", 100, 100), {"open7", "solved"});
  PuzzleDef b;
  b.className = "board";
  b.kind = "TracePuzzle";
  b.precondition = "open7";
  b.successDelayMs = 500;
  b.onSuccess = {set("solved")};
  b.params = {{"groups", 2},        {"group1.first", 1}, {"group1.last", 2}, {"group1.endA", 1},
              {"group1.endB", 2},   {"group2.first", 3}, {"group2.last", 4}, {"group2.endA", 3},
              {"group2.endB", 4},   {"a1.x", 0},         {"a2.x", 300},      {"a3.x", 400},
              {"a4.x", 700},        {"hit1.group", 1},   {"hit1.x", 100},    {"hit2.group", 1},
              {"hit2.x", 200},      {"hit3.group", 2},   {"hit3.needs", 1},  {"hit3.chain", 2},
              {"hit3.x", 550}};
  r->puzzles = {b};
  return r;
}

// Takes x in board coordinates; the added 100 is the board's position on the stage. The moves are
// discrete, so the step size matters: 0 to 700 in 40 steps advances 17.5 at a time, and 400 to 700
// lands on hit3 at 550 in step 20.
void stroke(RoomFixture& f, double x1, double x2, int steps = 40) {
  f.stage.pointerDown({100 + x1, 100});
  for (int i = 1; i <= steps; ++i) f.stage.pointerMove({100 + x1 + (x2 - x1) * i / steps, 100});
  f.stage.pointerUp({100 + x2, 100});
}

// Looks the board up at every call, because a view change replaces it and a kept reference would
// point at the old one. The reference cast throws if the clip is of another type.
puzzles::TracePuzzle& board(RoomFixture& f) { return dynamic_cast<puzzles::TracePuzzle&>(*f.find("bgClip.board")); }

TEST(TracePuzzle, InertWithoutItsFlagAtBuild) {
  RoomFixture f(boardRoom());
  f.wait(20);
  // The flag arrives after the board was built and there is no round trip, so the board stays
  // inert.
  f.room->setFlag("open7");
  stroke(f, 0, 300);
  EXPECT_FALSE(board(f).passed(1));
  EXPECT_FALSE(board(f).stroking());
}

TEST(TracePuzzle, GroupsCompleteInTurnAndTheSuccessWaits) {
  auto def = boardRoom();
  RoomFixture f(def);
  f.room->setFlag("open7");
  f.room->showView("zoom1");
  f.room->showView("bg1");
  f.wait(20);
  // One stroke over everything: hit3 does not count while group 1 is not yet complete.
  stroke(f, 0, 700);
  EXPECT_TRUE(board(f).complete(1));
  EXPECT_FALSE(board(f).passed(3));
  EXPECT_FALSE(board(f).complete(2));
  EXPECT_FALSE(f.find("bgClip.board.a1")->filters.empty());
  EXPECT_TRUE(f.find("bgClip.board.mc")->graphics.empty());  // the line is erased at the release
  EXPECT_TRUE(f.find("bgClip.board.ball")->visible);
  // Starts at a3, which responds now that group 1 is complete.
  stroke(f, 400, 700);
  EXPECT_TRUE(board(f).complete(2));
  // Stops one millisecond short of the 500 ms successDelayMs, so the next wait pins the delay
  // exactly.
  f.wait(499);
  EXPECT_EQ(f.flag("solved"), "false");
  f.wait(1);
  EXPECT_EQ(f.flag("solved"), "true");
}

TEST(TracePuzzle, AnchorsOfALaterGroupWaitForTheEarlierOne) {
  RoomFixture f(boardRoom());
  f.room->setFlag("open7");
  f.room->showView("zoom1");
  f.room->showView("bg1");
  f.wait(20);
  stroke(f, 400, 700);  // a3 is not armed yet
  EXPECT_FALSE(board(f).stroking());
  EXPECT_FALSE(board(f).complete(2));
}

// --- playback clip ---

std::shared_ptr<RoomDef> circleRoom() {
  auto r = oneView(place("circle", "circle", 575, 360), {"open14", "open15"});
  PropDef round = props::prop("round", "PlaybackClip", 80, 80, 0xFFFFFF, names("round ", 1, 14));
  props::oneShotRun(round, {set("open15")});
  PropDef circle = props::prop("circle", "ClosedContainer", 200, 200, 0xDDDDDD, {"shut", "open"});
  circle.children.push_back(place("round", "round", 0, 0, 2, 2));
  props::playsOnce(circle, 2, "round", 2, "open15", 14);
  r->props = {round, circle};
  // Opens the circle only when the view is built with open14 set, hence the round trip in the test
  // below.
  r->views[0].steps = {when({is("open14")}, {goTo("circle", 2)})};
  return r;
}

TEST(PlaybackClip, PlaysOnceAtTheFrameRateAndThenShowsItsEnd) {
  RoomFixture f(circleRoom());
  f.wait(20);
  f.room->setFlag("open14");
  f.room->showView("zoom1");
  f.room->showView("bg1");
  EXPECT_EQ(f.frame("bgClip.circle.round"), 2);
  // From frame 2 to frame 14 is 12 steps, 200 ms at 60 frames a second. Eleven frame times fall
  // just short of the end; two more go past it without depending on exact rounding.
  f.wait(1000.0 / 60 * 11);
  EXPECT_EQ(f.flag("open15"), "false");
  f.wait(1000.0 / 60 * 2);
  EXPECT_EQ(f.frame("bgClip.circle.round"), 14);
  EXPECT_EQ(f.flag("open15"), "true");
  f.wait(100);
  EXPECT_EQ(f.frame("bgClip.circle.round"), 14);  // stopped
  // With open15 set by the first run, the rebuilt clip goes straight to frame 14.
  f.room->showView("zoom1");
  f.room->showView("bg1");
  EXPECT_EQ(f.frame("bgClip.circle.round"), 14);  // no replay
}

}  // namespace

namespace {

// A negative count of groups, as a table may hold, builds a board with none.
TEST(TracePuzzle, ANegativeCountOfGroupsBuildsNone) {
  engine::PuzzleDef def;
  def.className = "board";
  def.kind = "TracePuzzle";
  def.params = {{"groups", -5}};
  // Declared outside the macro, which runs its statement in a block of its own.
  std::shared_ptr<puzzles::TracePuzzle> board;
  EXPECT_NO_THROW(board = std::make_shared<puzzles::TracePuzzle>(def));
  // Asking about a group the board doesn't have answers false.
  EXPECT_FALSE(board->complete(1));
}

}  // namespace

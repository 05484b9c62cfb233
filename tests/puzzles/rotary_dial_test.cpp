#include <gtest/gtest.h>

#include <cmath>

#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "puzzles/RotaryDial.h"
#include "stage/Caption.h"

namespace {

using enginetest::RoomFixture;
using namespace engine;

constexpr double kPi = 3.14159265358979323846;

// A room whose view "s1" holds one dial `dial` at (500, 350); it opens once the flag "ready" is
// set, by setting "open".
std::shared_ptr<RoomDef> roomWithDial() {
  auto r = enginetest::tinyRoom();
  r->flags.insert(r->flags.end(), {"ready", "open"});
  PuzzleDef d;
  d.className = "dial";
  d.kind = "RotaryDial";
  d.askAd = false;
  d.conditions = {is("ready")};
  d.onSuccess = {set("open")};
  d.params = {{"radius", 120}, {"s2", 60}, {"s8", 120}, {"b4", 180}, {"s1", 240}, {"b1", 300}, {"b2", 30}};
  d.names = {{"s2", "2"}, {"b4", "key"}};
  r->puzzles = {d};
  r->views[1].children.push_back(place("dial", "dial", 500, 350));
  return r;
}

class RotaryDialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<RoomFixture>(roomWithDial());
    f->wait(200);
    ASSERT_EQ(f->tap("bgClip.hit1"), "");
    dial = dynamic_cast<puzzles::RotaryDial*>(f->find("bgClip.dial"));
    ASSERT_NE(dial, nullptr);
  }
  // A point 80 units from the pivot at `angle` degrees clockwise from straight up.
  stage::Point at(double angle) const {
    const double a = angle * kPi / 180;
    return {500 + 80 * std::sin(a), 350 - 80 * std::cos(a)};
  }
  // One drag: press on the needle, move through the angles, release where the last move ended.
  void drag(const std::vector<double>& angles) {
    const stage::Point grab = dial->needle().stageBounds().centre();
    ASSERT_EQ(f->stage.hitTarget(grab), &dial->needle());
    f->stage.pointerDown(grab);
    stage::Point last = grab;
    for (double a : angles) {
      last = at(a);
      f->stage.pointerMove(last);
    }
    f->stage.pointerUp(last);
  }
  bool glowing() const { return !dial->needle().filters.empty(); }

  std::unique_ptr<RoomFixture> f;
  puzzles::RotaryDial* dial = nullptr;
};

// Each case plays drags from a fresh dial and names the step, the glow and the needle's rotation
// (once any spring-back has ended) after them.
struct DragCase {
  const char* what;
  std::vector<std::vector<double>> drags;
  int step;
  bool glow;
};

TEST_F(RotaryDialTest, StepsFollowTheMarksInTheirOrder) {
  const DragCase cases[] = {
      {"s8 before s2 does not count; only the later s2 does", {{120, 60}}, 1, false},
      {"s2 alone keeps step 1 over the release", {{60}}, 1, false},
      {"s2 then s8 glows; the release makes it 3 and drops the glow", {{60, 120}}, 3, false},
      {"at step 3, s2 before b1 sends it back to 0", {{60, 120}, {60}}, 0, false},
      {"b1 then s8 (the long way round) makes 5, released 6", {{60, 120}, {300, 240, 180, 120}}, 6, false},
      {"at step 4 a release keeps 4", {{60, 120}, {300}}, 4, false},
      {"s2 then b1 reaches 8, kept over a release off the final mark", {{60, 120}, {300, 180, 120}, {60, 0, 300}},
       8, false},
      {"at step 8, s1 on the way sends it back to 0", {{60, 120}, {300, 180, 120}, {60, 0, 300, 240, 180}}, 0,
       false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const auto& d : c.drags) drag(d);
    EXPECT_EQ(dial->step(), c.step);
    EXPECT_EQ(glowing(), c.glow);
    f->wait(600);
    EXPECT_DOUBLE_EQ(dial->needle().rotation, 0);
    EXPECT_FALSE(dial->dragging());
  }
}

TEST_F(RotaryDialTest, NeedlePointsAtThePointerToTheNearestDegree) {
  const stage::Point grab = dial->needle().stageBounds().centre();
  f->stage.pointerDown(grab);
  f->stage.pointerMove({600, 350});  // straight right of the pivot
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 90);
  f->stage.pointerMove({500, 450});  // straight below, however far from the needle
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 180);
  f->stage.pointerMove({400, 250});  // up and left
  EXPECT_DOUBLE_EQ(dial->needle().rotation, -45);
  f->stage.pointerMove({600, 350 + 4.2});  // 2.4 degrees below the right: the nearest whole degree
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 92);
  f->stage.pointerUp({0, 0});
}

TEST_F(RotaryDialTest, ThirdDragReleasedOnTheFinalMarkOpensOnlyWhileTheConditionHolds) {
  drag({60, 120});
  drag({300, 180, 120});
  drag({60, 0, 300, 0, 60, 120, 180});  // around the right side, avoiding s1
  EXPECT_EQ(dial->step(), 8);
  EXPECT_EQ(f->flag("open"), "false");  // not ready: an ordinary failing release
  f->wait(600);
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 0);

  f->room->setFlag("ready");
  drag({60, 120, 180});  // step 8 was kept: from rotation 0 straight to b4 opens it
  EXPECT_EQ(f->flag("open"), "true");
  EXPECT_TRUE(dial->solved());
  EXPECT_EQ(dial->step(), 0);
  EXPECT_TRUE(glowing());
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 180);  // b4 lies straight below: the needle stays there
  f->wait(600);
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 180);
  EXPECT_FALSE(dial->needle().handCursor);
  EXPECT_EQ(f->tap("bgClip.dial.bigneedle"), "");  // inert: a press starts nothing
  EXPECT_FALSE(dial->dragging());
}

// The face shows what the room's clues call each mark, never a mark's instance name; the needle
// can be taken by a finger beside its shaft.
TEST_F(RotaryDialTest, MarksReadAsTheRoomNamesThemAndTheNeedleTakesAFinger) {
  const std::pair<const char*, const char*> marks[] = {{"s2", "2"}, {"b4", "key"}, {"b2", ""}, {"s1", ""}};
  for (const auto& [mark, caption] : marks) {
    SCOPED_TRACE(mark);
    stage::DisplayObject* m = f->find(std::string("bgClip.dial.") + mark);
    ASSERT_NE(m, nullptr);
    const auto shown = stage::captionOf(*m);
    EXPECT_EQ(shown ? shown->text : "", caption);
  }
  const stage::Rect needle = dial->needle().stageBounds();
  EXPECT_GE(needle.w, 80);
  EXPECT_EQ(f->stage.hitTarget({500 + 30, 350 - 60}), &dial->needle());  // 30 px right of the shaft
}

TEST_F(RotaryDialTest, MovesOutsideADragTurnNothing) {
  f->stage.pointerMove(at(90));
  EXPECT_DOUBLE_EQ(dial->needle().rotation, 0);
  f->stage.pointerDown({20, 20});  // a press elsewhere starts no drag
  f->stage.pointerMove(at(60));
  f->stage.pointerUp(at(60));
  EXPECT_EQ(dial->step(), 0);
}

TEST_F(RotaryDialTest, LeavingTheViewMidDragDropsTheDrag) {
  const stage::Point grab = dial->needle().stageBounds().centre();
  f->stage.pointerDown(grab);
  const stage::Ptr kept = dial->shared_from_this();  // the view's discarded dial, still read below
  f->room->showView("bg1");
  f->stage.pointerMove(at(60));
  f->stage.pointerUp(at(60));
  EXPECT_EQ(dial->step(), 0);
}

}  // namespace

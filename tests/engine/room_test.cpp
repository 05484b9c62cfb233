#include <gtest/gtest.h>

#include <limits>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "engine/TinyPanorama.h"
#include "engine/TinyRoom.h"
#include "engine/Variants.h"

namespace {

using enginetest::RoomFixture;

class RoomTest : public ::testing::Test {
 protected:
  RoomTest() : f(enginetest::tinyRoom()) { f.wait(200); }
  int glowing() const {
    int n = 0;
    for (int item = 1; item <= 25; ++item) n += !f.room->icon(item)->filters.empty();
    return n;
  }
  RoomFixture f;
};

TEST_F(RoomTest, StartRunsOnceAndStartsTheCounterOnce) {
  EXPECT_EQ(f.flag("gameStart"), "true");
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  f.wait(200);
  EXPECT_EQ(f.shell->counterStarts, 1);
  EXPECT_FALSE(f.shell->ophide().visible);
}

TEST_F(RoomTest, BackStackReturnsToEachViewsReturnLabel) {
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.hita1"), "");  // s2 returns to s1
  EXPECT_EQ(f.flag("backArray"), "[bg1,s1]");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.view(), "s1");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.view(), "bg1");
  EXPECT_EQ(f.flag("backArray"), "[bg1]");  // s1's second push stays: the stack is never cleared
  f.room->backfun();
  f.room->backfun();  // empty now: nothing happens
  EXPECT_EQ(f.view(), "bg1");
}

TEST_F(RoomTest, GlowMovesBetweenIconsAndTheirSlots) {
  f.room->addfun(5);
  f.room->addfun(6);
  ASSERT_EQ(f.tap("bgClip.inventory.obj5"), "");
  EXPECT_EQ(glowing(), 1);
  EXPECT_FALSE(f.room->inventory().slot(1).filters.empty());
  ASSERT_EQ(f.tap("bgClip.inventory.obj6"), "");
  EXPECT_EQ(glowing(), 1);
  EXPECT_FALSE(f.room->icon(6)->filters.empty());
  EXPECT_TRUE(f.room->inventory().slot(1).filters.empty());
  EXPECT_FALSE(f.room->inventory().slot(2).filters.empty());
  EXPECT_EQ(f.room->selected(), 6);
}

TEST_F(RoomTest, UseTapWithNoMatchingRuleEndsTheSelectionOnly) {
  f.room->addfun(5);
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.inventory.obj5"), "");
  ASSERT_EQ(f.tap("bgClip.hitobj1"), "");
  EXPECT_EQ(f.room->selected(), 0);
  EXPECT_EQ(glowing(), 0);
  EXPECT_EQ(f.room->inventory().slot(1).objId, 5);
  EXPECT_EQ(f.flag("used"), "false");
  // With the rule's item it fires, consumes and compacts in the same tap.
  f.room->addfun(2);
  ASSERT_EQ(f.tap("bgClip.inventory.obj2"), "");
  ASSERT_EQ(f.tap("bgClip.hitobj1"), "");
  EXPECT_EQ(f.flag("used"), "true");
  EXPECT_FALSE(f.room->inventory().slot(2).occupied);
  EXPECT_EQ(f.room->selected(), 0);
}

TEST_F(RoomTest, CleanupCalledTwiceConsumesOnce) {
  for (int n : {3, 4, 5}) f.room->addfun(n);
  f.room->call("freefun1");  // trigger not set: nothing
  EXPECT_EQ(f.room->inventory().slot(3).objId, 5);
  f.room->setFlag("trigger");
  f.room->call("freefun1");
  f.room->addfun(6);
  f.room->call("freefun1");
  EXPECT_EQ(f.room->inventory().slot(1).objId, 5);
  EXPECT_EQ(f.room->inventory().slot(2).objId, 6);
  EXPECT_FALSE(f.room->inventory().slot(3).occupied);
}

TEST_F(RoomTest, PanelOpenedThreeTimesClosesOnceInEffect) {
  f.room->addfun(1);
  f.room->addfun(7);
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(f.tap("bgClip.inventory.obj1"), "");
    f.wait(600);
    ASSERT_EQ(f.tap("bgClip.panel1_mc.close1"), "");
    f.wait(600);
    EXPECT_TRUE(f.room->icon(1)->visible);
  }
  ASSERT_EQ(f.tap("bgClip.inventory.obj1"), "");
  EXPECT_TRUE(f.room->panelOpen());
  EXPECT_FALSE(f.room->icon(1)->visible);
  f.wait(600);
  f.room->setFlag("done");
  f.room->addfun(8);
  ASSERT_EQ(f.tap("bgClip.panel1_mc.close1"), "");  // runs the close three times
  EXPECT_FALSE(f.room->panelOpen());
  EXPECT_FALSE(f.room->icon(1)->visible);
  EXPECT_EQ(f.room->inventory().slot(1).objId, 7);
  EXPECT_EQ(f.room->inventory().slot(2).objId, 8);
  EXPECT_FALSE(f.room->inventory().slot(3).occupied);
}

TEST_F(RoomTest, PanelCloseDoesNotBringBackAnIconConsumedWhileOpen) {
  f.room->addfun(1);
  f.room->addfun(3);
  ASSERT_EQ(f.tap("bgClip.inventory.obj1"), "");
  f.wait(600);
  f.room->consume(1);  // a clean-up while the panel is open
  f.room->addfun(9);
  ASSERT_EQ(f.tap("bgClip.panel1_mc.close1"), "");
  EXPECT_FALSE(f.room->icon(1)->visible);
  EXPECT_EQ(f.room->inventory().slot(1).objId, 3);
  EXPECT_EQ(f.room->inventory().slot(2).objId, 9);
}

TEST_F(RoomTest, ViewLeftDuringATimedStepChangesNothing) {
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.stepper.go"), "");
  EXPECT_EQ(f.frame("bgClip.stepper"), 2);
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  f.wait(1000);
  EXPECT_EQ(f.flag("stepped"), "false");
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  EXPECT_EQ(f.frame("bgClip.stepper"), 1);
  // Left alone, the step runs and the flag restores the next showing.
  ASSERT_EQ(f.tap("bgClip.stepper.go"), "");
  f.wait(300);
  EXPECT_EQ(f.flag("stepped"), "true");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  EXPECT_EQ(f.frame("bgClip.stepper"), 3);
}

TEST_F(RoomTest, AChildArmedAgainReactsOncePerPress) {
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  f.room->run({engine::shortcut("hita1")}, *f.room);  // armed a second time
  ASSERT_EQ(f.tap("bgClip.hita1"), "");
  EXPECT_EQ(f.flag("backArray"), "[bg1,s1]");
}

TEST_F(RoomTest, ExitClipOnAViewWithoutABackButton) {
  // The door's frame hides the back button; on the main view there is none.
  f.room->showView("bg1");
  f.room->run({engine::exitLevel()}, *f.room);
  ASSERT_EQ(f.tap("bgClip.hit2"), "");  // and from a zoom view it hides the one shown
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  f.room->showView("s3");
  f.room->run({engine::goTo("door", 2)}, *f.room);
  EXPECT_FALSE(f.find("bgClip.backbtn")->visible);
  EXPECT_EQ(f.shell->scoreCalls, 2);
  f.wait(600);
  ASSERT_EQ(f.shell->pages.size(), 2u);
  EXPECT_EQ(f.shell->pages.back(), "escapepage");
}

// The exit's hideBackButton hides the back button each engine variant places, and nothing in a
// room whose variant has none.
TEST(RoomExit, HideBackButtonHidesTheVariantsOwn) {
  struct Case {
    const char* name;
    engine::EngineVariant variant;
  };
  for (const Case& c : {Case{"standard", engine::standardEngine()}, Case{"six slots", engine::sixSlotEngine()},
                        Case{"storage bar", engine::storageBarEngine()}}) {
    auto def = enginetest::tinyRoom();
    def->engine = c.variant;
    RoomFixture f(def);
    f.wait(200);
    f.room->showView("s1");
    stage::DisplayObject* back = f.find("bgClip." + c.variant.backButton);
    ASSERT_TRUE(back && back->visible) << c.name;
    f.room->run({engine::hideBackButton()}, *f.room);
    EXPECT_FALSE(back->visible) << c.name;
    EXPECT_TRUE(f.room->visible) << c.name;
  }
  RoomFixture f(enginetest::tinyPanorama());
  f.wait(50);
  f.room->run({engine::hideBackButton()}, *f.room);
  EXPECT_TRUE(f.room->visible);
}

// The exit calls the level's score, then the progress step, unless the room's tables say the
// score records progress itself.
TEST(RoomExit, CallsTheProgressStepUnlessTheScoreRecordsIt) {
  for (bool scoreRecords : {false, true}) {
    auto def = enginetest::tinyRoom();
    def->scoreRecordsProgress = scoreRecords;
    RoomFixture f(def);
    f.wait(200);
    f.room->run({engine::exitLevel()}, *f.room);
    EXPECT_EQ(f.shell->scoreCalls, 1) << scoreRecords;
    EXPECT_EQ(f.shell->incCalls, scoreRecords ? 0 : 1) << scoreRecords;
  }
}

TEST_F(RoomTest, TiltUpdatesRunTheTiltStepPastThreshold) {
  f.stage.accelerometer(0.2, 0, 0);
  f.stage.accelerometer(0.5, 0, 0);
  f.stage.accelerometer(-0.6, 0, 0);
  f.stage.accelerometer(0.31, 1, 1);
  EXPECT_EQ(f.flag("tilts"), "3");
}

TEST_F(RoomTest, NothingOfAReplacedRoomActsOnTheNextOne) {
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.stepper.go"), "");  // a timed step pending
  auto old = f.room;
  // The shell replaces the room as it does at the next level start.
  f.stage.dropWorkOf(*old);
  old->removeFromParent();
  auto next = std::make_shared<engine::Room>(enginetest::tinyRoom(), &puzzles::standardPuzzles());
  next->name = "bgClip";
  f.shell->room = next;
  f.shell->addChild(next);
  f.room = next;
  f.wait(1000);
  f.stage.accelerometer(0.9, 0, 0);
  EXPECT_FALSE(old->flag("stepped"));
  EXPECT_EQ(old->value("tilts"), 0);
  EXPECT_EQ(next->value("tilts"), 1);
  EXPECT_FALSE(next->flag("stepped"));
  EXPECT_EQ(f.shell->counterStarts, 2);
}

}  // namespace

namespace {

// A room's values stop at the ends of int: a table may add up to a billion at a time.
TEST(RoomValues, AddingSaturatesInsteadOfOverflowing) {
  RoomFixture f(enginetest::tinyRoom());
  f.wait(200);
  const struct { int step; int end; } cases[] = {{1000000000, std::numeric_limits<int>::max()},
                                                  {-1000000000, std::numeric_limits<int>::min()}};
  for (const auto& c : cases) {
    f.room->setValue("tilts", 0);
    for (int i = 0; i < 4; ++i) f.room->run({engine::add("tilts", c.step)}, *f.room);
    EXPECT_EQ(f.room->value("tilts"), c.end) << c.step;
  }
}

}  // namespace

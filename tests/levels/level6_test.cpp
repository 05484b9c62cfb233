// Room 6's tables and the rules of its own that the engine's tests do not show.

#include <gtest/gtest.h>

#include "engine/InventoryBar.h"
#include "engine/RoomFixture.h"
#include "levels/level6/Level6.h"

namespace {

using enginetest::RoomFixture;

TEST(Level6, ItemsTwoAndSixAreSeenOnTheMainViewButTakenOnlyInTheirOwn) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  ASSERT_EQ(f.tap("bgClip.thing6"), "");
  ASSERT_EQ(f.tap("bgClip.thing2"), "");
  EXPECT_EQ(f.flag("th6"), "false");
  EXPECT_EQ(f.flag("th2"), "false");
  ASSERT_EQ(f.tap("bgClip.hit8"), "");
  ASSERT_EQ(f.tap("bgClip.thing6"), "");
  EXPECT_EQ(f.flag("th6"), "true");
  ASSERT_EQ(f.tap("bgClip.back_btn"), "");
  EXPECT_FALSE(f.find("bgClip.thing6")->visible);
}

TEST(Level6, ThePouchsCloseKeepsItUntilItemNineIsTakenThenConsumesIt) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  f.room->addfun(2);
  f.room->addfun(1);
  f.room->addfun(3);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj1"), "");
  f.wait(500);
  ASSERT_EQ(f.tap("bgClip.panel3.close3"), "");
  EXPECT_TRUE(f.find("bgClip.storagedevice.stobj1")->visible);
  EXPECT_EQ(f.field("bgClip.storagedevice.pos2", "objectId"), "1");
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj1"), "");
  f.wait(500);
  ASSERT_EQ(f.tap("bgClip.panel3.content.fa"), "");
  EXPECT_EQ(f.frame("bgClip.storagedevice.stobj1"), 2);
  ASSERT_EQ(f.tap("bgClip.panel3.content.thing9"), "");
  ASSERT_EQ(f.tap("bgClip.panel3.close3"), "");
  EXPECT_FALSE(f.find("bgClip.storagedevice.stobj1")->visible);
  EXPECT_EQ(f.field("bgClip.storagedevice.pos2", "objectId"), "3");
  EXPECT_EQ(f.field("bgClip.storagedevice.pos3", "objectId"), "9");
  EXPECT_EQ(f.field("bgClip.storagedevice.pos4", "free"), "0");
}

TEST(Level6, TheCabinetComesBackAtItsLastStageHoweverItIsReached) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  for (const char* flag : {"open2", "use1", "use2"}) f.room->setFlag(flag);
  f.room->showView("zoom4");
  EXPECT_EQ(f.frame("bgClip.dub"), 12);
  EXPECT_EQ(f.flag("open3"), "true");
  EXPECT_FALSE(f.find("bgClip.stop_mc")->visible);
  ASSERT_EQ(f.tap("bgClip.back_btn"), "");
  f.wait(20);
  EXPECT_EQ(f.frame("bgClip.dub"), 12);
  ASSERT_EQ(f.tap("bgClip.dub.eb"), "");
  EXPECT_EQ(f.view(), "zoom20");
}

TEST(Level6, ItemNineFindsNoTargetUntilTheCabinetIsOpened) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  f.room->addfun(9);
  ASSERT_EQ(f.tap("bgClip.hit3"), "");
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj9"), "");
  EXPECT_NE(f.tap("bgClip.dub.hitstobj1"), "");  // not there on the cabinet's first frame
  EXPECT_EQ(f.flag("use1"), "false");
}

}  // namespace

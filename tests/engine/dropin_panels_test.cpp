#include <gtest/gtest.h>

#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"

namespace {

using enginetest::RoomFixture;
using namespace engine;

// The tiny room with panels that drop in from above and close a moment after the tap, every
// close button under one name, no common back button, and a zoom view that runs the start-up.
std::shared_ptr<RoomDef> dropInRoom() {
  auto r = enginetest::tinyRoom();
  EngineVariant& e = r->engine;
  e.backButton = "";
  e.closeName = "close1";
  e.panelDropsIn = true;
  e.panelFrom = {573, -400};
  e.panelIn.x = 573, e.panelIn.y = 335;
  e.panelOut.x = 573, e.panelOut.y = -335;
  e.panelCloseDelayMs = 200;
  r->panels[0].number = 4;
  r->views[1].startUp = true;
  r->views[1].children.push_back(piece("way_back", 100, 600, centred(100, 50, 0xFFFFFF, "back")));
  r->views[1].steps.push_back(click("way_back", {view("bg1")}));
  return r;
}

class DropInPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<RoomFixture>(dropInRoom());
    f->wait(200);
    f->room->addfun(1);
  }
  std::unique_ptr<RoomFixture> f;
};

TEST_F(DropInPanelTest, OpensFromAboveAndClosesAMomentAfterTheTap) {
  ASSERT_EQ(f->tap("bgClip.inventory.obj1"), "");
  EXPECT_DOUBLE_EQ(f->find("bgClip.panel4_mc")->y, -400);  // placed above the room, then dropped in
  f->wait(500);
  EXPECT_DOUBLE_EQ(f->find("bgClip.panel4_mc")->y, 335);
  EXPECT_TRUE(f->room->panelOpen());
  EXPECT_EQ(f->find("bgClip.panel4_mc.close4"), nullptr);
  ASSERT_EQ(f->tap("bgClip.panel4_mc.close1"), "");
  EXPECT_FALSE(f->shell->ophide().visible);  // at once
  EXPECT_TRUE(f->room->panelOpen());         // the rest waits
  EXPECT_TRUE(f->find("bgClip.panel_stop")->visible);
  f->wait(200);
  EXPECT_FALSE(f->room->panelOpen());
  EXPECT_FALSE(f->find("bgClip.panel_stop")->visible);
  EXPECT_TRUE(f->find("bgClip.inventory.obj1")->visible);
  f->wait(500);
  EXPECT_DOUBLE_EQ(f->find("bgClip.panel4_mc")->y, -335);
}

TEST_F(DropInPanelTest, AnItemSelectedBeforeTheDelayedCloseLosesItsSelection) {
  f->room->addfun(2);
  ASSERT_EQ(f->tap("bgClip.inventory.obj1"), "");
  f->wait(500);
  ASSERT_EQ(f->tap("bgClip.panel4_mc.close1"), "");
  ASSERT_EQ(f->tap("bgClip.inventory.obj2"), "");
  EXPECT_EQ(f->room->selected(), 2);
  f->wait(200);
  EXPECT_EQ(f->room->selected(), 0);
  EXPECT_TRUE(f->find("bgClip.inventory.obj2")->filters.empty());
}

TEST_F(DropInPanelTest, AZoomViewMayRunTheStartUpAndNoCommonBackButtonIsPlaced) {
  ASSERT_EQ(f->tap("bgClip.hit1"), "");
  EXPECT_EQ(f->find("bgClip.backbtn"), nullptr);
  f->find("bgClip.stop_mc")->visible = true;  // its start-up hides the blocker after the start delay
  f->wait(150);
  EXPECT_FALSE(f->find("bgClip.stop_mc")->visible);
  ASSERT_EQ(f->tap("bgClip.way_back"), "");
  EXPECT_EQ(f->view(), "bg1");
  EXPECT_EQ(f->shell->counterStarts, 1);
}

}  // namespace

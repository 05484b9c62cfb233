#include <gtest/gtest.h>

#include <functional>

#include "engine/RoomFixture.h"
#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "levels/level2/Level2.h"
#include "levels/Readable.h"

namespace {

class Room2 : public ::testing::Test {
 protected:
  Room2() : f(levels::level2::roomDef()) { f.wait(200); }
  void tap(const std::string& path) { ASSERT_EQ(f.tap(path), "") << path; }
  enginetest::RoomFixture f;
};

TEST_F(Room2, KeyUsedThenEitherDoorViewEndsTheLevel) {
  f.room->setFlag("use13");
  tap("bgClip.hit15");
  EXPECT_EQ(f.frame("bgClip.door"), 6);
  EXPECT_EQ(f.shell->scoreCalls, 1);
  f.wait(500);
  EXPECT_EQ(f.shell->pages, std::vector<std::string>{"escapepage"});
}

// The key turns in the door of the whole wall, which hides the back button; a link there to
// another view leads to one that offers a way back, and back at the door the level ends.
TEST(Room2Door, AViewReachedAfterTheKeyKeepsAWayBack) {
  const struct {
    const char* link;
    const char* view;
  } links[] = {{"bgClip.cloth.cup.hole2", "s14"}, {"bgClip.machine.dust.puzzz", "s18"}};
  for (const auto& l : links) {
    enginetest::RoomFixture f(levels::level2::roomDef());
    f.wait(200);
    for (auto flag : {"use6", "use7"}) f.room->setFlag(flag);
    f.room->addfun(23);
    f.room->showView("s31");
    ASSERT_EQ(f.tap("bgClip.inventory.obj23"), "");
    ASSERT_EQ(f.tap("bgClip.door.hitobj10"), "");
    EXPECT_FALSE(f.find("bgClip.backbtn")->visible);
    ASSERT_EQ(f.tap(l.link), "") << l.view;
    ASSERT_EQ(f.view(), l.view);
    ASSERT_EQ(f.tap("bgClip.backbtn"), "") << l.view;
    EXPECT_EQ(f.frame("bgClip.door"), 6) << l.view;
    f.wait(500);
    EXPECT_EQ(f.shell->pages, std::vector<std::string>{"escapepage"}) << l.view;
  }
}

// The tubes pasted in an order of the player's own: each icon in the bar reads its order number
// and its stamp, the number lock's code, at a size a phone shows.
TEST_F(Room2, PastedTubesReadTheirOrderAndStampOffTheBar) {
  for (int item : {6, 7, 11, 13}) f.room->addfun(item);
  const struct {
    int item;
    const char* panel;
    const char* target;
  } pastes[] = {{11, "panel7_mc", "rose.rose1.hitobj4"}, {7, "panel5_mc", "green.green1.hitobj3"},
                {6, "panel6_mc", "blue.blue1.hitobj2"}};
  for (const auto& p : pastes) {
    tap("bgClip.inventory.obj" + std::to_string(p.item));
    f.wait(600);
    tap("bgClip.inventory.obj13");
    tap(std::string("bgClip.") + p.panel + "." + p.target);
    f.wait(1300);
    tap(std::string("bgClip.") + p.panel + ".close" + std::string(p.panel).substr(5, 1));
    f.wait(600);
  }
  ASSERT_EQ(f.flag("pusharr"), "[3,1,2]");
  EXPECT_EQ(leveltest::unreadable(*f.find("bgClip.inventory")), "");
  EXPECT_EQ(f.find("bgClip.inventory.obj11.stamp")->currentArt().caption, "\u26053");
  EXPECT_EQ(f.find("bgClip.inventory.obj7.stamp")->currentArt().caption, "\u26051");
  EXPECT_EQ(f.find("bgClip.inventory.obj6.stamp")->currentArt().caption, "\u26052");
}

// The shirt's colours can be read before the shampoo's tiles are swapped, but the colour lock
// opens only after: until then its view shows it is stuck, so the right code tried early does
// not read as a wrong one.
TEST_F(Room2, TheColourLockShowsItIsStuckUntilTheShampooIsOpen) {
  f.room->showView("s6");
  f.wait(400);
  for (const char* dial : {"bgClip.puzz.z2", "bgClip.puzz.z3", "bgClip.puzz.z3"}) tap(dial);
  f.wait(700);
  EXPECT_EQ(f.flag("openSymbol"), "false");
  auto* stuck = f.find("bgClip.stuck");
  ASSERT_TRUE(stuck);
  EXPECT_TRUE(stuck->visible);
  f.room->setFlag("openShampoo");
  f.room->showView("s7");
  f.room->showView("s6");
  EXPECT_FALSE(f.find("bgClip.stuck")->visible);
}

// Once its tiles are in place the shampoo no longer asks for a swap, at once and when seen again.
TEST_F(Room2, TheShampooStopsAskingForASwapOnceItsTilesAreInPlace) {
  f.room->setFlag("opencolor");
  for (int item : {4, 5}) f.room->addfun(item);
  f.room->showView("s5");
  for (int item : {4, 5}) {
    tap("bgClip.inventory.obj" + std::to_string(item));
    tap("bgClip.shampoo.hitobj1");
  }
  f.wait(50);
  const auto says = [this] { return f.find("bgClip.shampoo")->currentArt().caption; };
  EXPECT_NE(says().find("swap"), std::string::npos) << says();
  for (const char* t : {"r1", "r3", "r2", "r3"}) tap(std::string("bgClip.shampoo.ui.") + t);
  f.wait(200);
  ASSERT_EQ(f.flag("openShampoo"), "true");
  EXPECT_EQ(says().find("swap"), std::string::npos) << says();
  f.room->showView("bg1");
  f.room->showView("s5");
  f.wait(50);
  EXPECT_EQ(says().find("swap"), std::string::npos) << says();
  EXPECT_EQ(f.find("bgClip.shampoo.ui.r1")->currentArt().caption, "star");
}

TEST_F(Room2, SinkRestorePassesThroughItsFramesAndSkipsATakenSoap) {
  for (auto flag : {"use8", "ph12", "use9"}) f.room->setFlag(flag);
  tap("bgClip.hit11");
  EXPECT_EQ(f.frame("bgClip.sink.tap"), 7);  // 2, 3, then the rose soap's frame
  EXPECT_EQ(f.flag("pusharr1"), "[2]");
  tap("bgClip.sink.tap.object18");
  EXPECT_EQ(f.frame("bgClip.sink.tap"), 3);
  EXPECT_EQ(f.frame("bgClip.inventory.obj18"), 2);
  tap("bgClip.backbtn");
  tap("bgClip.hit11");
  EXPECT_EQ(f.frame("bgClip.sink.tap"), 3);
  EXPECT_EQ(f.flag("pusharr1"), "[2]");
}

// The soap lock spends the three soaps, one of them still on the tap: that soap is spent too, so
// the tap no longer offers it, and no slot ever holds it with its icon hidden.
TEST_F(Room2, ASoapSpentBeforeItIsTakenIsNotOfferedAgain) {
  for (auto flag : {"use8", "ph12", "use11", "opensoap"}) f.room->setFlag(flag);
  f.room->addfun(18);
  f.room->addfun(19);
  f.room->call("freefun4");
  EXPECT_EQ(f.field("bgClip.inventory.pos1", "free"), "0");
  tap("bgClip.hit11");
  EXPECT_EQ(f.frame("bgClip.sink.tap"), 15);  // the mint soap made
  EXPECT_FALSE(f.find("bgClip.sink.tap.object20")->visible);
  f.room->addfun(20);  // a pickup tapped all the same
  EXPECT_EQ(f.field("bgClip.inventory.pos1", "free"), "0");
}

TEST_F(Room2, BagWithOneItemTakenStaysAndGoesOnceEmptied) {
  f.room->addfun(10);
  for (int round = 0; round < 2; ++round) {
    tap("bgClip.inventory.obj10");
    f.wait(600);
    tap(round == 0 ? "bgClip.panel3_mc.bag.object11" : "bgClip.panel3_mc.bag.object12");
    tap("bgClip.panel3_mc.close3");
    f.wait(600);
  }
  EXPECT_FALSE(f.room->icon(10)->visible);
  EXPECT_EQ(f.field("bgClip.inventory.pos1", "objId"), "11");
  EXPECT_EQ(f.field("bgClip.inventory.pos2", "objId"), "12");
  EXPECT_EQ(f.field("bgClip.inventory.pos3", "free"), "0");
}

TEST_F(Room2, CollectedItemsNoLongerShowOnTheMainView) {
  tap("bgClip.hit6");
  tap("bgClip.object1");
  tap("bgClip.backbtn");
  EXPECT_FALSE(f.find("bgClip.object1")->visible);
  EXPECT_TRUE(f.find("bgClip.object2")->visible);
}

TEST_F(Room2, ShoeIgnoresWeakTiltsAndTiltsOutsideItsPanel) {
  f.room->addfun(22);
  f.stage.accelerometer(0.9, 0, 1);  // panel closed: moble is false
  tap("bgClip.inventory.obj22");
  f.wait(600);
  tap("bgClip.panel9_mc.shoe.shoe1");
  f.stage.accelerometer(0.29, 0, 1);
  f.stage.accelerometer(-0.3, 0, 1);
  EXPECT_EQ(f.frame("bgClip.panel9_mc.shoe"), 2);
  f.stage.accelerometer(-0.31, 0, 1);
  EXPECT_EQ(f.frame("bgClip.panel9_mc.shoe"), 3);
}

}  // namespace

namespace {

// Every tappable of `top` on the stage lies above the banner strip and takes a tap at its
// centre; a disabled page arrow is meant to lie under its blocker.
std::string unreachable(enginetest::RoomFixture& f, stage::DisplayObject& top, const std::string& where) {
  std::string faults;
  std::function<void(stage::DisplayObject&)> walk = [&](stage::DisplayObject& obj) {
    if (!obj.visible) return;
    if (obj.handCursor) {
      const stage::Point c = obj.stageBounds().centre();
      const bool onStage = c.x >= 0 && c.x < 1280 && c.y >= 0 && c.y < 800;
      if (onStage && c.y >= 710) faults += where + ": " + obj.path() + " lies in the banner strip\n";
      stage::DisplayObject* hit = onStage ? f.stage.hitTarget(c) : nullptr;
      const bool blocked = hit && (hit->name == "next_hit" || hit->name == "prev_hit");
      if (onStage && !blocked && (!hit || !obj.contains(hit)))
        faults += where + ": " + obj.path() + " is covered by " + (hit ? hit->path() : "nothing") + "\n";
    }
    for (const auto& c : obj.children()) walk(*c);
  };
  walk(top);
  return faults;
}

TEST(Level2Layout, EveryTappableIsReachableAtItsCentre) {
  auto def = levels::level2::roomDef();
  for (bool advanced : {false, true}) {
    enginetest::RoomFixture f(def);
    f.wait(200);
    if (advanced)
      for (const std::string& flag : def->flags)
        if (flag != "use13" && flag.rfind("fr", 0) != 0 && flag.rfind("a1", 0) != 0 && flag.rfind("a2", 0) != 0)
          f.room->setFlag(flag);
    std::string faults;
    for (const engine::ViewDef& v : def->views) {
      f.room->showView(v.label);
      f.wait(400);
      faults += unreachable(f, *f.room, v.label);
    }
    f.room->showView("bg1");
    f.wait(200);
    for (const engine::PanelDef& p : def->panels) {
      f.room->addfun(p.item);
      EXPECT_EQ(f.tap("bgClip.inventory.obj" + std::to_string(p.item)), "");
      f.wait(600);
      // While a panel is open, its blocker covers the room: the panel and the bar are in play.
      const std::string panel = "bgClip.panel" + std::to_string(p.number) + "_mc";
      faults += unreachable(f, *f.find(panel), panel);
      faults += unreachable(f, f.room->inventory(), panel);
      EXPECT_EQ(f.tap("bgClip.panel" + std::to_string(p.number) + "_mc.close" + std::to_string(p.number)), "");
      f.wait(600);
      if (f.room->inventory().slot(5).occupied) f.room->consume(f.room->inventory().slot(1).objId);
    }
    EXPECT_EQ(faults, "") << (advanced ? "with the flags set" : "fresh");
  }
}

}  // namespace

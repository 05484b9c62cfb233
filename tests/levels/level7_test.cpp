#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/RoomFixture.h"
#include "levels/BuiltInLevels.h"
#include "levels/Fills.h"
#include "levels/Readable.h"
#include "levels/level7/Level7.h"
#include "shell/ShellFixture.h"

namespace {

using enginetest::RoomFixture;

// Room 7 started, with what a test needs at hand.
struct Room7 : RoomFixture {
  Room7() : RoomFixture(levels::level7::roomDef()) { wait(50); }  // past the first start

  void set(std::initializer_list<const char*> flags) {
    for (const char* flag : flags) room->setFlag(flag);
  }
  void collectAndSelect(int item) {
    room->addfun(item);
    ASSERT_EQ(tap("bgClip.storagedevice.stobj" + std::to_string(item)), "");
  }
  bool blocked() const { return find("bgClip.stop_mc")->visible; }
  bool armed(const std::string& path) const { return find(path) && find(path)->handCursor; }
};

// Before item 1 is used, the water loops over frames 2 to 17 on both views that show the tap;
// after it, both show the end frame with its link armed and no blocker.
TEST(Level7Water, LoopsUntilItem1AndThenShowsItsEndOnEveryShowing) {
  Room7 f;
  for (const char* view : {"bg1", "zoom4"}) {
    f.room->showView(view);
    std::set<int> seen;
    for (int tick = 0; tick < 40; ++tick) {
      f.wait(1000.0 / 60);
      seen.insert(f.frame("bgClip.tap.water"));
    }
    EXPECT_EQ(*seen.begin(), 2) << view;
    EXPECT_EQ(*seen.rbegin(), 17) << view;
    EXPECT_EQ(seen.size(), 16u) << view;
  }
  f.collectAndSelect(1);
  ASSERT_EQ(f.tap("bgClip.tap.water.hitstobj5"), "");
  EXPECT_TRUE(f.blocked());
  f.wait(2000);
  EXPECT_EQ(f.frame("bgClip.tap.water"), 37);
  EXPECT_FALSE(f.blocked());
  for (const char* view : {"bg1", "zoom4", "bg1"}) {
    f.room->showView(view);
    f.wait(100);
    EXPECT_EQ(f.frame("bgClip.tap.water"), 37) << view;
    EXPECT_TRUE(f.armed("bgClip.tap.water.vf")) << view;
    EXPECT_FALSE(f.blocked()) << view;
  }
}

// The keyhole's run leaves the blocker shown until the locker's open frame on "zoom6" hides it;
// the open frame hides it on a later visit too.
TEST(Level7Locker, TheKeyholesBlockerLastsUntilTheOpenLocker) {
  Room7 f;
  f.room->showView("zoom7");
  f.collectAndSelect(7);
  ASSERT_EQ(f.tap("bgClip.locker.hitstobj4"), "");
  f.wait(800);
  EXPECT_EQ(f.frame("bgClip.locker"), 4);
  EXPECT_EQ(f.flag("open14"), "true");
  EXPECT_TRUE(f.blocked());
  EXPECT_EQ(f.view(), "zoom7");
  f.wait(400);
  EXPECT_EQ(f.view(), "zoom6");
  EXPECT_EQ(f.frame("bgClip.locker"), 5);
  EXPECT_FALSE(f.blocked());
  f.find("bgClip.stop_mc")->visible = true;
  f.room->showView("bg1");
  EXPECT_FALSE(f.blocked());
  EXPECT_TRUE(f.armed("bgClip.locker.vh"));
}

// Item 7 lies only down the drain, which only the drained tap's link opens.
TEST(Level7Locker, Item7IsNowhereElse) {
  Room7 f;
  for (const engine::ViewDef& v : f.room->def().views) {
    f.room->showView(v.label);
    EXPECT_EQ(f.find("bgClip.**.thing7") != nullptr && f.armed("bgClip.**.thing7"), v.label == "zoom5") << v.label;
  }
}

// The press lock is built anew on each showing of "zoom8": its counts start at 0, its gauges
// come back from the flags.
TEST(Level7PressLock, ComingBackKeepsTheGaugesAndCountsAfresh) {
  Room7 f;
  f.set({"open14"});
  f.room->showView("zoom8");
  for (int i = 0; i < 2; ++i) ASSERT_EQ(f.tap("bgClip.locker.a2"), "");
  EXPECT_EQ(f.flag("open16"), "true");
  ASSERT_EQ(f.tap("bgClip.back_btn"), "");
  EXPECT_EQ(f.view(), "zoom6");  // the lock returns to the locker
  ASSERT_EQ(f.tap("bgClip.locker.vh"), "");
  EXPECT_EQ(f.frame("bgClip.locker.g1"), 4);
  EXPECT_EQ(f.field("bgClip.locker", "count"), "0");
  for (int i = 0; i < 4; ++i) ASSERT_EQ(f.tap("bgClip.locker.a1"), "");
  EXPECT_EQ(f.flag("open17"), "true");
  for (int i = 0; i < 5; ++i) ASSERT_EQ(f.tap("bgClip.locker.a2"), "");
  EXPECT_EQ(f.flag("open18"), "false");
  ASSERT_EQ(f.tap("bgClip.locker.a2"), "");
  EXPECT_EQ(f.flag("open18"), "true");
  // The open locker shows the same three gauges.
  f.room->showView("zoom6");
  EXPECT_EQ(f.frame("bgClip.locker.g1"), 4);
  EXPECT_EQ(f.frame("bgClip.locker.g2"), 2);
  EXPECT_EQ(f.frame("bgClip.locker.g3"), 3);
}

// The tub takes only item 4 first; with both of its uses done, a showing replays both end
// frames: the blocker hidden, `open7` set, the link behind it armed.
TEST(Level7Tub, TakesItsItemsInTurnAndRestoresBothStages) {
  Room7 f;
  f.room->showView("zoom14");
  f.room->addfun(4);
  f.collectAndSelect(3);
  EXPECT_FALSE(f.armed("bgClip.dub.hitstobj2"));
  ASSERT_EQ(f.tap("bgClip.dub.hitstobj1"), "");  // item 3 on target 1: no rule
  EXPECT_EQ(f.frame("bgClip.dub"), 1);
  EXPECT_EQ(f.room->selected(), 0);
  EXPECT_EQ(f.field("bgClip.storagedevice.pos2", "objectId"), "3");

  Room7 g;
  g.set({"use1", "use2"});
  g.find("bgClip.stop_mc")->visible = true;
  for (const char* view : {"zoom14", "bg1"}) {
    g.room->showView(view);
    EXPECT_EQ(g.frame("bgClip.dub"), 11) << view;
    EXPECT_EQ(g.flag("open7"), "true");
    EXPECT_FALSE(g.blocked()) << view;
    EXPECT_TRUE(g.armed("bgClip.dub.ac")) << view;
  }
}

// Back goes where each view pushed: "zoom3", reached from "zoom2", returns to the main view;
// "zoom8" to the locker and "zoom15" to the tub.
TEST(Level7Views, BackReturnsWhereEachViewSays) {
  Room7 f;
  f.set({"open14", "use1", "use2"});
  struct Case {
    const char* from;
    const char* link;
    const char* via;
    const char* back;
  } cases[] = {{"zoom2", "bgClip.draw1.aa", "zoom3", "bg1"},
               {"zoom6", "bgClip.locker.vh", "zoom8", "zoom6"},
               {"zoom14", "bgClip.dub.ac", "zoom15", "zoom14"}};
  for (const Case& c : cases) {
    f.room->showView(c.from);
    ASSERT_EQ(f.tap(c.link), "") << c.via;
    EXPECT_EQ(f.view(), c.via);
    ASSERT_EQ(f.tap("bgClip.back_btn"), "") << c.via;
    EXPECT_EQ(f.view(), c.back) << c.via;
  }
  f.room->showView("zoom1");
  EXPECT_EQ(f.flag("open1"), "true");
}

// A clean-up that spends a panel's item while that panel is open: the close finds the item gone
// and neither shows its icon again nor empties the slot that now holds another item.
TEST(Level7Panels, ACloseAfterItsItemWasSpentLeavesTheBarAlone) {
  Room7 f;
  f.set({"open4"});
  f.room->addfun(2);
  f.room->addfun(4);
  f.room->showView("zoom12");
  f.wait(450);
  const int target[] = {5, 1, 1, 9, 1, 1, 1, 6, 4, 7, 8, 1, 3, 2, 1, 1, 1, 10};
  for (int k = 1; k <= 18; ++k)
    for (int i = 1; i < target[k - 1]; ++i) ASSERT_EQ(f.tap("bgClip.lock.g" + std::to_string(k)), "");
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj2"), "");  // within the 300 ms before the outcome
  EXPECT_TRUE(f.room->panelOpen());
  f.wait(400);
  EXPECT_EQ(f.flag("fr11"), "true");
  EXPECT_EQ(f.view(), "zoom11");
  ASSERT_EQ(f.tap("bgClip.panel1.close1"), "");
  f.wait(1100);
  EXPECT_FALSE(f.find("bgClip.storagedevice.stobj2")->visible);
  EXPECT_EQ(f.field("bgClip.storagedevice.pos1", "objectId"), "4");
  EXPECT_EQ(f.field("bgClip.storagedevice.pos1", "free"), "1");
}

// The tile swap also tests after the first press of a pair: tiles already in order open at the
// next press once the letter has been read in the tiles' view.
TEST(Level7RedBox, TilesInOrderOpenAtThePressAfterTheClue) {
  Room7 f;
  f.room->addfun(5);
  f.room->showView("zoom19");
  const int swaps[][2] = {{1, 6}, {2, 4}, {3, 8}, {5, 7}, {6, 8}, {7, 9}};
  for (auto& s : swaps)
    for (int t : s) ASSERT_EQ(f.tap("bgClip.lock.g" + std::to_string(t)), "");
  f.wait(400);
  EXPECT_EQ(f.view(), "zoom19");
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj5"), "");
  f.wait(600);
  ASSERT_EQ(f.tap("bgClip.panel2.letter.ad"), "");
  EXPECT_EQ(f.frame("bgClip.storagedevice.stobj5"), 2);  // the icon turns at the tap
  ASSERT_EQ(f.tap("bgClip.panel2.close2"), "");
  f.wait(1100);
  const int adsBefore = f.shell->ads;
  ASSERT_EQ(f.tap("bgClip.lock.g4"), "");
  EXPECT_EQ(f.shell->ads, adsBefore + 1);  // at the solving press
  f.wait(300);
  EXPECT_EQ(f.view(), "zoom18");
  EXPECT_EQ(f.flag("fr12"), "true");
  EXPECT_FALSE(f.find("bgClip.storagedevice.stobj5")->visible);
}

// The pipe below the drain shows the colour drawer's code in its colours: patch k in the colour
// of dial k at its code, named as the dial names it.
TEST(Level7Clues, ThePipeShowsTheColourDrawersCodeInItsColours) {
  Room7 f;
  f.room->showView("zoom5");
  std::vector<stage::Art> patches;
  for (int k = 1; k <= 3; ++k) {
    stage::DisplayObject* patch = f.find("bgClip.paint" + std::to_string(k));
    ASSERT_TRUE(patch && patch->effectivelyVisible()) << "patch " << k;
    patches.push_back(patch->currentArt());
  }
  f.set({"open18"});
  f.room->showView("zoom10");
  const int code[] = {2, 1, 3};
  for (int k = 1; k <= 3; ++k) {
    auto* dial = dynamic_cast<stage::Clip*>(f.find("bgClip.lock.g" + std::to_string(k)));
    ASSERT_TRUE(dial);
    dial->gotoAndStop(code[k - 1]);
    EXPECT_EQ(patches[k - 1].caption, dial->currentArt().caption) << "patch " << k;
    EXPECT_TRUE(leveltest::sameColour(patches[k - 1].fill, dial->currentArt().fill)) << "patch " << k;
  }
}

// Shut and open, still and running, folded and unfolded: each state of the room's things shows by
// fill too.
TEST(Level7Look, EachStateShowsByFill) {
  const std::vector<leveltest::States> props = {
      {"sgdfgdf_1247", 1, 0, 2},         // the white drawer, and its copy
      {"xgdfghf_1331", 1, 0, 2},
      {"FDHDF_1244", 1, 0, 2},           // the colour drawer, and its copy
      {"hjhgjh_1330", 1, 0, 2},
      {"FSDGDS_1271", 1, 0, 2},          // the book, and its copy
      {"hgjhhjkh_1332", 1, 0, 2},
      {"FSDGDS_1273", 1, 0, 2},          // the red box, and its copy
      {"hjgh_1333", 1, 0, 2},
      {"FDSGDSF_1241", 1, 0, 2},         // the cat box
      {"GSDDSF_1250", 1, 2, 5},          // the locker
      {"DFGDFHD_1262", 1, 2, 11},        // the tub
      {"ghjkj_1323", 1, 2, 4},           // the keyhole, the door's lock, the water, the exit door
      {"ghjkhkhj_1328", 1, 2, 5},
      {"Symbol2copy8_1257", 1, 19, 37},
      {"FASDFSDAFSD_1269", 1, 2, 6},
      {"hjhgjhg_1314", 1, 0, 2},         // the note and the letter in the panels
      {"fgjgh_1317", 1, 0, 2},
  };
  EXPECT_EQ(leveltest::statesSharingAFill(*levels::level7::roomDef(), props), "");
}

// Every armed child of every view and panel can be tapped at its centre, inside the room area
// and off the back button, before play and with every container and prop opened.
std::string unreachable(Room7& f, stage::DisplayObject& under) {
  std::vector<stage::DisplayObject*> armed;
  std::function<void(stage::DisplayObject&)> collect = [&](stage::DisplayObject& o) {
    if (!o.visible) return;
    if (o.handCursor && o.name != "back_btn") armed.push_back(&o);
    for (const auto& c : o.children())  // the bar and the panels out of sight are not the view's
      if (c->name != "storagedevice" && (&o != f.room.get() || c->name.rfind("panel", 0) != 0)) collect(*c);
  };
  collect(under);
  std::string faults;
  stage::DisplayObject* back = f.find("bgClip.back_btn");
  for (stage::DisplayObject* o : armed) {
    const stage::Rect b = o->stageBounds();
    stage::DisplayObject* hit = f.stage.hitTarget(b.centre());
    if (!hit || !o->contains(hit)) faults += o->path() + " is covered; ";
    if (b.x < 0 || b.y < 0 || b.x + b.w > 1150 || b.y + b.h > 710) faults += o->path() + " leaves the room area; ";
    if (back && back->visible && b.intersects(back->stageBounds())) faults += o->path() + " lies on the back button; ";
  }
  return faults;
}

// Opened, every view also reads as on a phone (fresh, the room check reads them).
TEST(Level7Layout, EveryArmedChildIsReachableAtItsCentre) {
  leveltest::ReadableOptions opensView;
  opensView.screen = {0, 0, 1150, 710};
  opensView.skip = [](const stage::DisplayObject& c) { return c.name == "storagedevice" || c.name.rfind("panel", 0) == 0; };
  opensView.sizeGiven = {"bgClip.storagedevice.prev_inv", "bgClip.storagedevice.next_inv",
                         "bgClip.storagedevice.phit", "bgClip.storagedevice.nhit"};
  for (bool opened : {false, true}) {
    Room7 f;
    if (opened)
      f.set({"open1", "open2", "open3", "open5", "open9", "open11", "open14", "open16", "open17", "open18", "use1",
             "use2", "use5"});
    for (const engine::ViewDef& v : f.room->def().views) {
      if (opened && v.label == "zoom21") continue;  // the open exit ends the level
      f.room->showView(v.label);
      f.wait(450);  // the dial locks arm
      EXPECT_EQ(unreachable(f, *f.room), "") << v.label << (opened ? ", opened" : "");
      if (opened) {
        EXPECT_EQ(leveltest::unreadable(*f.room, opensView), "") << v.label << ", opened";
      }
    }
    f.room->showView("bg1");
    f.wait(50);
    for (const engine::PanelDef& p : f.room->def().panels) {
      f.collectAndSelect(p.item);
      f.wait(600);
      const std::string panel = "bgClip.panel" + std::to_string(p.number);
      EXPECT_EQ(unreachable(f, *f.find(panel)), "") << panel;
      ASSERT_EQ(f.tap(panel + ".close" + std::to_string(p.number)), "");
      f.wait(1100);
    }
  }
}

// Under the real shell: the exit door records room 7's time and score in the store and shows
// the score on the level-complete page 500 ms after its last frame.
struct Level7UnderTheShell : shell::testing::ShellFixture {};

TEST_F(Level7UnderTheShell, EscapeRecordsTheScoreInTheStore) {
  startAtTitle();
  levels::registerBuiltInLevels(stage.classes());
  shell->levelSelected("levl7");
  stage.advance(200);
  auto room = std::dynamic_pointer_cast<engine::Room>(shell->bgClip());
  ASSERT_TRUE(room);
  ASSERT_EQ(room->def().className, "level7");
  stage.advance(4000);
  room->addfun(6);
  room->showView("zoom20");
  tap("bgClip.storagedevice.stobj6");
  tap("bgClip.door.hitstobj3");
  stage.advance(1600);
  EXPECT_EQ(room->viewLabel(), "zoom21");
  EXPECT_TRUE(room->childByName("stop_mc")->visible);
  EXPECT_EQ(page(), "addlevel");
  stage.advance(500);
  EXPECT_EQ(page(), "escapepage");
  EXPECT_EQ(device->store->get("timeCount7")->integer, 5);
  EXPECT_EQ(device->store->get("gameScore7")->integer, 1000000);  // 50000 / 5 x 100
}

}  // namespace

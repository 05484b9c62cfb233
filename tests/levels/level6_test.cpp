// Room 6's tables and the rules of its own that the engine's tests do not show.

#include <gtest/gtest.h>

#include "engine/InventoryBar.h"
#include "engine/RoomFixture.h"
#include "levels/Reachable.h"
#include "levels/Readable.h"
#include "levels/level6/Level6.h"
#include "stage/Caption.h"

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

// The desk shows both drawers side by side: each lock's link says which lock it leads to, in the
// words of that lock's own view.
TEST(Level6, EachDrawersLinkNamesItsOwnLock) {
  for (const char* link : {"bgClip.dra1.aa", "bgClip.draw2.ac1"}) {
    RoomFixture f(levels::level6::roomDef());
    f.wait(20);
    f.room->showView("zoom2");
    f.wait(20);
    auto caption = [&](const std::string& path) {
      auto c = f.find(path) ? stage::captionOf(*f.find(path)) : std::nullopt;
      return c ? c->text : std::string("none");
    };
    const std::string says = caption(link);
    ASSERT_EQ(f.tap(link), "");
    f.wait(20);
    EXPECT_EQ(says, caption("bgClip.title")) << link << " leads to " << f.view();
  }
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

// Every armed child of every view and panel can be tapped at its centre, in the room area and off
// the back button, before play and with every container and prop opened; opened, every view also
// reads as on a phone (fresh, the room check reads them).
TEST(Level6Layout, EveryArmedChildIsReachableAtItsCentre) {
  leveltest::ReadableOptions opensView;
  opensView.screen = {0, 0, 1150, 710};
  opensView.skip = [](const stage::DisplayObject& c) { return c.name == "storagedevice" || c.name.rfind("panel", 0) == 0; };
  for (bool opened : {false, true}) {
    RoomFixture f(levels::level6::roomDef());
    f.wait(20);
    if (opened) {
      for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 24}) f.room->setFlag("open" + std::to_string(n));
      for (int n = 1; n <= 5; ++n) f.room->setFlag("use" + std::to_string(n));
    }
    for (const engine::ViewDef& v : f.room->def().views) {
      if (opened && v.label == "zoom18") continue;  // the open way out ends the level
      f.room->showView(v.label);
      f.wait(450);  // the dial locks arm
      EXPECT_EQ(leveltest::unreachable(f, *f.room), "") << v.label << (opened ? ", opened" : "");
      if (opened) {
        EXPECT_EQ(leveltest::unreadable(*f.room, opensView), "") << v.label << ", opened";
      }
    }
    f.room->showView("bg1");
    f.wait(50);
    for (const engine::PanelDef& p : f.room->def().panels) {
      const std::string panel = "bgClip.panel" + std::to_string(p.number);
      f.room->addfun(p.item);
      ASSERT_EQ(f.tap("bgClip.storagedevice.stobj" + std::to_string(p.item)), "");
      f.wait(600);
      EXPECT_EQ(leveltest::unreachable(f, *f.find(panel)), "") << panel;
      ASSERT_EQ(f.tap(panel + ".close" + std::to_string(p.number)), "");
      f.wait(1100);
      f.room->consume(p.item);  // the next item's icon takes slot 1
    }
  }
}

// The letter's seal draws every dot of its rows wholly on its board, with room to spare all round,
// so that no dot sits on the board's edge.
TEST(Level6Layout, TheSealsDotsLieWellInsideItsBoard) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  f.room->showView("zoom23");
  f.wait(50);
  stage::DisplayObject* board = f.find("bgClip.connectpuz");
  ASSERT_NE(board, nullptr);
  const stage::Rect edge = board->stageMatrix().applyBounds(board->currentArt().box);
  constexpr double kMargin = 10;
  const stage::Rect inside{edge.x + kMargin, edge.y + kMargin, edge.w - 2 * kMargin, edge.h - 2 * kMargin};
  int dots = 0;
  for (const auto& child : board->children()) {
    const std::string& n = child->name;
    const bool dot = (n.size() > 1 && n[0] == 'a' && isdigit(static_cast<unsigned char>(n[1]))) || n.rfind("hit", 0) == 0;
    if (!dot) continue;
    ++dots;
    const stage::Rect drawn = leveltest::paintedArea(*child);
    EXPECT_TRUE(leveltest::encloses(inside, drawn)) << n << " at " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
  }
  EXPECT_EQ(dots, 48);  // the seal's 25 anchors and 23 checkpoints
}

// The circle's hints, read left to right, are its tiles' solution: swapping the tiles into the
// order the hints show opens it.
TEST(Level6Circle, TheHintsReadAsTheTilesSolution) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  f.room->setFlag("open13");
  f.room->showView("zoom21");
  f.wait(50);
  const auto caption = [&](const std::string& path) { return f.find("bgClip." + path)->currentArt().caption; };
  for (int k = 1; k <= 8; ++k) {
    const std::string want = caption("a" + std::to_string(k));
    for (int j = k; j <= 8; ++j) {
      if (caption("lock.g" + std::to_string(j)) != want) continue;
      if (j != k) {
        ASSERT_EQ(f.tap("bgClip.lock.g" + std::to_string(k)), "");
        ASSERT_EQ(f.tap("bgClip.lock.g" + std::to_string(j)), "");
      }
      break;
    }
    ASSERT_EQ(caption("lock.g" + std::to_string(k)), want) << "tile " << k;
  }
  f.wait(350);
  EXPECT_EQ(f.flag("open14"), "true");
}

// Each dial lock, set to its code: at the solving press every dial stops looking tappable.
struct DialLockCase {
  const char* view;
  const char* precondition;
  std::vector<int> code;
};

TEST(Level6Locks, EveryDialLosesItsHandAtTheSolution) {
  std::vector<int> ownNumbers;
  for (int k = 1; k <= 16; ++k) ownNumbers.push_back(k);
  const DialLockCase cases[] = {
      {"zoom3", "open1", {2, 4, 1, 3}}, {"zoom6", "open3", {2, 9, 3, 6}},  {"zoom9", "open5", {3, 6, 7, 10}},
      {"zoom15", "open9", {3, 4, 2, 1}}, {"zoom22", "open15", ownNumbers},
  };
  for (const DialLockCase& c : cases) {
    RoomFixture f(levels::level6::roomDef());
    f.wait(20);
    f.room->setFlag(c.precondition);
    f.room->showView(c.view);
    f.wait(450);  // the dials arm
    const int dials = static_cast<int>(c.code.size());
    for (int k = 1; k <= dials; ++k) {
      const std::string dial = "bgClip.lock.g" + std::to_string(k);
      auto* clip = dynamic_cast<stage::Clip*>(f.find(dial));
      ASSERT_TRUE(clip) << c.view << " " << dial;
      while (clip->currentFrame() != c.code[k - 1]) ASSERT_EQ(f.tap(dial), "") << c.view;
    }
    ASSERT_EQ(f.view(), c.view);
    for (int k = 1; k <= dials; ++k) EXPECT_FALSE(f.find("bgClip.lock.g" + std::to_string(k))->handCursor) << c.view << " dial " << k;
    f.wait(350);
    EXPECT_NE(f.view(), c.view);
  }
}

// The circle's tiles take a press from the moment the view shows, in their start arrangement.
TEST(Level6Circle, TheTilesAreArmedAsTheViewShows) {
  RoomFixture f(levels::level6::roomDef());
  f.wait(20);
  f.room->showView("zoom21");
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(f.find("bgClip.lock.g" + std::to_string(k))->handCursor) << "tile " << k;
  EXPECT_EQ(f.frame("bgClip.lock.g1"), 5);
  ASSERT_EQ(f.tap("bgClip.lock.g1"), "");
  ASSERT_EQ(f.tap("bgClip.lock.g2"), "");
  EXPECT_EQ(f.frame("bgClip.lock.g1"), 2);
  EXPECT_EQ(f.frame("bgClip.lock.g2"), 5);
}

}  // namespace

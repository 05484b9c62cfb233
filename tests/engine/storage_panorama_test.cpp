#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Panorama.h"
#include "engine/Validate.h"
#include "levels/level8/Level8.h"
#include "engine/RoomFixture.h"
#include "engine/TinyPanorama.h"

namespace {

using enginetest::RoomFixture;

// The tiny Panorama room, past its lead-in frame and its first start.
struct Pano : RoomFixture {
  Pano() : RoomFixture(enginetest::tinyPanorama()) { wait(50); }
  stage::DisplayObject& picture() { return *find("bgClip.baseImage"); }
  bool shown(const std::string& path) {
    stage::DisplayObject* o = find(path);
    return o && o->visible;
  }
  int shownHotspots() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += shown("bgClip.hit" + std::to_string(k));
    return n;
  }
  void zoom(int hotspot) {
    ASSERT_EQ(tap("bgClip.hit" + std::to_string(hotspot)), "");
    wait(1000);
  }
  void expectAtHome() {
    EXPECT_DOUBLE_EQ(picture().x, 0);
    EXPECT_DOUBLE_EQ(picture().y, 0);
    EXPECT_DOUBLE_EQ(picture().scaleX, 1);
    EXPECT_DOUBLE_EQ(picture().scaleY, 1);
  }
};

TEST(StoragePanorama, TheLeadInPlaysIntoTheMainViewAndStartsTheCounterOnce) {
  for (const std::string& fault : engine::validate(*enginetest::tinyPanorama(), &puzzles::standardPuzzles()))
    ADD_FAILURE() << fault;
  Pano f;
  EXPECT_EQ(f.view(), "bg1");
  EXPECT_EQ(f.room->currentFrame(), 2);
  EXPECT_EQ(f.flag("gamestart"), "true");
  f.zoom(2);  // enters "bg2", whose start-up runs too
  ASSERT_EQ(f.view(), "bg2");
  ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
  f.wait(50);
  EXPECT_EQ(f.shell->counterStarts, 1);
}

TEST(StoragePanorama, TheSettleStepEntersAZoomViewOnlyWhileItsFlagIsFalse) {
  struct Case {
    bool open5;
    double factor;
    const char* view;
  } cases[] = {{false, 7, "bg2"}, {true, 3, "bg1"}};
  for (const Case& c : cases) {
    Pano f;
    f.room->setFlag("open5", c.open5);
    ASSERT_EQ(f.tap("bgClip.hit2"), "");
    f.wait(999);
    EXPECT_EQ(f.view(), "bg1");
    EXPECT_EQ(f.flag("pnumm"), std::to_string(static_cast<int>(c.factor)));
    f.wait(1);
    EXPECT_EQ(f.view(), c.view) << "open5 " << c.open5;
    EXPECT_FALSE(f.shown("bgClip.stop_mc"));
  }
}

TEST(StoragePanorama, EachShowingOfTheMainViewBuildsThePictureAfreshAtHome) {
  Pano f;
  stage::DisplayObject* first = &f.picture();
  f.zoom(2);
  ASSERT_EQ(f.view(), "bg2");
  EXPECT_EQ(f.find("bgClip.baseImage"), nullptr);
  f.room->setFlag("open15");
  ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
  EXPECT_EQ(f.view(), "bg1");
  EXPECT_NE(&f.picture(), first);
  f.expectAtHome();
  EXPECT_EQ(f.shownHotspots(), 4);  // hit4 follows open15 on every showing
  EXPECT_FALSE(f.shown("bgClip.pback_btn"));
  EXPECT_EQ(f.flag("pnumm"), "3");
  f.wait(50);
  f.zoom(1);  // the new picture zooms and comes home as the first did
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 5);
  ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
  f.wait(500);
  f.expectAtHome();
  EXPECT_EQ(f.shownHotspots(), 4);
}

TEST(StoragePanorama, TheExitZoomOutTakesThePictureHomeAndLeavesTheHotspotsHidden) {
  struct Case {
    double zoomedFor;  // ms between the press on hit2 and the exit's zoom-out
  } cases[] = {{1000}, {400}};
  for (const Case& c : cases) {
    Pano f;
    f.room->setFlag("open5");
    ASSERT_EQ(f.tap("bgClip.hit2"), "");
    f.wait(c.zoomedFor);
    ASSERT_TRUE(f.room->call("pbackfunf"));
    EXPECT_FALSE(f.shown("bgClip.pback_btn"));
    f.wait(2000);  // a pending settle step was cancelled: the button stays hidden
    f.expectAtHome();
    EXPECT_FALSE(f.shown("bgClip.pback_btn"));
    EXPECT_EQ(f.shownHotspots(), 0) << c.zoomedFor;
    EXPECT_EQ(f.view(), "bg1");
  }
}

// A hotspot without a factor of its own zooms at the start factor, whatever was zoomed before.
TEST(StoragePanorama, AHotspotWithoutAFactorZoomsAtTheStartFactor) {
  Pano f;
  f.zoom(1);
  ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
  f.wait(500);
  f.zoom(3);
  EXPECT_EQ(f.flag("pnumm"), "3");
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 3);
}

// Leaving the main view while a zoom runs (a link of the picture pressed once a prop's run took
// the blocker down, or any other change of view) gives the zoom up: no settle step sends the room
// on from the view it went to, and the zoom's blocker does not cover that view.
TEST(StoragePanorama, LeavingTheMainViewDuringAZoomGivesTheZoomUp) {
  for (bool byLink : {true, false}) {
    Pano f;
    ASSERT_EQ(f.tap("bgClip.hit2"), "");
    f.wait(byLink ? 40 : 300);  // the link soon grows out of the room area
    EXPECT_TRUE(f.shown("bgClip.stop_mc"));
    if (byLink) {
      f.find("bgClip.stop_mc")->visible = false;
      // Where the growing picture still shows the link within the room area.
      const stage::Rect link = f.find("bgClip.baseImage.link")->stageBounds();
      const double right = std::min(link.x + link.w, 1147.0), bottom = std::min(link.y + link.h, 659.0);
      const stage::Point in{(std::max(link.x, 0.0) + right) / 2, (std::max(link.y, 0.0) + bottom) / 2};
      ASSERT_EQ(f.stage.hitTarget(in), f.find("bgClip.baseImage.link"));
      f.stage.pointerDown(in);
      f.stage.pointerUp(in);
    } else {
      f.room->showView("bg4");
    }
    EXPECT_EQ(f.view(), "bg4");
    EXPECT_FALSE(f.shown("bgClip.stop_mc"));
    f.wait(1500);
    EXPECT_EQ(f.view(), "bg4") << byLink;  // hit2's settle step would have entered "bg2"
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
    EXPECT_EQ(f.view(), "bg1");
    f.expectAtHome();
    EXPECT_EQ(f.shownHotspots(), 3);
  }
}

TEST(StoragePanorama, PropTapChildrenReactOnClickAndAPressLinkOnPress) {
  Pano f;
  const stage::Point clue = f.find("bgClip.baseImage.clue.zs1")->stageBounds().centre();
  f.stage.pointerDown(clue);
  EXPECT_EQ(f.flag("tapped"), "false");
  f.stage.pointerUp(clue);
  EXPECT_EQ(f.flag("tapped"), "true");
  f.stage.pointerDown(f.find("bgClip.baseImage.link")->stageBounds().centre());
  EXPECT_EQ(f.view(), "bg4");
}

TEST(StoragePanorama, OnlyTheFirstStartTakesTheAnimationBlockerDown) {
  Pano f;
  f.find("bgClip.stop_mc")->visible = true;
  f.find("bgClip.panel_stop_mc")->visible = true;
  f.room->showView("bg2");
  f.wait(0);
  EXPECT_TRUE(f.shown("bgClip.stop_mc"));
  EXPECT_FALSE(f.shown("bgClip.panel_stop_mc"));  // taken down at every start
}

// A lock of the main view that was solved shows its solution when the view is built again, and
// is neither armed again nor asks for a second ad; a solved tile swap is not shuffled again.
TEST(StoragePanorama, ASolvedLockOfTheMainViewStaysSolvedWhenTheViewIsBuiltAgain) {
  struct Case {
    const char* lock;
    std::vector<const char*> taps;
    std::vector<int> solution;
  } cases[] = {{"dials", {"s1", "s2", "s2"}, {2, 3}}, {"tiles", {"s1", "s3"}, {3, 2, 1}}};
  for (const Case& c : cases) {
    Pano f;
    f.wait(100);  // the dials are armed
    const std::string lock = std::string("bgClip.baseImage.") + c.lock + ".";
    for (const char* t : c.taps) ASSERT_EQ(f.tap(lock + t), "");
    EXPECT_EQ(f.shell->ads, 1) << c.lock;
    f.wait(600);
    f.zoom(2);
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
    f.wait(200);
    for (size_t k = 0; k < c.solution.size(); ++k)
      EXPECT_EQ(f.frame(lock + "s" + std::to_string(k + 1)), c.solution[k]) << c.lock;
    for (const char* t : c.taps) {
      EXPECT_FALSE(f.find(lock + t)->handCursor) << c.lock;
      ASSERT_EQ(f.tap(lock + t), "");
    }
    for (size_t k = 0; k < c.solution.size(); ++k)
      EXPECT_EQ(f.frame(lock + "s" + std::to_string(k + 1)), c.solution[k]) << c.lock;
    EXPECT_EQ(f.shell->ads, 1) << c.lock;
  }
}

// The success delay of a main-view lock may still run when the view is built again: the new
// lock already counts as solved.
TEST(StoragePanorama, ALockBuiltAgainBeforeItsOutcomeCountsAsSolved) {
  Pano f;
  f.wait(100);
  for (const char* t : {"s1", "s2", "s2"}) ASSERT_EQ(f.tap(std::string("bgClip.baseImage.dials.") + t), "");
  ASSERT_EQ(f.tap("bgClip.baseImage.link"), "");
  ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
  f.wait(100);
  EXPECT_EQ(f.frame("bgClip.baseImage.dials.s2"), 3);
  EXPECT_FALSE(f.find("bgClip.baseImage.dials.s1")->handCursor);
  f.wait(500);
  EXPECT_EQ(f.flag("open3"), "true");
}

// A clean-up may consume an item while its panel is open: the close, 200 ms after its tap, does
// not bring the icon back, and the slot it left is given to the next item.
TEST(StoragePanorama, APanelCloseNeverShowsAnItemConsumedMeanwhile) {
  for (double consumedAfterCloseTapMs : {-1.0, 100.0}) {
    Pano f;
    f.room->addfun(1);
    f.room->addfun(2);
    ASSERT_EQ(f.tap("bgClip.storagedevice.stobj1"), "");
    f.wait(500);
    if (consumedAfterCloseTapMs < 0) {
      f.room->setFlag("open3");
      f.room->call("freefun1");
    }
    ASSERT_EQ(f.tap("bgClip.panel1.close1"), "");
    if (consumedAfterCloseTapMs >= 0) {
      f.wait(consumedAfterCloseTapMs);
      f.room->setFlag("open3");
      f.room->call("freefun1");
    }
    f.wait(300);
    EXPECT_FALSE(f.shown("bgClip.storagedevice.stobj1"));
    EXPECT_EQ(f.field("bgClip.storagedevice.stobj2", "refid"), "1");
    EXPECT_EQ(f.field("bgClip.storagedevice.pos1", "objectId"), "2");
    EXPECT_EQ(f.field("bgClip.storagedevice.pos2", "free"), "0");
  }
}

namespace room8 {

// Room 8 itself, started; the stand-in shell deals the picture tiles in order 1 to 9.
struct Room8 : RoomFixture {
  Room8() : RoomFixture(levels::level8::roomDef()) { wait(50); }
  void zoom(int hotspot) {
    ASSERT_EQ(tap("bgClip.hit" + std::to_string(hotspot)), "");
    wait(1000);
  }
  std::vector<int> tiles() const {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k) out.push_back(frame("bgClip.baseImage.imgpzz2.s" + std::to_string(k)));
    return out;
  }
};

const std::vector<int> kTilesSolved = {6, 9, 2, 5, 3, 7, 4, 1, 8};

TEST(Room8Engine, TheSolvedPictureTilesAreBuiltSolvedNotDealtAgain) {
  Room8 f;
  f.room->setFlag("use1");
  f.zoom(9);
  // Sort the tiles by pairs of presses, as a player would.
  for (int k = 1; k <= 9; ++k) {
    const std::vector<int> now = f.tiles();
    if (now[k - 1] == kTilesSolved[k - 1]) continue;
    const int j = static_cast<int>(std::find(now.begin() + k, now.end(), kTilesSolved[k - 1]) - now.begin()) + 1;
    ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s" + std::to_string(k)), "");
    ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s" + std::to_string(j)), "");
  }
  ASSERT_EQ(f.tiles(), kTilesSolved);
  EXPECT_EQ(f.shell->ads, 1);
  f.wait(600);
  EXPECT_EQ(f.flag("open4"), "true");
  f.room->showView("bg4");
  ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
  f.wait(50);
  EXPECT_EQ(f.tiles(), kTilesSolved);
  f.zoom(9);
  ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s1"), "");
  ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s2"), "");
  EXPECT_EQ(f.tiles(), kTilesSolved);
  EXPECT_EQ(f.shell->ads, 1);
}

// The picture's dial locks, solved once, are built showing their code and stay inert: a player
// who comes back finds the lock as they left it and no second ad.
TEST(Room8Engine, ASolvedDialLockOfThePictureIsBuiltSolvedAgain) {
  struct Case {
    const char* lock;
    int hotspot;
    std::vector<int> code;
    const char* openFlag;
    std::function<void(Room8&)> ready;
  } cases[] = {
      {"numpzz1", 7, {8, 6, 9, 4}, "open3", [](Room8& f) { f.room->setFlag("use2"); }},
      {"imgpzz4", 12, {1, 4, 5, 6, 3, 2, 4, 2, 6}, "open12",
       [](Room8& f) {
         f.room->addfun(12);
         static_cast<stage::Clip*>(f.find("bgClip.storagedevice.stobj12"))->gotoAndStop(2);
       }},
  };
  for (const Case& c : cases) {
    Room8 f;
    c.ready(f);
    f.room->showView("bg4");
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
    f.wait(50);
    f.zoom(c.hotspot);
    const std::string lock = std::string("bgClip.baseImage.") + c.lock + ".s";
    for (size_t k = 1; k <= c.code.size(); ++k)
      for (int n = 1; n < c.code[k - 1]; ++n) ASSERT_EQ(f.tap(lock + std::to_string(k)), "") << c.lock;
    EXPECT_EQ(f.shell->ads, 1) << c.lock;
    f.wait(600);
    EXPECT_EQ(f.flag(c.openFlag), "true") << c.lock;
    f.room->showView("bg4");
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
    f.wait(200);
    f.zoom(c.hotspot);
    for (size_t k = 1; k <= c.code.size(); ++k) {
      EXPECT_EQ(f.frame(lock + std::to_string(k)), c.code[k - 1]) << c.lock << " dial " << k;
      EXPECT_FALSE(f.find(lock + std::to_string(k))->handCursor) << c.lock;
      ASSERT_EQ(f.tap(lock + std::to_string(k)), "");
      EXPECT_EQ(f.frame(lock + std::to_string(k)), c.code[k - 1]) << c.lock << " dial " << k;
    }
    EXPECT_EQ(f.shell->ads, 1) << c.lock;
  }
}

// The picked tile is lit from inside its outline, its picture knocked out; a pair of presses puts
// the light out again.
TEST(Room8Engine, ThePickedTileIsLitByTheRoomsOwnGlow) {
  Room8 f;
  f.zoom(9);
  ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s1"), "");
  const auto& lit = f.find("bgClip.baseImage.imgpzz2.s1")->filters;
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0].colour, 0xEE1EEEu);
  EXPECT_TRUE(lit[0].inner && lit[0].knockout);
  ASSERT_EQ(f.tap("bgClip.baseImage.imgpzz2.s2"), "");
  EXPECT_TRUE(f.find("bgClip.baseImage.imgpzz2.s1")->filters.empty());
  EXPECT_TRUE(f.find("bgClip.baseImage.imgpzz2.s2")->filters.empty());
}

TEST(Room8Engine, TheDoorsZoomOutTakesThePictureHomeWithTheHotspotsHidden) {
  Room8 f;
  f.zoom(20);
  ASSERT_TRUE(f.room->call("pbackfunf"));
  f.wait(600);
  EXPECT_DOUBLE_EQ(f.find("bgClip.baseImage")->scaleX, 1);
  for (int n = 1; n <= 21; ++n) EXPECT_FALSE(f.find("bgClip.hit" + std::to_string(n))->visible) << n;
  EXPECT_FALSE(f.find("bgClip.pback_btn")->visible);
}

}  // namespace room8

}  // namespace

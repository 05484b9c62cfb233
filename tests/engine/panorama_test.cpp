/*
 * Drives room 9's zooming picture through taps, function calls and simulated time. A tap on a
 * hotspot hides the hotspots and raises the blocker; after 1000 ms the settle step shows the
 * zoom-out button, whose own tap brings the hotspots back 500 ms later. The waits are cut to these
 * durations, so a change of timing in the engine shows up here. The last test calls the centring
 * function directly, without a room.
 */
#include <gtest/gtest.h>

#include "engine/Panorama.h"
#include "engine/RoomFixture.h"
#include "levels/level9/Level9.h"

namespace {

using enginetest::RoomFixture;

// Room 9's Panorama, started.
struct Pano : RoomFixture {
  Pano() : RoomFixture(levels::level9::roomDef()) { wait(50); }
  stage::DisplayObject& picture() { return *find("bgClip.baseImage"); }
  bool shown(const std::string& path) { return find(path)->visible; }
  // Adds up the visible flags of hit1 to hit17, so 17 means that the whole set is back and 0 that
  // none is left showing.
  int shownHotspots() {
    int n = 0;
    for (int k = 1; k <= 17; ++k) n += shown("bgClip.hit" + std::to_string(k));
    return n;
  }
};

TEST(Panorama, ZoomsOntoTheHotspotAndBack) {
  Pano f;
  EXPECT_FALSE(f.shown("bgClip.pback_btn"));
  stage::DisplayObject* hit = f.find("bgClip.hit3");
  ASSERT_EQ(f.tap("bgClip.hit3"), "");
  EXPECT_TRUE(f.shown("bgClip.stop_mc"));
  EXPECT_EQ(f.shownHotspots(), 0);
  f.wait(999);
  EXPECT_FALSE(f.shown("bgClip.pback_btn"));  // not before the settle step
  f.wait(1);
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 6);
  EXPECT_DOUBLE_EQ(f.picture().scaleY, 6);
  // The hotspot's point of the picture lies at the middle of the 1147 x 659 area.
  EXPECT_NEAR(f.picture().x + hit->x * 6, 1147 / 2.0, 1e-9);
  EXPECT_NEAR(f.picture().y + hit->y * 6, 659 / 2.0, 1e-9);
  EXPECT_FALSE(f.shown("bgClip.stop_mc"));
  EXPECT_TRUE(f.shown("bgClip.pback_btn"));
  ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
  EXPECT_FALSE(f.shown("bgClip.pback_btn"));
  // One millisecond short of the zoom-out's end, the hotspots must still be hidden.
  f.wait(499);
  EXPECT_EQ(f.shownHotspots(), 0);
  f.wait(1);
  EXPECT_DOUBLE_EQ(f.picture().x, 0);
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 1);
  EXPECT_EQ(f.shownHotspots(), 17);
}

// A press between two frames: the settle step is due before the frame that ends the tween, and
// still the zoom-out button shows with the picture on the zoom's last value.
TEST(Panorama, TheSettleStepLandsWithTheZoomsLastValue) {
  // The offsets shift the tap in time against the frames, so the settle step falls at a different
  // point between two of them.
  for (double offFrame : {0.0, 5.0, 11.0}) {
    Pano f;
    f.wait(offFrame);
    stage::DisplayObject* hit = f.find("bgClip.hit1");
    ASSERT_EQ(f.tap("bgClip.hit1"), "");
    f.wait(1000);
    ASSERT_TRUE(f.shown("bgClip.pback_btn"));
    // An exact comparison: the scale has to be the end value itself, not a tween value close to
    // it.
    EXPECT_EQ(f.picture().scaleX, 5) << offFrame;
    EXPECT_EQ(f.picture().scaleY, 5) << offFrame;
    EXPECT_NEAR(f.picture().x + hit->x * 5, 1147 / 2.0, 1e-9);
    EXPECT_NEAR(f.picture().y + hit->y * 5, 659 / 2.0, 1e-9);
    f.wait(100);
    EXPECT_EQ(f.picture().scaleX, 5);
  }
}

TEST(Panorama, TwoHotspotsZoomLessOnceTheirFlagIsSet) {
  struct Case {
    int hotspot;
    // Hotspot 11 is the counterexample: its factor stays 2 although "openNumb" is set.
    const char* flag;
    double before, after;
  } cases[] = {{2, "openFlower", 15, 6}, {10, "openNumb", 14, 9}, {11, "openNumb", 2, 2}};
  for (const Case& c : cases) {
    Pano f;
    const std::string hit = "bgClip.hit" + std::to_string(c.hotspot);
    // The first pass runs with the flag unset and sets it at its end, so the second pass, in the
    // same room, sees the later factor. For hotspot 2 that is 15, then 6.
    for (double factor : {c.before, c.after}) {
      ASSERT_EQ(f.tap(hit), "");
      f.wait(1000);
      EXPECT_EQ(f.flag("pnumm"), std::to_string(static_cast<int>(factor))) << hit;
      EXPECT_DOUBLE_EQ(f.picture().scaleX, factor) << hit;
      ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
      f.wait(500);
      f.room->setFlag(c.flag);
    }
  }
}

TEST(Panorama, ForcedZoomMovesAtOnceOnlyTheFirstTime) {
  Pano f;
  stage::DisplayObject* hit10 = f.find("bgClip.hit10");
  ASSERT_TRUE(f.room->call("aackfuc2"));
  EXPECT_EQ(f.flag("openNumb"), "true");
  // Read with no wait after the call, so the forced zoom has to be in place at once, with no tween
  // and no settle delay.
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 6);
  EXPECT_NEAR(f.picture().x + hit10->x * 6, 1147 / 2.0, 1e-9);
  EXPECT_TRUE(f.shown("bgClip.pback_btn"));
  EXPECT_FALSE(f.shown("bgClip.stop_mc"));
  EXPECT_EQ(f.shownHotspots(), 0);
  ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
  f.wait(500);
  EXPECT_EQ(f.shownHotspots(), 17);
  ASSERT_TRUE(f.room->call("aackfuc2"));  // the guard holds: the flag again, no move
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 1);
  EXPECT_FALSE(f.shown("bgClip.pback_btn"));
}

TEST(Panorama, ForcedZoomDuringAZoomOutEndsItAtTheForcedView) {
  Pano f;
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  f.wait(1000);
  ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
  // The zoom-out takes 500 ms, so the forced zoom comes in its middle. The 600 ms that follow run
  // past its planned end: a tween or a step left over from it would bring the scale back to 1 or
  // show the hotspots again.
  f.wait(200);
  ASSERT_TRUE(f.room->call("aackfuc3"));
  f.wait(600);
  EXPECT_DOUBLE_EQ(f.picture().scaleX, 6);
  EXPECT_TRUE(f.shown("bgClip.pback_btn"));
  EXPECT_EQ(f.shownHotspots(), 0);
}

TEST(Panorama, CentringWithoutAPointLeavesTheClipAsItWas) {
  stage::Clip clip("c");
  clip.art = stage::Art::box_(0, 0, 200, 100, 0xFFFFFF, "");
  clip.x = 30;
  clip.scaleX = clip.scaleY = 2;
  // With no point given, the record holds the art's own size, 200 x 100, although the clip is
  // scaled by 2.
  engine::CentringRecord r = engine::pcenterOn2(clip, std::nullopt);
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.width, 200);
  EXPECT_DOUBLE_EQ(r.height, 100);
  EXPECT_DOUBLE_EQ(clip.x, 30);
  EXPECT_DOUBLE_EQ(clip.scaleX, 2);
  r = engine::pcenterOn2(clip, stage::Point{10, 20}, 3);
  // The point is scaled before it is taken from the middle: 573.5 - 10 * 3 = 543.5 and 329.5 - 20
  // * 3 = 269.5. The width is 200 * 3 = 600.
  EXPECT_DOUBLE_EQ(r.x, 1147 / 2.0 - 30);
  EXPECT_DOUBLE_EQ(r.y, 659 / 2.0 - 60);
  EXPECT_DOUBLE_EQ(r.width, 600);
}

}  // namespace

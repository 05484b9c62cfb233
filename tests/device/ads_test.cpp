#include <gtest/gtest.h>

#include "device/StandInAdClient.h"
#include "stage/Stage.h"

namespace device {
namespace {

using stage::DisplayObject;
using stage::Point;

class StandInAds : public ::testing::Test {
 protected:
  StandInAds() {
    stage.setRoot(std::make_shared<DisplayObject>("shell"));
    // A game button in the banner's strip and one in the middle of the stage.
    for (auto [name, y] : {std::pair{"low", 720.0}, std::pair{"mid", 300.0}}) {
      auto b = std::make_shared<DisplayObject>(name);
      b->art = stage::Art::box_(0, 0, 200, 60, 0xAAAAAA, name);
      b->x = 540;
      b->y = y;
      b->on(stage::EventType::Click, "count", [this, n = std::string(name)](stage::Event&) { ++taps[n]; });
      stage.root()->addChild(b);
    }
  }

  // Goes through the stage's pointer input at the object's centre, so whatever lies on top there
  // gets the tap, not necessarily the object named.
  void tap(const std::string& path) {
    DisplayObject* obj = stage.find(path);
    ASSERT_NE(obj, nullptr) << path;
    Point c = obj->stageBounds().centre();
    stage.pointerDown(c);
    stage.pointerUp(c);
  }
  std::string value(const std::string& name) const { return counters.value(name); }

  stage::Stage stage;
  Counters counters;
  // Declared after the stage and counters it is built on, so it is also destroyed before them.
  StandInAdClient ads{stage, counters};
  std::map<std::string, int> taps;
};

TEST_F(StandInAds, BannerSitsAtTheBottomCentreAndLetsTapsThrough) {
  ads.setAppId("app-1");
  ads.showBanner("banner-unit", 728, 90);
  DisplayObject* banner = stage.find("ads.banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->visible);
  // Centred and flush with the bottom of a 1280 by 800 stage: (1280 - 728) / 2 = 276 and 800 - 90
  // = 710.
  EXPECT_EQ(banner->x, 276);
  EXPECT_EQ(banner->y, 710);
  EXPECT_EQ(banner->width(), 728);
  EXPECT_EQ(banner->height(), 90);
  // The button's centre is (640, 750), inside the banner's strip.
  tap("low");
  EXPECT_EQ(taps["low"], 1);
  EXPECT_EQ(value("ads.banner.shown"), "1");
  EXPECT_EQ(value("ads.banner.unit"), "banner-unit");
  EXPECT_EQ(value("ads.appId"), "app-1");
}

TEST_F(StandInAds, InterstitialIsReadyASecondAfterItsLoadAndCoversForThreeSeconds) {
  ads.showInterstitial();  // nothing ready: nothing shown
  EXPECT_EQ(value("ads.interstitial.shown"), "0");
  ads.loadInterstitial("inter-unit");
  stage.advance(500);
  ads.loadInterstitial("inter-unit");  // asking again keeps the load under way
  // 500 + 499 is 999 ms after the first request. Had the second request restarted the load, it
  // would be ready only at 1500 ms.
  stage.advance(499);
  EXPECT_FALSE(ads.interstitialReady());
  stage.advance(1);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_EQ(value("ads.interstitial.requested"), "2");
  EXPECT_EQ(value("ads.interstitial.ready"), "1");

  ads.showInterstitial();
  EXPECT_FALSE(ads.interstitialReady());  // used up
  EXPECT_TRUE(ads.covering());
  EXPECT_EQ(value("ads.interstitial.shown"), "1");
  EXPECT_EQ(value("ads.showing"), "1");
  // This point is the centre of the "mid" button, so the cover must win over it.
  EXPECT_EQ(stage.hitTarget({640, 330}), stage.find("ads.cover"));
  tap("mid");
  EXPECT_EQ(taps["mid"], 0);  // swallowed by the cover
  // The loaded ad is used up and still on screen, so a second show must not count.
  ads.showInterstitial();
  EXPECT_EQ(value("ads.interstitial.shown"), "1");

  stage.advance(2999);
  EXPECT_TRUE(ads.covering());
  stage.advance(1);
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(value("ads.showing"), "0");
  tap("mid");
  EXPECT_EQ(taps["mid"], 1);
}

TEST_F(StandInAds, CloseEndsTheAdAndANewAdGetsItsFullTime) {
  ads.loadVideo("video-unit");
  stage.advance(1000);
  ASSERT_TRUE(ads.videoReady());
  ads.showVideo();
  EXPECT_EQ(stage.find("ads.cover")->art.caption, "Video advertisement (stand-in)");
  stage.advance(500);
  tap("ads.close");
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(value("ads.video.shown"), "1");

  ads.loadInterstitial("inter-unit");
  // The video was closed 500 ms into its 3000 and this load takes 1000, so a leftover timer would
  // strike 1500 ms into the new ad.
  stage.advance(1000);
  ads.showInterstitial();
  EXPECT_EQ(stage.find("ads.cover")->art.caption, "Advertisement (stand-in)");
  stage.advance(2999);  // the video's timer, had it been left running, would end it 1500 ms in
  EXPECT_TRUE(ads.covering());
  stage.advance(1);
  EXPECT_FALSE(ads.covering());
}

TEST(StandInAdsLifetime, DestroyingTheClientTakesItsLayerAndWorkAway) {
  stage::Stage stage;
  Counters counters;
  // Taken before the client exists, so all the work it schedules must be gone again for the counts
  // to match.
  const size_t before = stage.clock().pendingCount();
  {
    StandInAdClient ads(stage, counters);
    ads.loadInterstitial("u");
    ads.loadVideo("u");
    EXPECT_NE(stage.find("ads.banner"), nullptr);
  }
  EXPECT_EQ(stage.find("ads.banner"), nullptr);
  EXPECT_EQ(stage.clock().pendingCount(), before);
  stage.advance(5000);
  EXPECT_EQ(counters.value("ads.interstitial.ready"), "0");
}

}  // namespace
}  // namespace device

/*
 * Checks how the shell comes up: start state, preloader timing, title page, start values with a
 * damaged store file, and random order. The StartUp tests run the whole shell through ShellFixture
 * on simulated stage time. The preloader is also driven alone, with a callback that reports bytes
 * loaded, so its counter can be held at a chosen percentage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/Preloader.h"
#include "shell/RandomOrder.h"
#include "shell/ShellFixture.h"

namespace shell::testing {
namespace {

using StartUp = ShellFixture;

TEST_F(StartUp, BannerAwakePreloaderThenTitleAfterHundredFramesAndOneSecond) {
  start();
  EXPECT_EQ(counter("ads.banner.shown"), "1");
  EXPECT_EQ(counter("ads.banner.unit"), shell->settings().bannerUnit);
  EXPECT_NE(counter("app.keepAwake"), "0");
  EXPECT_EQ(shell->currentFrame(), 1);
  EXPECT_FALSE(stage.find("stopPanel")->visible);
  EXPECT_EQ(shell->URLArray(10), shell->settings().contentServer + "games/brelloquin/level10");

  // 100 frames at 60 per second end at 1667 ms; the title follows 1000 ms later.
  stage.advance(2600);
  EXPECT_EQ(shell->currentFrame(), 1);
  auto* preloader = dynamic_cast<PreloaderClass*>(stage.find("preloader"));
  ASSERT_NE(preloader, nullptr);
  EXPECT_EQ(preloader->loadedval, 100);
  EXPECT_TRUE(preloader->loadingVar);
  // 2600 + 200 = 2800 ms lies past the change at about 2667 ms, while the 2600 ms checked above
  // lies just short of it.
  stage.advance(200);
  EXPECT_EQ(page(), "playPage");
  EXPECT_EQ(counter("music.playing"), "1");
  EXPECT_EQ(counter("music.starts"), "1");
}

TEST(Preloader, CounterWaitsAtTheLoadedPercentageAndEndsOnlyAtHundred) {
  stage::Stage stage;
  double loaded = 0;
  int done = 0;
  auto root = std::make_shared<stage::Clip>("root");
  stage.setRoot(root);
  auto preloader = std::make_shared<PreloaderClass>([&] { ++done; }, [&] { return PreloaderClass::Loaded{loaded, 200}; });
  root->addChild(preloader);

  loaded = 99;  // 49.5 rounds up to 50
  stage.advance(3000);
  EXPECT_EQ(preloader->txtPerct, 50);
  EXPECT_EQ(preloader->loadedval, 50);
  loaded = 200;
  // The counter climbs one per frame, so 50 frames take it from 50 to 100. The 990 ms after that
  // fall just short of the closing second, and the next 40 ms pass it.
  stage.advance(50 * stage::Stage::kFrameMs + 990);
  EXPECT_EQ(preloader->loadedval, 100);
  EXPECT_EQ(done, 0);
  stage.advance(40);
  EXPECT_EQ(done, 1);
  stage.advance(5000);
  EXPECT_EQ(done, 1);

  EXPECT_EQ(PreloaderClass::percentOf({0, 0}), 100);   // unknown total: loaded
  EXPECT_EQ(PreloaderClass::percentOf({10, -1}), 100);
  EXPECT_EQ(PreloaderClass::percentOf({1, 3}), 33);
}

TEST_F(StartUp, DamagedStoreFileStillStartsWithDefaults) {
  testing_support::writeFile(data.file("Veskar.sqlite"), std::string(4096, '\x7f') + "not a database");
  startAtTitle();
  EXPECT_EQ(page(), "playPage");
  EXPECT_EQ(shell->selectCnt(), 11);
  EXPECT_EQ(shell->gameScore(2), 0);
}

}  // namespace
}  // namespace shell::testing

namespace shell::testing {
namespace {

TEST_F(StartUp, RandomOrdersComeFromTheDevicesSeededSource) {
  start();
  // A second generator with the same seed must give the same first draw, which holds only if
  // start() takes nothing from the shell's source.
  device::Random same(7);  // the fixture's seed
  EXPECT_EQ(shell->generateRandom(1, 9), generateRandom(same, 1, 9));
  GameShell& asRoomsSeeIt = *shell;
  auto order = asRoomsSeeIt.randomize(std::vector<int>{0, 2, 3, 4});
  // The order is random, so sorting leaves only the contents to compare: the leading 0 is gone.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(asRoomsSeeIt.randomize(std::vector<std::string>{"", "a"}), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace shell::testing

/*
 * Follows the shell from the title through level select, the playing page, level completion and
 * the final totals. Tests enter through toLevelSelect or call levelSelected directly, step the
 * clock around the 10 ms room start, and then read positions, frames, texts and device counters.
 * Rooms built from a registration that was given the rooms list are added to it, so its size tells
 * how many were built. Stored progress is read at the start, so a test that depends on it seeds a
 * memory store and passes it to startAtTitle.
 */
#include <gtest/gtest.h>

#include "shell/FakeRoom.h"
#include "shell/ShellFixture.h"
#include "stage/Caption.h"
#include "stage/TextField.h"

namespace shell::testing {
namespace {

struct Pages : ShellFixture {
  std::vector<std::shared_ptr<FakeRoom>> rooms;

  stage::Clip* clip(const std::string& path) { return dynamic_cast<stage::Clip*>(stage.find(path)); }
  double stripX() { return stage.find("coml.comlevel")->x; }
  // An object that is not on the stage counts as not shown, so false does not tell a hidden object
  // from an absent one.
  bool shown(const std::string& path) {
    auto* obj = stage.find(path);
    return obj && obj->effectivelyVisible();
  }
  std::string text(const std::string& path) { return dynamic_cast<stage::TextField*>(stage.find(path))->text; }
  void toLevelSelect() {
    startAtTitle();
    tap("play_btn");
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(page(), "levelpage");
  }
};

TEST_F(Pages, LevelSelectFirstOpensOnPageFiveWithElevenTilesOpen) {
  toLevelSelect();
  EXPECT_EQ(stripX(), -4000);
  EXPECT_DOUBLE_EQ(stage.find("coml.comlevel")->y, -24.9);
  EXPECT_TRUE(shown("nextlevel"));
  EXPECT_TRUE(shown("prevlevel"));
  // Frame 2 is an open tile and frame 1 a closed one; with nothing stored, 11 are open.
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(clip("coml.comlevel.levl" + std::to_string(n))->currentFrame(), 2) << n;
  EXPECT_EQ(clip("coml.comlevel.levl12")->currentFrame(), 1);
}

TEST_F(Pages, ArrowsSlideOnePageAndAPressDuringASlideDoesNothing) {
  toLevelSelect();
  tap("prevlevel");
  EXPECT_FALSE(shown("prevlevel"));  // the arrows change at the press
  stage.advance(500);
  tap("nextlevel");  // mid-slide: ignored
  // 1100 ms after the first press the slide is over. Had the second press counted, the strip would
  // not rest at -5000.
  stage.advance(600);
  EXPECT_EQ(stripX(), -5000);  // exactly on the page position
  EXPECT_DOUBLE_EQ(stage.find("coml.comlevel")->y, -24.9);
  EXPECT_FALSE(shown("prevlevel"));

  // From page two on, page n rests at -1000 x (n - 1), so page five is at -4000; page one rests at
  // 60, not 0. nextlevel raises x and so moves towards page one.
  const double expected[] = {-4000, -3000, -2000, -1000, 60};
  for (double x : expected) {
    tap("nextlevel");
    stage.advance(1100);
    EXPECT_EQ(stripX(), x);
  }
  EXPECT_FALSE(shown("nextlevel"));
  EXPECT_TRUE(shown("prevlevel"));
  tap("prevlevel");
  stage.advance(1100);
  EXPECT_EQ(stripX(), -1000);
  EXPECT_TRUE(shown("nextlevel"));
}

TEST_F(Pages, ATileBuildsItsRoomIntoBgClipTenMillisecondsLater) {
  FakeRoom::registerAs(stage, 9, &rooms);
  toLevelSelect();
  tap("coml.comlevel.levl9");
  EXPECT_EQ(page(), "addlevel");
  EXPECT_EQ(field("lev"), "9");
  EXPECT_TRUE(shown("options"));
  EXPECT_FALSE(shown("ophide"));
  // 5 ms and then 15 ms lie on either side of the 10 ms room start.
  stage.advance(5);
  EXPECT_TRUE(rooms.empty());
  stage.advance(10);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(shell->bgClip(), rooms[0]);
  EXPECT_TRUE(rooms[0]->wasBgClipOnFirstFrame);
  EXPECT_EQ(stage.find("bgClip"), rooms[0].get());
  EXPECT_EQ(stage.find("bgClip.hit3")->path(), "bgClip.hit3");
  // Now at 115 ms: the room was built at 10 and its counter started at 110.
  stage.advance(100);
  EXPECT_EQ(field("counterRunning9"), "true");
}

TEST_F(Pages, ALevelChosenAgainGetsAFreshRoomAndNothingOfTheOldOneRuns) {
  FakeRoom::registerAs(stage, 2, &rooms);
  startAtTitle();
  shell->levelSelected("levl2");
  stage.advance(500);
  shell->gotoPage("levelpage");
  shell->levelSelected("levl2");
  stage.advance(20);
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(shell->bgClip(), rooms[1]);
  // The list still owns the old room, so its ticks can be read after it has left the stage; an
  // unchanged number shows that it no longer runs.
  const int oldTicks = rooms[0]->ownTicks;
  stage.advance(1000);
  EXPECT_EQ(rooms[0]->ownTicks, oldTicks);
  EXPECT_GT(rooms[1]->ownTicks, 10);
  EXPECT_EQ(rooms[0]->parent(), nullptr);
}

TEST_F(Pages, ARoomThatDoesNotExistAndTileTwelveShowTheComingSoonLabel) {
  startAtTitle();
  for (const char* tile : {"levl4", "levl10", "levl12"}) {
    // Leaves the playing page between tiles, so each pass enters it anew and does not simply find
    // the previous tile's label.
    shell->gotoPage("levelpage");
    shell->levelSelected(tile);
    stage.advance(20);
    EXPECT_EQ(page(), "addlevel") << tile;
    EXPECT_TRUE(shown("cont_mc.comingSoon")) << tile;
    EXPECT_EQ(text("cont_mc.comingSoon.txt"), "Coming soon");
    EXPECT_FALSE(shown("loader_mc"));
    EXPECT_EQ(field("roomClass"), "") << tile;
  }
}

TEST_F(Pages, AStartThatComesDueAfterThePlayerLeftBuildsNothing) {
  FakeRoom::registerAs(stage, 3, &rooms);
  startAtTitle();
  shell->levelSelected("levl3");
  shell->gotoPage("levelpage");
  // Well past the 10 ms at which the room would have been built.
  stage.advance(50);
  EXPECT_TRUE(rooms.empty());
  // Left and back within the 10 ms: only the second entry's start builds.
  shell->levelSelected("levl3");
  shell->gotoPage("levelpage");
  shell->levelSelected("levl3");
  stage.advance(50);
  EXPECT_EQ(rooms.size(), 1u);
}

TEST_F(Pages, LevelCompleteShowsTheScoreOfLevAndLeadsBackToItsPage) {
  startAtTitle();
  shell->levelSelected("levl7");
  stage.advance(20);
  // No room is registered, so no counter runs by itself; these calls stand for 3 seconds, and
  // 5000000 / 3 is cut to 1666666.
  for (int s = 0; s < 3; ++s) shell->timerFunc(7);
  shell->scoreFunc(7);
  // Normally the level's room makes this call; without a room the test has to.
  shell->incFunc();
  shell->gotoPage("escapepage");
  EXPECT_EQ(text("levelscore_txt"), "1666666");
  EXPECT_EQ(counter("ads.video.requested"), "1");
  tap("rate_mc");
  EXPECT_EQ(counter("links.last"), shell->settings().ownStorePage);
  tap("more_btn");
  EXPECT_EQ(counter("links.last"), shell->settings().makerStorePage);
  tap("nextbtnn");
  EXPECT_EQ(page(), "levelpage");
  // Level 7 is on page four, at -1000 x 3, and not on page five, where level select first opens.
  EXPECT_EQ(stripX(), -3000);  // the page of levels 7 and 8
}

TEST_F(Pages, FinalPageShowsTotalsOpensTheStorePageAndAgainReturnsToTheTitle) {
  startAtTitle();
  shell->levelSelected("levl9");
  stage.advance(20);
  // 65 + 3 = 68 seconds, shown as 01:08. The score is 5000000 / 65, cut to 76923; level 5 was
  // never scored and adds nothing to it.
  for (int s = 0; s < 65; ++s) shell->timerFunc(9);
  for (int s = 0; s < 3; ++s) shell->timerFunc(5);  // begun, never escaped: counts in the time
  shell->scoreFunc(9);  // records progress itself
  EXPECT_EQ(device->store->get("gameScore9")->integer, 76923);
  shell->gotoPage("scorepage");
  // Reached after level 9 alone: the heading claims no more than that.
  EXPECT_EQ(stage::captionOf(*stage.find("heading"))->text, "Well done - your totals");
  EXPECT_EQ(text("totaltime_mc"), "01:08");
  EXPECT_EQ(text("totalscore_mc"), "76923");
  // Entering the page opens the store link by itself, so links.opened is already 1 before the rate
  // button is tapped.
  EXPECT_EQ(counter("links.last"), shell->settings().ownStorePage);
  EXPECT_EQ(counter("ads.video.requested"), "1");
  tap("rate_mc");
  EXPECT_EQ(counter("links.opened"), "1");  // the rate button is armed only 10 ms after entry
  stage.advance(20);
  tap("rate_mc");
  EXPECT_EQ(counter("links.opened"), "2");

  const std::string startsBefore = counter("music.starts");
  tap("Again_btn");
  EXPECT_EQ(page(), "playPage");
  EXPECT_EQ(counter("music.playing"), "1");
  EXPECT_EQ(std::stoi(counter("music.starts")), std::stoi(startsBefore) + 1);
}

TEST_F(Pages, StoredSelectCntDecidesWhichTilesOpen) {
  const struct { device::StoreValue stored; int open; } cases[] = {
      {device::StoreValue::ofInteger(3), 3},
      {device::StoreValue::ofInteger(12), 12},
      {device::StoreValue::ofInteger(13), 11},  // out of range: as if absent
      {device::StoreValue::ofInteger(0), 11},
      {device::StoreValue::ofText("lots"), 11},
  };
  for (const auto& c : cases) {
    // The previous pass's shell comes off the stage before its device is destroyed; startAtTitle
    // then sets up a new run on the seeded store.
    stage.setRoot(nullptr);
    device.reset();
    auto seeded = device::makeMemoryStore();
    seeded->set("selectCnt", c.stored);
    seeded->set("gameScore2", device::StoreValue::ofInteger(-50));
    startAtTitle(std::move(seeded));
    tap("play_btn");
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(clip("coml.comlevel.levl" + std::to_string(n))->currentFrame(), n <= c.open ? 2 : 1) << c.open << " " << n;
    // The stored -50 is out of range and counts as absent, so the score stays 0.
    EXPECT_EQ(shell->gameScore(2), 0);
  }
}

TEST_F(Pages, AClosedTileDoesNotReact) {
  auto seeded = device::makeMemoryStore();
  // Tiles 9 and 10 lie on either side of this limit: the first tap must leave the page as it is,
  // the second must enter the level.
  seeded->set("selectCnt", device::StoreValue::ofInteger(9));
  startAtTitle(std::move(seeded));
  tap("play_btn");
  tap("coml.comlevel.levl10");
  EXPECT_EQ(page(), "levelpage");
  tap("coml.comlevel.levl9");
  EXPECT_EQ(page(), "addlevel");
}

}  // namespace
}  // namespace shell::testing

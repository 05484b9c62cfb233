#include <gtest/gtest.h>

#include "shell/FakeRoom.h"
#include "shell/ShellFixture.h"

namespace shell::testing {
namespace {

struct Options : ShellFixture {
  // Shares ownership of the built rooms, so they can outlive their place on the stage; a test
  // about freeing things has to clear this list too.
  std::vector<std::shared_ptr<FakeRoom>> rooms;

  void playLevel(int level) {
    FakeRoom::registerAs(stage, level, &rooms);
    startAtTitle();
    shell->levelSelected("levl" + std::to_string(level));
    // The room is built at 10 ms and its counter starts at 110, so stopping at 120 puts the first
    // tick at 1110. A following advance(3000) ends at 3120 and takes in the ticks at 1110, 2110
    // and 3110.
    stage.advance(120);  // the room starts its counter 100 ms after it is built
  }
  // Waits for the panel to finish sliding, then closes an interstitial if one came up, since it
  // would stand in the way of later taps. The close button may be absent or merely hidden, so both
  // are checked.
  void openPanel() {
    tap("options");
    stage.advance(600);
    if (auto* close = stage.find("ads.close"); close && close->effectivelyVisible()) tap("ads.close");
  }
  // The path must name a Clip that is on the stage; the cast gives null for anything else.
  int frameOf(const std::string& path) { return dynamic_cast<stage::Clip*>(stage.find(path))->currentFrame(); }
};

TEST_F(Options, ThePanelPausesTheLevelsSecondsWhileItIsOpen) {
  playLevel(2);
  stage.advance(3000);
  EXPECT_EQ(shell->timeCount(2), 3);
  openPanel();
  EXPECT_TRUE(stage.find("stopPanel")->visible);
  EXPECT_DOUBLE_EQ(stage.find("optionsPanel")->y, 350);
  stage.advance(5000);
  EXPECT_EQ(shell->timeCount(2), 3);
  tap("optionsPanel.closeOp");
  EXPECT_FALSE(stage.find("stopPanel")->visible);
  // The count goes on from where it stopped: 3 + 2 = 5, with none of the 5 seconds under the panel
  // added. The same wait lets the panel slide back out to y -350.
  stage.advance(2000);
  EXPECT_EQ(shell->timeCount(2), 5);
  EXPECT_DOUBLE_EQ(stage.find("optionsPanel")->y, -350);
}

TEST_F(Options, ASecondStartOfARunningCounterLeavesOneInterval) {
  playLevel(2);
  // Taken while the room's counter is already running, so an equal number after two more starts
  // means that no interval was added.
  const size_t pending = stage.clock().pendingCount();
  shell->startCounter(2);
  shell->startCounter(2);
  EXPECT_EQ(stage.clock().pendingCount(), pending);
  // Three intervals side by side would count 12 here instead of 4.
  stage.advance(4000);
  EXPECT_EQ(shell->timeCount(2), 4);
  // Scoring also stops the counter, so the next 3 seconds add nothing. The score is 5000000 / 4 =
  // 1250000.
  shell->scoreFunc(2);
  stage.advance(3000);
  EXPECT_EQ(shell->timeCount(2), 4);
  EXPECT_EQ(shell->gameScore(2), 1250000);
  EXPECT_FALSE(device->store->get("gameScore2"));  // levels 1 to 8: the room calls incFunc
}

// The shell's own pending work (a level's counter, a room start) belongs to it: a shell taken
// off the stage and freed leaves nothing behind that would reach it.
TEST_F(Options, AShellFreedWithItsCounterRunningLeavesNoWorkThatReachesIt) {
  playLevel(2);
  shell->startCounter(3);
  shell->levelSelected("levl2");  // a room start 10 ms away
  // A weak pointer does not keep the shell alive, so it can tell whether the last owner has let
  // go.
  std::weak_ptr<stage::DisplayObject> alive = shell;
  stage.setRoot(nullptr);
  shell.reset();
  rooms.clear();
  ASSERT_TRUE(alive.expired());
  // Long enough to pass the 10 ms room start and several counter ticks, so anything left on the
  // clock would come due here.
  stage.advance(3000);
  EXPECT_EQ(stage.clock().pendingCount(), 0u);
}

TEST_F(Options, MenuAndLevelSelectLeaveTheCounterStopped) {
  playLevel(2);
  // The panel opens before the first tick at 1110 ms, so the count is still 0 and must stay 0
  // after leaving.
  openPanel();
  tap("optionsPanel.menuBtn");
  EXPECT_EQ(page(), "playPage");
  EXPECT_EQ(counter("music.playing"), "1");  // stopped by menu, started by the title page
  stage.advance(3000);
  EXPECT_EQ(shell->timeCount(2), 0);

  shell->gotoPage("levelpage");
  shell->levelSelected("levl2");
  stage.advance(120);
  openPanel();
  tap("optionsPanel.levelSelectBtn");
  EXPECT_EQ(page(), "levelpage");
  EXPECT_FALSE(stage.find("stopPanel")->visible);
  stage.advance(3000);
  EXPECT_EQ(shell->timeCount(2), 0);
}

TEST_F(Options, FirstOpeningAsksForAnInterstitialALaterOneShowsIt) {
  playLevel(2);
  openPanel();
  EXPECT_EQ(counter("ads.interstitial.requested"), "1");
  EXPECT_EQ(counter("ads.interstitial.shown"), "0");
  tap("optionsPanel.closeOp");
  stage.advance(1000);
  // A plain tap, because openPanel would also close the ad this line is meant to bring up.
  tap("options");
  EXPECT_EQ(counter("ads.interstitial.shown"), "1");
}

TEST_F(Options, WalkthroughOpensTheLinkOfTheLevelBeingPlayed) {
  playLevel(7);
  openPanel();
  tap("optionsPanel.walk_mc");
  EXPECT_EQ(counter("links.last"), shell->settings().walkthroughLinks[7]);
}

// Tile 12 has no level: its panel shows that no walkthrough is there, and a tap opens nothing.
TEST_F(Options, TheWalkthroughButtonShowsWhetherTheLevelHasAVideo) {
  struct Case {
    int level;
    int frame;
    const char* caption;
  };
  for (const Case& c : {Case{7, 1, "walkthrough"}, Case{12, 2, "no walkthrough"}}) {
    SCOPED_TRACE(c.level);
    // A new game for each case, so that no page, panel or ad state carries over. Only level 7 gets
    // a room.
    ShellGame game;
    FakeRoom::registerAs(game.stage, 7);
    game.startAtTitle();
    game.shell->levelSelected("levl" + std::to_string(c.level));
    game.stage.advance(120);
    game.tap("options");
    game.stage.advance(600);
    auto* walk = dynamic_cast<stage::Clip*>(game.stage.find("optionsPanel.walk_mc"));
    EXPECT_EQ(walk->currentFrame(), c.frame);
    EXPECT_EQ(walk->currentArt().caption, c.caption);
    EXPECT_EQ(walk->handCursor, c.frame == 1);
  }
  ShellGame none;
  none.startAtTitle();
  none.shell->levelSelected("levl12");
  none.stage.advance(20);
  none.tap("options");
  none.stage.advance(600);
  // Compared with the count just before the tap, so links opened earlier would not matter.
  const std::string opened = none.counter("links.opened");
  none.tap("optionsPanel.walk_mc");
  EXPECT_EQ(none.counter("links.opened"), opened);
}

TEST_F(Options, MuteInThePanelCarriesToTheTitleToggle) {
  playLevel(2);
  openPanel();
  EXPECT_EQ(frameOf("optionsPanel.sound"), 1);
  tap("optionsPanel.sound");
  EXPECT_EQ(frameOf("optionsPanel.sound"), 2);
  EXPECT_EQ(counter("music.playing"), "0");
  // The title page normally starts the music; here it has to respect the mute made in the panel.
  tap("optionsPanel.menuBtn");
  EXPECT_EQ(frameOf("sound1"), 2);
  EXPECT_EQ(counter("music.playing"), "0");
  // This counter adds up all starts, so exactly one more shows that unmuting started a single
  // copy.
  const std::string starts = counter("music.starts");
  tap("sound1");
  EXPECT_EQ(frameOf("sound1"), 1);
  EXPECT_EQ(counter("music.playing"), "1");
  EXPECT_EQ(std::stoi(counter("music.starts")), std::stoi(starts) + 1);
  tap("sound1");
  EXPECT_EQ(field("pauseSoundVar"), "true");
  EXPECT_EQ(field("soundVar"), "true");
}

TEST_F(Options, LeavingTheAppStopsTheMusicUntilTheFinalPage) {
  startAtTitle();
  stage.deactivate();
  EXPECT_EQ(counter("music.playing"), "0");
  stage.activate();
  EXPECT_EQ(counter("music.playing"), "1");
  tap("sound1");  // muted: coming back starts nothing
  stage.deactivate();
  stage.activate();
  EXPECT_EQ(counter("music.playing"), "0");
  // Unmuted again so that music is playing on the final page; the last check needs something that
  // could have been stopped.
  tap("sound1");

  shell->gotoPage("scorepage");
  stage.deactivate();
  EXPECT_EQ(counter("music.playing"), "1");
}

TEST_F(Options, TheTitlePageNeverStartsASecondCopy) {
  startAtTitle();
  shell->gotoPage("levelpage");
  shell->gotoPage("playPage");  // music still playing (as after level 1's home dialog)
  EXPECT_EQ(counter("music.starts"), "1");
}

// The question holds the page: a tap beside it reaches nothing behind, until it is answered.
TEST_F(Options, BackKeyDialogTakesThePagesTapsUntilAnswered) {
  startAtTitle();
  tap("play_btn");
  stage::DisplayObject* earlier = stage.find("nextlevel");
  ASSERT_NE(earlier, nullptr);
  // The arrow's centre is taken before the dialog opens, and the same point is tested with the
  // dialog up and after it has gone.
  const stage::Point p = earlier->stageBounds().centre();
  stage.keyDown(stage::Key::Back);
  stage.keyUp(stage::Key::Back);
  stage::DisplayObject* hit = stage.hitTarget(p);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(stage.find("gamesClose_mc")->contains(hit)) << hit->path();
  tap("gamesClose_mc.no_btn");
  stage.advance(1000);
  hit = stage.hitTarget(p);
  EXPECT_TRUE(hit && earlier->contains(hit)) << (hit ? hit->path() : "nothing");
}

TEST_F(Options, BackKeyDialogNoFadesItAndAKeyDuringTheFadeKeepsItShown) {
  startAtTitle();
  tap("play_btn");
  auto* dialog = stage.find("gamesClose_mc");
  EXPECT_FALSE(dialog->visible);
  stage.keyDown(stage::Key::Back);
  EXPECT_TRUE(dialog->visible);
  EXPECT_DOUBLE_EQ(dialog->y, 317.95);
  EXPECT_EQ(page(), "levelpage");
  tap("gamesClose_mc.no_btn");
  // Part of the way through the fade: still visible, but no longer opaque.
  stage.advance(400);
  EXPECT_TRUE(dialog->visible);
  EXPECT_LT(dialog->alpha, 1);
  stage.keyDown(stage::Key::Back);  // during the fade
  // Runs past the point where the interrupted fade would have ended, so a leftover hide step would
  // show up as an invisible or moved dialog.
  stage.advance(1000);
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->alpha, 1);
  EXPECT_DOUBLE_EQ(dialog->y, 317.95);

  tap("gamesClose_mc.no_btn");
  // With no key pressed this time the fade completes, and the dialog is hidden and parked at y
  // 1500.
  stage.advance(750);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(dialog->y, 1500);
  stage.keyDown(stage::Key::Left);  // any other key: nothing
  EXPECT_FALSE(dialog->visible);

  stage.keyDown(stage::Key::Back);
  tap("gamesClose_mc.yes_btn");
  EXPECT_EQ(counter("app.quit"), "1");
  EXPECT_EQ(counter("music.playing"), "0");
}

}  // namespace
}  // namespace shell::testing

#include <gtest/gtest.h>

#include "shell/MoreGamesPanel.h"
#include "shell/ShellFixture.h"

namespace shell::testing {
namespace {

struct MoreGames : ShellFixture {
  MoreGamesPanel* panel = nullptr;
  void SetUp() override {
    startAtTitle();
    panel = dynamic_cast<MoreGamesPanel*>(stage.find("gamesPanel_mc"));
    ASSERT_NE(panel, nullptr);
  }
  double listY() { return stage.find("gamesPanel_mc.clip_mc")->y; }
  bool shown(const std::string& path) { return stage.find(path)->visible; }
};

TEST_F(MoreGames, OnlyUpShowsAtFirstAndSevenUpsReachTheLastRow) {
  EXPECT_TRUE(shown("gamesPanel_mc.up_mc"));
  EXPECT_FALSE(shown("gamesPanel_mc.down_mc"));
  EXPECT_TRUE(shown("gamesPanel_mc.clip_mc.link1"));
  EXPECT_FALSE(shown("gamesPanel_mc.clip_mc.link5"));  // below the window
  for (int press = 1; press <= 7; ++press) {
    tap("gamesPanel_mc.up_mc");
    EXPECT_TRUE(shown("gamesPanel_mc.down_mc")) << press;
    stage.advance(600);
  }
  EXPECT_EQ(listY(), -1134);
  EXPECT_FALSE(shown("gamesPanel_mc.up_mc"));  // the seventh started from -972
  EXPECT_TRUE(shown("gamesPanel_mc.clip_mc.link17"));
  EXPECT_FALSE(shown("gamesPanel_mc.clip_mc.link1"));
  tap("gamesPanel_mc.down_mc");
  stage.advance(600);
  EXPECT_EQ(listY(), -972);
  EXPECT_TRUE(shown("gamesPanel_mc.up_mc"));
}

TEST_F(MoreGames, TwoQuickPressesMoveOneStep) {
  tap("gamesPanel_mc.up_mc");
  stage.advance(100);
  panel->upFun();
  stage.advance(600);
  EXPECT_EQ(listY(), -162);
  EXPECT_EQ(panel->movePanVar, false);
}

TEST_F(MoreGames, LinksOpenTheirEntryAndCloseSlidesThePanelAway) {
  tap("gamesPanel_mc.clip_mc.link2");
  EXPECT_EQ(counter("links.last"), shell->settings().otherGames[2]);
  panel->linkAddFun("link10");
  EXPECT_EQ(counter("links.last"), shell->settings().otherGames[10]);
  EXPECT_EQ(MoreGamesPanel::entryOf("link7"), 7);
  EXPECT_EQ(MoreGamesPanel::entryOf("link17"), 17);
  const double x = panel->x;
  tap("gamesPanel_mc.close_mc");
  stage.advance(800);
  EXPECT_EQ(panel->y, 1500);
  EXPECT_EQ(panel->x, x);
}

// Leaving the title mid-slide discards the panel; the slide's end must not reach it afterwards
// (AddressSanitizer sees it if it does), and nothing keeps it alive once the slide is over: not
// even its arrows' endless pulse, which would keep the stage busy on every page after.
TEST_F(MoreGames, LeavingTheTitleDuringASlideFreesThePanelSafely) {
  std::weak_ptr<stage::DisplayObject> alive = panel->weak_from_this();
  std::weak_ptr<stage::DisplayObject> arrow = stage.find("gamesPanel_mc.up_mc")->weak_from_this();
  tap("gamesPanel_mc.up_mc");
  tap("play_btn");
  ASSERT_EQ(page(), "levelpage");
  EXPECT_EQ(stage.find("gamesPanel_mc"), nullptr);
  stage.advance(600);
  EXPECT_TRUE(alive.expired());
  EXPECT_TRUE(arrow.expired());
}

}  // namespace
}  // namespace shell::testing

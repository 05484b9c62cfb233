// A level's counter runs exactly while that level's room is shown on the playing page, before
// its escape, with the options panel closed; each case reaches a moment of play and tells
// whether the counter of the level counts on from there.
#include <gtest/gtest.h>

#include <functional>

#include "shell/FakeRoom.h"
#include "shell/ShellFixture.h"

namespace shell::testing {
namespace {

// Stands in for the download of levels 10 and 11: nothing arrives until the test says so.
struct HeldDownloads : RemoteLevels {
  void start(int) override {}
  void abandon() override {}
};

struct Game : ShellGame {
  void begin() {
    for (int level : {1, 2, 3}) FakeRoom::registerAs(stage, level);
    start();
    shell->setRemoteLevels(std::make_unique<HeldDownloads>());
    stage.advance(3000);
  }
  void choose(int level) {
    shell->gotoPage("levelpage");
    shell->levelSelected("levl" + std::to_string(level));
  }
  void play(int level) {
    choose(level);
    stage.advance(120);  // the room starts its counter 100 ms after it is built
  }
  void openOptions() {
    tap("options");
    stage.advance(600);
  }
  void closeOptions() {
    tap("optionsPanel.closeOp");
    stage.advance(600);
  }
};

struct Case {
  const char* moment;
  int level;  // the counter looked at
  std::function<void(Game&)> reach;
  bool counts;
};

TEST(CounterRule, RunsExactlyWhileTheRoomIsInPlay) {
  const Case cases[] = {
      {"a room in play", 2, [](Game& f) { f.play(2); }, true},
      {"options open", 2, [](Game& f) { f.play(2); f.openOptions(); }, false},
      {"options closed again", 2, [](Game& f) { f.play(2); f.openOptions(); f.closeOptions(); }, true},
      {"the title page after a room's own way home", 1,
       [](Game& f) { f.play(1); f.shell->gotoPage("playPage"); }, false},
      {"another level after a room's own way home", 1,
       [](Game& f) { f.play(1); f.shell->gotoPage("playPage"); f.play(3); }, false},
      {"options closed after the escape scored", 2,
       [](Game& f) { f.play(2); f.openOptions(); f.shell->scoreFunc(2); f.closeOptions(); }, false},
      {"the level-complete page", 2,
       [](Game& f) { f.play(2); f.shell->scoreFunc(2); f.shell->gotoPage("escapepage"); }, false},
      {"options closed on a coming-soon level", 4,
       [](Game& f) { f.play(4); f.openOptions(); f.closeOptions(); }, false},
      {"options closed while a download is under way", 10,
       [](Game& f) { f.play(10); f.openOptions(); f.closeOptions(); }, false},
      {"a downloaded room shown", 10, [](Game& f) { f.play(10); f.shell->downloadedRoomShown(10); }, true},
      {"a downloaded room shown under open options", 10,
       [](Game& f) { f.play(10); f.openOptions(); f.shell->downloadedRoomShown(10); }, false},
      {"options closed over a downloaded room that came meanwhile", 10,
       [](Game& f) {
         f.play(10);
         f.openOptions();
         f.shell->downloadedRoomShown(10);
         f.closeOptions();
       },
       true},
      {"options opened before the room started", 2,
       [](Game& f) {
         f.choose(2);
         f.stage.advance(5);
         f.tap("options");
         f.stage.advance(600);
       },
       false},
      {"options closed after a room that started under them", 2,
       [](Game& f) {
         f.choose(2);
         f.stage.advance(5);
         f.tap("options");
         f.stage.advance(600);
         f.closeOptions();
       },
       true},
  };
  for (const Case& c : cases) {
    Game f;
    f.begin();
    c.reach(f);
    const int before = f.shell->timeCount(c.level);
    f.stage.advance(3000);
    EXPECT_EQ(f.shell->timeCount(c.level), before + (c.counts ? 3 : 0)) << c.moment;
    EXPECT_EQ(f.field("counterRunning" + std::to_string(c.level)), c.counts ? "true" : "false") << c.moment;
  }
}

// The room's start comes after options were opened over it: the panel keeps its blocker.
TEST(CounterRule, ARoomStartingUnderTheOpenPanelLeavesItsBlocker) {
  Game f;
  f.begin();
  f.choose(2);
  f.stage.advance(5);
  f.tap("options");
  f.stage.advance(600);
  EXPECT_TRUE(f.stage.find("stopPanel")->visible);
  f.closeOptions();
  EXPECT_FALSE(f.stage.find("stopPanel")->visible);
}

}  // namespace
}  // namespace shell::testing

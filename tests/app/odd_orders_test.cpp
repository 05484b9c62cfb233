// Rooms played in orders their walkthroughs do not take, through the driver as a player would.

#include <gtest/gtest.h>

#include "app/PlayedGame.h"

namespace {

using apptest::PlayedGame;

// An exit run that shows the options button while it plays: the player opens options during it.
struct ExitRun {
  const char* script;
  const char* lastTap;  // the tap that starts the run
  const char* page;     // what the exit leads to
  const char* leave;    // the page's button that leads on
  const char* after;    // where that leads
};

const ExitRun kExitRuns[] = {
    {"level1", "tap bgClip.screwHit4", "escapepage", "nextbtnn", "levelpage"},
    {"level6", "tap bgClip.door.hitstobj6", "escapepage", "nextbtnn", "levelpage"},
    {"level7", "tap bgClip.door.hitstobj3", "escapepage", "nextbtnn", "levelpage"},
    {"level9", "tap bgClip.baseImage.hitobj8", "scorepage", "Again_btn", "playPage"},
};

void PrintTo(const ExitRun& r, std::ostream* out) { *out << r.script; }

class OptionsDuringTheExit : public ::testing::TestWithParam<ExitRun> {};

// The page comes up over nothing: the panel's blocker went with the playing page.
TEST_P(OptionsDuringTheExit, ThePageAfterTheExitTakesTaps) {
  const ExitRun& r = GetParam();
  PlayedGame game;
  ASSERT_EQ(game.playUpTo(r.script, r.lastTap), "");
  ASSERT_EQ(game.run("wait 100\ntap options\nwait 4000\n"), "");
  EXPECT_EQ(game.ask("page"), r.page);
  EXPECT_EQ(game.ask("get stopPanel.visible"), "false");
  ASSERT_EQ(game.run(std::string("tap ") + r.leave + "\n"), "");
  EXPECT_EQ(game.ask("page"), r.after);
}

INSTANTIATE_TEST_SUITE_P(Rooms, OptionsDuringTheExit, ::testing::ValuesIn(kExitRuns),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace

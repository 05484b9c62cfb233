// Every built-in room's walkthroughs played in the room alone (the shell's pages left out): each
// reaches the escape page with one score and one level-up, the level's counter started once.

#include <gtest/gtest.h>

#include "engine/ScriptPlayer.h"
#include "levels/BuiltInLevels.h"

namespace {

struct Walkthrough {
  const char* room;    // the room's class
  const char* script;  // under tests/walkthroughs/, without ".script"
};

const Walkthrough kWalkthroughs[] = {
    {"level1", "level1"}, {"level2", "level2"}, {"level2", "level2_orders"}, {"level3", "level3"},
    {"level3", "level3_alt"}, {"level4", "level4"}, {"level4", "level4_orders"}, {"level5", "level5"},
    {"level5", "level5_orders"}, {"level6", "level6"}, {"level6", "level6_orders"}, {"level7", "level7"},
    {"level7", "level7_orders"}, {"level8", "level8"}, {"level8", "level8_seed7"},
};

std::shared_ptr<const engine::RoomDef> roomCalled(const std::string& className) {
  for (const auto& def : levels::builtInRooms())
    if (def->className == className) return def;
  return nullptr;
}

void PrintTo(const Walkthrough& c, std::ostream* out) { *out << c.script; }

class RoomWalkthrough : public ::testing::TestWithParam<Walkthrough> {};

TEST_P(RoomWalkthrough, PlaysToTheEscape) {
  const Walkthrough& w = GetParam();
  auto def = roomCalled(w.room);
  ASSERT_TRUE(def) << w.room;
  enginetest::RoomFixture f(def);
  EXPECT_EQ(enginetest::playScript(f, std::string(ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/") + w.script + ".script"),
            "");
  EXPECT_EQ(f.shell->pages, std::vector<std::string>{"escapepage"});
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_EQ(f.shell->incCalls, 1);
  EXPECT_EQ(f.shell->counterStarts, 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RoomWalkthrough, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace

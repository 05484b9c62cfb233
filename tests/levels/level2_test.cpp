#include <gtest/gtest.h>

#include "engine/ScriptPlayer.h"
#include "engine/Validate.h"
#include "levels/level2/Level2.h"

namespace {

using enginetest::RoomFixture;

TEST(Level2, TablesAreSound) {
  auto faults = engine::validate(*levels::level2::roomDef(), &puzzles::standardPuzzles());
  std::string all;
  for (auto& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST(Level2, WalkthroughPlaysToTheEscape) {
  RoomFixture f(levels::level2::roomDef());
  EXPECT_EQ(enginetest::playScript(f, ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/level2.script"), "");
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_EQ(f.shell->incCalls, 1);
}

}  // namespace

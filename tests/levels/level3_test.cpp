#include <gtest/gtest.h>

#include "engine/ScriptPlayer.h"
#include "engine/Validate.h"
#include "levels/level3/Level3.h"

namespace {

using enginetest::RoomFixture;

TEST(Level3, TablesAreSound) {
  auto faults = engine::validate(*levels::level3::roomDef(), &puzzles::standardPuzzles());
  std::string all;
  for (auto& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST(Level3, WalkthroughPlaysToTheEscape) {
  RoomFixture f(levels::level3::roomDef());
  EXPECT_EQ(enginetest::playScript(f, ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/level3.script"), "");
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_EQ(f.shell->incCalls, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/ScriptPlayer.h"
#include "engine/Validate.h"
#include "levels/BuiltInLevels.h"
#include "levels/level5/Level5.h"
#include "shell/ShellFixture.h"

namespace {

using enginetest::RoomFixture;

TEST(Level5, TablesAreSound) {
  auto faults = engine::validate(*levels::level5::roomDef(), &puzzles::standardPuzzles());
  std::string all;
  for (auto& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST(Level5, WalkthroughPlaysToTheEscape) {
  RoomFixture f(levels::level5::roomDef());
  EXPECT_EQ(enginetest::playScript(f, ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/level5.script"), "");
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_EQ(f.shell->incCalls, 1);
}

}  // namespace

// Every built-in room's tables name only what the room has, as the engine's checks see them.

#include <gtest/gtest.h>

#include "engine/Validate.h"
#include "levels/BuiltInLevels.h"
#include "puzzles/StandardPuzzles.h"

namespace engine {
// Found by argument lookup for the test's parameter: a room lists by its class, not as bytes.
void PrintTo(const std::shared_ptr<const RoomDef>& room, std::ostream* out) { *out << room->className; }
}  // namespace engine

namespace {

class BuiltInTables : public ::testing::TestWithParam<std::shared_ptr<const engine::RoomDef>> {};

TEST_P(BuiltInTables, AreSound) {
  for (const auto& fault : engine::validate(*GetParam(), &puzzles::standardPuzzles())) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Rooms, BuiltInTables, ::testing::ValuesIn(levels::builtInRooms()),
                         [](const auto& info) { return info.param->className; });

}  // namespace

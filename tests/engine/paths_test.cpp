/*
 * Checks the path syntax by itself, then the same syntax as a room resolves it against its display
 * tree. A dot separates segments, and two dots where a segment begins stand for the parent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"

namespace {

using Segments = std::optional<std::vector<std::string>>;

// "...cup" reads as "..", a separating dot and "cup". "..." ends after the separator with no
// segment behind it, so the whole path is refused; the empty path is valid and has no segments.
TEST(PathSegments, SplitAtDotsWithTheParentReadWhole) {
  const struct {
    const char* path;
    Segments segments;
  } cases[] = {
      {"", std::vector<std::string>{}},
      {"cup", std::vector<std::string>{"cup"}},
      {"cloth.cup", std::vector<std::string>{"cloth", "cup"}},
      {"..", std::vector<std::string>{".."}},
      {"...cup", std::vector<std::string>{"..", "cup"}},
      {".....", std::vector<std::string>{"..", ".."}},
      {"cloth...", std::vector<std::string>{"cloth", ".."}},
      {"cup.", std::nullopt},
      {".cup", std::nullopt},
      {"a..b", std::nullopt},
      {"...", std::nullopt},
      {"....", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::pathSegments(c.path), c.segments) << '"' << c.path << '"';
}

TEST(PathSegments, AnActionsPathClimbsToTheParent) {
  enginetest::RoomFixture f(enginetest::tinyRoom());
  f.wait(200);
  auto& room = *f.room;
  stage::DisplayObject* bar = room.resolve("@inventory", room);
  ASSERT_NE(bar, nullptr);
  stage::DisplayObject* slot = room.resolve("obj1", *bar);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(room.resolve("..", *slot), bar);
  // Climbs from the icon to the bar and comes down again to the same icon.
  EXPECT_EQ(room.resolve("...obj1", *slot), slot);
  EXPECT_EQ(room.resolve("a..b", *slot), nullptr);
}

}  // namespace

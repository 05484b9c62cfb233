#include <gtest/gtest.h>

#include "shell/Scores.h"

namespace shell {
namespace {

TEST(Scores, FiftyThousandOverSecondsTimesHundredCutTowardZero) {
  const struct { int seconds; int score; } cases[] = {
      {1, 5000000}, {3, 1666666}, {7, 714285}, {600, 8333}, {100000000, 0},
      {0, 0},   // no seconds: 0, with no float-to-int conversion of infinity
      {-4, 0},  // a count can never be negative; nothing nonsensical comes out
  };
  for (const auto& c : cases) EXPECT_EQ(scoreForSeconds(c.seconds), c.score) << c.seconds;
}

TEST(Scores, TotalTimeIsMinutesColonSecondsEachTwoDigitsAtLeast) {
  const struct { long long seconds; const char* shown; } cases[] = {
      {0, "00:00"}, {5, "00:05"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"},
      {3600, "60:00"}, {6125, "102:05"}, {600000, "10000:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(minutesSeconds(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace shell

#include <gtest/gtest.h>

#include "device/KeyValueStore.h"
#include "shell/Progress.h"
#include "shell/Scores.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

using device::StoreValue;

struct ProgressTest : ::testing::Test {
  std::unique_ptr<device::KeyValueStore> store = device::makeMemoryStore();
  Progress progress;

  void put(const std::string& key, StoreValue v) { store->set(key, v); }
  std::optional<double> stored(const std::string& key) const {
    auto v = store->get(key);
    return v ? v->number() : std::nullopt;
  }
};

TEST_F(ProgressTest, FirstScoreAndTimeStayForGood) {
  progress.gameScore[3] = 1666666;
  progress.timeCount[3] = 3;
  progress.record(*store, 3);
  EXPECT_EQ(stored("gameScore3"), 1666666);
  EXPECT_EQ(stored("timeCount3"), 3);

  // Escaped again later: the count went on and the new score is lower; the first ones come back.
  progress.timeCount[3] = 10;
  progress.gameScore[3] = 500000;
  progress.record(*store, 3);
  EXPECT_EQ(progress.gameScore[3], 1666666);
  EXPECT_EQ(progress.timeCount[3], 3);
  EXPECT_EQ(stored("gameScore3"), 1666666);
  EXPECT_EQ(stored("timeCount3"), 3);
}

TEST_F(ProgressTest, EveryLevelsPartialCountIsStoredButNoZero) {
  progress.timeCount[5] = 40;  // level 5 begun and left
  progress.gameScore[3] = 8333;
  progress.timeCount[3] = 600;
  progress.record(*store, 3);
  EXPECT_EQ(stored("timeCount5"), 40);
  EXPECT_FALSE(store->get("gameScore5"));  // a score of 0 is never stored
  EXPECT_FALSE(store->get("timeCount1"));

  // Level 5 escaped later: its score comes from the full count, then 40 goes back in.
  progress.timeCount[5] = 100;
  progress.gameScore[5] = 50000;
  progress.record(*store, 5);
  EXPECT_EQ(progress.timeCount[5], 40);
  EXPECT_EQ(progress.gameScore[5], 50000);
}

TEST_F(ProgressTest, SelectCntRules) {
  // Nothing stored: 11 stays 11 through levels 1 to 9 and is written.
  for (int lev = 1; lev <= 9; ++lev) progress.record(*store, lev);
  EXPECT_EQ(progress.selectCnt, 11);
  EXPECT_EQ(stored("selectCnt"), 11);
  // Level 11 opens tile 12; from then on selectCnt is no longer written.
  progress.record(*store, 11);
  EXPECT_EQ(stored("selectCnt"), 12);
  put("selectCnt", StoreValue::ofInteger(5));
  progress.record(*store, 2);
  EXPECT_EQ(progress.selectCnt, 12);
  EXPECT_EQ(stored("selectCnt"), 5);

  // A stored 3 opens tiles 1 to 3; escaping level 3 raises it to 4.
  Progress fresh;
  put("selectCnt", StoreValue::ofInteger(3));
  fresh.readAll(*store);
  EXPECT_EQ(fresh.selectCnt, 3);
  fresh.record(*store, 3);
  EXPECT_EQ(fresh.selectCnt, 4);
  EXPECT_EQ(stored("selectCnt"), 4);
}

TEST_F(ProgressTest, ReadAtStartTakesWhatIsStoredAndRefreshLeavesSelectCnt) {
  put("selectCnt", StoreValue::ofInteger(6));
  put("gameScore2", StoreValue::ofInteger(8333));
  put("timeCount2", StoreValue::ofReal(600));  // a whole number stored as a real is fine
  progress.readAll(*store);
  EXPECT_EQ(progress.selectCnt, 6);
  EXPECT_EQ(progress.gameScore[2], 8333);
  EXPECT_EQ(progress.timeCount[2], 600);
  EXPECT_EQ(progress.timeCount[3], 0);

  put("selectCnt", StoreValue::ofInteger(9));
  put("gameScore2", StoreValue::ofInteger(100));
  progress.gameScore[4] = 77;  // not stored: stays as it is in memory
  progress.refreshScoresAndTimes(*store);
  EXPECT_EQ(progress.selectCnt, 6);
  EXPECT_EQ(progress.gameScore[2], 100);
  EXPECT_EQ(progress.gameScore[4], 77);
}

// Values the game never writes count as absent: the member keeps its value, and incFunc writes
// a sound value over them.
TEST_F(ProgressTest, WrongTypesAndOutOfRangeValuesCountAsAbsent) {
  const struct { const char* key; StoreValue value; } bad[] = {
      {"selectCnt", StoreValue::ofText("12")},   {"selectCnt", StoreValue::ofInteger(13)},
      {"selectCnt", StoreValue::ofInteger(0)},   {"selectCnt", StoreValue::ofInteger(-2)},
      {"selectCnt", StoreValue::ofReal(3.5)},    {"selectCnt", StoreValue::ofReal(1e300)},
      {"gameScore4", StoreValue::ofInteger(-5)}, {"gameScore4", StoreValue::ofText("lots")},
      {"gameScore4", StoreValue::ofInteger(0)},  {"gameScore4", StoreValue::ofInteger(int64_t(1) << 40)},
      {"timeCount4", StoreValue::ofInteger(-1)}, {"timeCount4", StoreValue::ofReal(2.25)},
      {"timeCount4", StoreValue::ofReal(std::numeric_limits<double>::quiet_NaN())},
      {"gameScore4", StoreValue::ofInteger(kBestScore + 1)},  {"timeCount4", StoreValue::ofInteger(kMostSeconds + 1)},
      {"timeCount4", StoreValue::ofInteger(2147483647)},
  };
  for (const auto& c : bad) {
    auto s = device::makeMemoryStore();
    s->set(c.key, c.value);
    Progress p;
    p.readAll(*s);
    EXPECT_EQ(p.selectCnt, 11) << c.key;
    EXPECT_EQ(p.gameScore[4], 0) << c.key;
    EXPECT_EQ(p.timeCount[4], 0) << c.key;

    p.gameScore[4] = 900;
    p.timeCount[4] = 55;
    p.record(*s, 4);
    EXPECT_EQ(p.selectCnt, 11) << c.key;
    EXPECT_EQ(p.gameScore[4], 900) << c.key;
    EXPECT_EQ(p.timeCount[4], 55) << c.key;
    EXPECT_EQ(s->get(c.key)->kind, StoreValue::Kind::Integer) << c.key;
  }
}

// The best score the formula gives and the longest time a counter reaches are taken back.
TEST_F(ProgressTest, StoredValuesAtTheGamesLimitsAreTaken) {
  put("gameScore4", StoreValue::ofInteger(kBestScore));
  put("timeCount4", StoreValue::ofInteger(kMostSeconds));
  progress.readAll(*store);
  EXPECT_EQ(progress.gameScore[4], kBestScore);
  EXPECT_EQ(progress.timeCount[4], kMostSeconds);
  EXPECT_EQ(scoreForSeconds(1), kBestScore);
}

TEST_F(ProgressTest, TotalsAddEveryLevelAsItStandsInMemory) {
  progress.gameScore = {0, 5000000, 1666666, 0, 0, 0, 0, 0, 0, 8333, 0, 1};
  progress.timeCount = {0, 1, 3, 40, 0, 0, 0, 0, 0, 600, 0, 2147483647};
  EXPECT_EQ(progress.totalScore(), 6675000);
  EXPECT_EQ(progress.totalTime(), 644LL + 2147483647LL);
}

// A counter read back at the longest time stops there: the next tick neither overflows nor
// loses the score.
struct CounterLimit : testing::ShellFixture {};

TEST_F(CounterLimit, ACounterAtTheLimitStaysThereAndStillScores) {
  auto seeded = device::makeMemoryStore();
  seeded->set("timeCount3", StoreValue::ofInteger(kMostSeconds));
  start(std::move(seeded));
  for (int s = 0; s < 3; ++s) shell->timerFunc(3);
  EXPECT_EQ(shell->timeCount(3), kMostSeconds);
  shell->scoreFunc(3);
  EXPECT_EQ(shell->gameScore(3), scoreForSeconds(kMostSeconds));
  EXPECT_GT(shell->gameScore(3), 0);
}

}  // namespace
}  // namespace shell

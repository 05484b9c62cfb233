#pragma once

#include <array>
#include <optional>
#include <string>

#include "device/KeyValueStore.h"

namespace shell {

// The levels that have a tile, a counter and a score: 1 to 11 (tile 12 has no level).
constexpr int kLevels = 11;
constexpr int kTiles = 12;
constexpr int kDefaultSelectCnt = 11;

// Progress in memory and its exchange with the store "Veskar": the number of open tiles and, per
// level, the seconds counted and the score. Arrays are indexed by level number (index 0 unused).
//
// A stored value is taken only when it is one the game can have written: a whole number, and
// for selectCnt one from 1 to 12, for a score or a time one above 0 and within the game's limits
// (kBestScore, kMostSeconds). Anything else (a text, a
// fraction, an out-of-range number) counts as absent, so a damaged store can neither crash the
// game nor open tiles that do not exist.
struct Progress {
  int selectCnt = kDefaultSelectCnt;
  std::array<int, kLevels + 1> gameScore{};
  std::array<int, kLevels + 1> timeCount{};

  static std::string scoreKey(int level) { return "gameScore" + std::to_string(level); }
  static std::string timeKey(int level) { return "timeCount" + std::to_string(level); }

  // Start-up: selectCnt, then the scores, then the times, each only if stored.
  void readAll(const device::KeyValueStore& store);
  // Again on the final page: scores and times only.
  void refreshScoresAndTimes(const device::KeyValueStore& store);
  // incFunc: raises and stores selectCnt for level `lev`, keeps the first stored score and time
  // of every level, then flushes; answers the flush's result.
  bool record(device::KeyValueStore& store, int lev);

  long long totalScore() const;
  long long totalTime() const;

  static std::optional<int> storedSelectCnt(const device::KeyValueStore& store);
  static std::optional<int> storedWithin(const device::KeyValueStore& store, const std::string& key, int most);
};

}  // namespace shell

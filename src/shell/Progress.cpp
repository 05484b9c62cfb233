/*
 * Moves level progress between memory and a key-value store, checking each stored value before
 * using it. Loading overwrites memory where a valid value exists and leaves the rest alone.
 * Recording first takes over what is stored, then writes the result back and flushes.
 */
#include "shell/Progress.h"

#include "shell/Scores.h"

#include <cmath>
#include <limits>

namespace shell {

namespace {

// A stored whole number, whichever numeric kind holds it; nothing for a text, a fraction or a
// value beyond int.
std::optional<int> storedWhole(const device::KeyValueStore& store, const std::string& key) {
  const auto value = store.get(key);
  if (!value) return std::nullopt;
  const auto number = value->number();
  if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
  // The range check must precede the cast, as converting a double that int cannot hold is
  // undefined behaviour.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

void put(device::KeyValueStore& store, const std::string& key, int v) {
  store.set(key, device::StoreValue::ofInteger(v));
}

}  // namespace

std::optional<int> Progress::storedSelectCnt(const device::KeyValueStore& store) {
  const auto v = storedWhole(store, "selectCnt");
  if (!v || *v < 1 || *v > kTiles) return std::nullopt;
  return v;
}

std::optional<int> Progress::storedWithin(const device::KeyValueStore& store, const std::string& key, int most) {
  const auto v = storedWhole(store, key);
  if (!v || *v <= 0 || *v > most) return std::nullopt;
  return v;
}

void Progress::readAll(const device::KeyValueStore& store) {
  if (auto v = storedSelectCnt(store)) selectCnt = *v;
  refreshScoresAndTimes(store);
}

void Progress::refreshScoresAndTimes(const device::KeyValueStore& store) {
  for (int n = 1; n <= kLevels; ++n)
    if (auto v = storedWithin(store, scoreKey(n), kBestScore)) gameScore[n] = *v;
  for (int n = 1; n <= kLevels; ++n)
    if (auto v = storedWithin(store, timeKey(n), kMostSeconds)) timeCount[n] = *v;
}

bool Progress::record(device::KeyValueStore& store, int lev) {
  if (selectCnt < kTiles) {
    // The stored count replaces the one in memory before the level raises it. With 11 stored,
    // finishing level 3 leaves 11, and finishing level 11 gives 12.
    if (auto v = storedSelectCnt(store)) selectCnt = *v;
    // lev is 1 to 11 whenever a level ends; the cap keeps a stray call from opening tile 13.
    if (selectCnt < lev + 1) selectCnt = std::min(lev + 1, kTiles);
    put(store, "selectCnt", selectCnt);
  }
  for (int n = 1; n <= kLevels; ++n) {
    if (gameScore[n] <= 0) continue;
    // The stored score wins, in memory too: with 300 stored, a replay that scored 450 goes back to
    // 300. A level whose score in memory is 0 is skipped, so its key is neither read nor written.
    if (auto v = storedWithin(store, scoreKey(n), kBestScore)) gameScore[n] = *v;
    put(store, scoreKey(n), gameScore[n]);
  }
  for (int n = 1; n <= kLevels; ++n) {
    if (timeCount[n] <= 0) continue;
    // Times follow the same rule, so a faster replay does not replace the stored time.
    if (auto v = storedWithin(store, timeKey(n), kMostSeconds)) timeCount[n] = *v;
    put(store, timeKey(n), timeCount[n]);
  }
  return store.flush();
}

long long Progress::totalScore() const {
  // Summed as long long because eleven int values can exceed the range of int.
  long long sum = 0;
  for (int n = 1; n <= kLevels; ++n) sum += gameScore[n];
  return sum;
}

long long Progress::totalTime() const {
  long long sum = 0;
  for (int n = 1; n <= kLevels; ++n) sum += timeCount[n];
  return sum;
}

}  // namespace shell

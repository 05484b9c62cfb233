// The progress store's costs on the game thread: opening a full store at start-up, and the
// one durable flush at the end of a level (incFunc writes selectCnt and a score and a time).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "device/KeyValueStore.h"

using device::StoreValue;

namespace {

std::string freshFolder() {
  char pattern[] = "/tmp/roomescape-bench-XXXXXX";
  return mkdtemp(pattern);
}

void fill(device::KeyValueStore& store) {
  store.set("selectCnt", StoreValue::ofInteger(12));
  for (int n = 1; n <= 11; ++n) {
    store.set("gameScore" + std::to_string(n), StoreValue::ofInteger(1000 + n));
    store.set("timeCount" + std::to_string(n), StoreValue::ofInteger(60 + n));
  }
  store.flush();
}

void BM_OpenFullStore(benchmark::State& state) {
  const std::string folder = freshFolder();
  fill(*device::openSqliteStore(folder, "Veskar"));
  for (auto _ : state) benchmark::DoNotOptimize(device::openSqliteStore(folder, "Veskar"));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond);

void BM_FlushOneLevel(benchmark::State& state) {
  const std::string folder = freshFolder();
  auto store = device::openSqliteStore(folder, "Veskar");
  fill(*store);
  int64_t i = 0;
  for (auto _ : state) {
    store->set("selectCnt", StoreValue::ofInteger(++i));
    store->set("gameScore4", StoreValue::ofInteger(i));
    store->set("timeCount4", StoreValue::ofInteger(i));
    if (!store->flush()) state.SkipWithError("flush failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushOneLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

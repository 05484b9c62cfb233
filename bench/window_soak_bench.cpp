// The window's resident memory after a soak of every room with random taps, under an Xvfb of
// its own (see WindowSoak.h): after a warm-up round, at the end, and the growth between.
#include <benchmark/benchmark.h>

#include "WindowSoak.h"

namespace {

void BM_WindowResidentMemoryAfterSoak(benchmark::State& state) {
  soak::Figures f;
  for (auto _ : state) f = soak::soakWindow(12, 3, 11);
  if (!f.error.empty()) {
    state.SkipWithError(f.error.c_str());
    return;
  }
  state.SetLabel(f.renderer + " renderer, " + std::to_string(f.taps) + " taps");
  state.counters["warm_rss_MB"] = f.warmKb / 1024.0;
  state.counters["end_rss_MB"] = f.endKb / 1024.0;
  state.counters["peak_rss_MB"] = f.peakKb / 1024.0;
  state.counters["growth_after_warmup_MB"] = (f.peakKb - f.warmKb) / 1024.0;
}
BENCHMARK(BM_WindowResidentMemoryAfterSoak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

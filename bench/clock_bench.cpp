// Ten virtual minutes of a busy scene: 1,000 pending delays and 100 endless tweens.
#include <benchmark/benchmark.h>

#include "stage/Stage.h"

using namespace stage;

static void BM_TenVirtualMinutes(benchmark::State& state) {
  for (auto _ : state) {
    // Building the scene stays off the clock, and a fresh Stage in each iteration starts with no
    // work left over from the last.
    state.PauseTiming();
    Stage stage;
    auto shell = std::make_shared<DisplayObject>("shell");
    stage.setRoot(shell);
    int ran = 0;
    // Due times run from 7 ms to 600 * 999 + 7 = 599,407 ms, inside the 600,000 ms advanced below,
    // so all 1,000 must have run by the check.
    for (int i = 0; i < 1000; ++i) stage.delay(600.0 * i + 7, [&ran] { ++ran; }, shell, IfDetached::Drop);
    for (int i = 0; i < 100; ++i) {
      auto obj = shell->addChild(std::make_shared<DisplayObject>("o" + std::to_string(i)));
      TweenOptions o;
      o.yoyo = true;
      o.repeatPauseMs = 250;
      o.ease = Ease::QuadInOut;
      stage.tween(obj, TweenProp::X, 500, 500 + i * 10, o);
    }
    state.ResumeTiming();
    stage.advance(10 * 60 * 1000);
    benchmark::DoNotOptimize(ran);
    if (ran != 1000) state.SkipWithError("not every delay ran");
  }
}
BENCHMARK(BM_TenVirtualMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();

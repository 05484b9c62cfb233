// Start-up to the title page: the stage, the headless device services on a fresh data folder
// and the shell built, then the preloader's 100 frames and its 1000 ms run on the virtual clock.
// The whole is meant to stay well under 100 ms of wall time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "device/Factories.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

static void BM_StartUpToTitlePage(benchmark::State& state) {
  char pattern[] = "/tmp/roomescape-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.ResumeTiming();

    stage::Stage stage;
    device::DeviceOptions options;
    options.dataFolder = folder;
    auto device = device::makeDevice(stage, options);
    auto shell = shell::makeMainclass(*device);
    stage.setRoot(shell);
    while (shell->currentLabel() != "playPage" && stage.now() < 10000) stage.advance(stage::Stage::kFrameMs);
    if (shell->currentLabel() != "playPage") state.SkipWithError("the title page never came");
    state.counters["virtual_ms"] = stage.now();
    stage.setRoot(nullptr);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToTitlePage)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// CPU time the window loop spends per second of real time with the demo standing still, against
// the same scene animating (a yo-yo tween redrawing every frame). Needs a display: without one
// it starts its own Xvfb when it can, else uses SDL's offscreen driver (which polls, so the
// still figure is then an upper bound).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/DemoScene.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "stage/Stage.h"
#include "support/OwnDisplay.h"

namespace {

constexpr double kSeconds = 3;

// CPU milliseconds per real second of the window loop on the demo.
double loopCost(bool animate, long& frames, std::string& renderer) {
  stage::Stage stage;
  device::Device device;
  device.platform = device::makeDesktopPlatform(device.counters, true);
  stage.setRoot(app::makeDemoScene(device));
  if (animate) {
    stage::TweenOptions o;
    o.yoyo = true;
    stage.tween(stage.find("bgClip.lamp")->self(), stage::TweenProp::Rotation, 180, 1000, o);
  }
  app::WindowRunner window(stage, device);
  std::string why;
  if (!window.open(why)) return -1;
  window.run(0.3);  // settle: first draws, window mapping
  const double before = bench::processCpuMs();
  window.run(kSeconds);
  const double cost = (bench::processCpuMs() - before) / kSeconds;
  frames = window.framesDrawn();
  renderer = window.rendererName();
  stage.setRoot(nullptr);
  return cost;
}

void BM_WindowStillVsAnimating(benchmark::State& state) {
  bench::OwnDisplay display;
  if (!std::getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  double still = 0, moving = 0;
  long stillFrames = 0, movingFrames = 0;
  std::string renderer;
  for (auto _ : state) {
    still = loopCost(false, stillFrames, renderer);
    moving = loopCost(true, movingFrames, renderer);
  }
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
  SDL_Quit();
  if (still < 0 || moving <= 0) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(video + " video, " + renderer + " renderer");
  state.counters["still_cpu_ms_per_s"] = still;
  state.counters["animating_cpu_ms_per_s"] = moving;
  state.counters["still_percent_of_animating"] = 100 * still / moving;
  state.counters["animating_frames_drawn"] = static_cast<double>(movingFrames);
  state.counters["still_frames_drawn"] = static_cast<double>(stillFrames);
}
BENCHMARK(BM_WindowStillVsAnimating)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

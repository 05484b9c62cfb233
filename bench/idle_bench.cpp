// CPU time the window loop spends per second of real time with the demo standing still, against
// the same scene animating (a yo-yo tween redrawing every frame). Needs a display: without one
// it starts its own Xvfb when it can, else uses SDL's offscreen driver (which polls, so the
// still figure is then an upper bound).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/DemoScene.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "stage/Stage.h"

namespace {

constexpr double kSeconds = 3;

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// An X server of our own for the run, when none is given.
class OwnDisplay {
 public:
  OwnDisplay() {
    if (std::getenv("DISPLAY") || access("/usr/bin/Xvfb", X_OK) != 0) return;
    const std::string display = ":" + std::to_string(90 + getpid() % 9);
    pid_ = fork();
    if (pid_ == 0) {
      execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    struct stat st{};
    for (int i = 0; i < 100 && stat(socket.c_str(), &st) != 0; ++i) usleep(20000);
    setenv("DISPLAY", display.c_str(), 1);
  }
  ~OwnDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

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
  const double before = cpuMs();
  window.run(kSeconds);
  const double cost = (cpuMs() - before) / kSeconds;
  frames = window.framesDrawn();
  renderer = window.rendererName();
  stage.setRoot(nullptr);
  return cost;
}

void BM_WindowStillVsAnimating(benchmark::State& state) {
  OwnDisplay display;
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

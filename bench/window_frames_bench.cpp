// The window while it animates (a panel sliding in and out, the Panorama zooming in and out):
// the CPU the game spends per second, against a hand-written SDL_Renderer loop drawing the same
// frames' primitives (the game's own SDL calls, recorded in the same window) at the same frame
// rate, under the same display: an Xvfb of the benchmark's own unless DISPLAY is set. Goal: at
// most 1.2x. Then the same view standing still, where the window should draw no frame at all.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "support/BenchRooms.h"
#include "support/DrawRecorder.h"
#include "support/OwnDisplay.h"

namespace {

constexpr double kSeconds = 2;
constexpr int kRounds = 3;
constexpr double kStillSeconds = 2;
constexpr double kGoal = 1.2;

struct Row {
  std::string what, renderer, problem;
  double gameFps = 0, gameCpu = 0, floorCpu = 0;  // CPU ms per real second, this process
  double gameServer = 0, floorServer = 0;         // and the X server's
  long stillFrames = -1;
  double stillCpu = 0;
  double pairedRatio = 0;  // the median of the rounds' game / floor
  double ratio() const { return pairedRatio; }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double nowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A plain SDL program: draws the frames in turn at `fps`, reads its events, sleeps till the next.
void floorLoop(const std::vector<bench::DrawFrame>& frames, double fps, double seconds) {
  const double start = nowMs(), period = 1000.0 / fps;
  double next = start;
  for (size_t i = 0; nowMs() - start < seconds * 1000; ++i) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    frames[i % frames.size()].replay();
    next += period;
    const double wait = next - nowMs();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
  }
}

Row measure(const bench::RoomSource& source, bench::TapCycle (*cycleOf)(enginetest::RoomFixture&), const std::string& what,
            const bench::OwnDisplay& display) {
  Row row;
  row.what = "room " + std::to_string(source.level) + " " + what;
  auto f = bench::startedRoom(source);
  bench::TapCycle cycle = cycleOf(*f);
  if (cycle.taps.empty()) {
    row.problem = "nothing to tap";
    return row;
  }
  cycle.periodMs = std::ceil(cycle.periodMs / stage::Stage::kFrameMs) * stage::Stage::kFrameMs;
  const int handle = bench::startCycle(*f, cycle);

  device::Device device;
  device.platform = device::makeDesktopPlatform(device.counters, true);
  app::WindowRunner window(f->stage, device);
  std::string why;
  if (!window.open(why)) {
    row.problem = "no window: " + why;
    return row;
  }
  row.renderer = window.rendererName();
  window.run(cycle.periodMs / 1000 + 0.3);  // the window mapped, the first period played

  {
    bench::Recording rec;  // one period, as the window drew it
    window.run(cycle.periodMs / 1000);
    rec.stop();
    if (rec.frames().empty()) {
      row.problem = "no frame drawn";
      return row;
    }
    // Paired rounds, the game then the floor at the frame rate the game just drew: the load of
    // the machine moves between rounds more than within one.
    std::vector<double> game, floor, ratios, fps, gameServer, floorServer;
    for (int r = 0; r < kRounds; ++r) {
      const long frames = window.framesDrawn();
      double cpu = bench::processCpuMs(), server = display.serverCpuMs();
      window.run(kSeconds);
      game.push_back((bench::processCpuMs() - cpu) / kSeconds);
      gameServer.push_back((display.serverCpuMs() - server) / kSeconds);
      fps.push_back((window.framesDrawn() - frames) / kSeconds);
      if (fps.back() <= 0) {
        row.problem = "no frame drawn";
        return row;
      }
      cpu = bench::processCpuMs();
      server = display.serverCpuMs();
      floorLoop(rec.frames(), fps.back(), kSeconds);
      floor.push_back((bench::processCpuMs() - cpu) / kSeconds);
      floorServer.push_back((display.serverCpuMs() - server) / kSeconds);
      ratios.push_back(game.back() / floor.back());
    }
    row.gameCpu = median(game);
    row.floorCpu = median(floor);
    row.gameFps = median(fps);
    row.gameServer = median(gameServer);
    row.floorServer = median(floorServer);
    row.pairedRatio = median(ratios);
  }

  f->stage.cancel(handle);
  window.run(cycle.periodMs / 1000 + 0.5);  // the last period ends, the last frame is drawn
  const long frames = window.framesDrawn();
  const double cpu = bench::processCpuMs();
  window.run(kStillSeconds);
  row.stillFrames = window.framesDrawn() - frames;
  row.stillCpu = (bench::processCpuMs() - cpu) / kStillSeconds;
  if (*cycle.failures > 0) row.problem = std::to_string(*cycle.failures) + " taps missed: " + *cycle.lastFailure;
  return row;
}

}  // namespace

int main() {
  bench::OwnDisplay display;
  if (!std::getenv("DISPLAY")) {
    std::printf("window frames: no display and no Xvfb; nothing measured\n");
    return 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("window frames: %s\n", SDL_GetError());
    return 0;
  }
  std::vector<std::string> problems;
  const std::vector<bench::RoomSource> rooms = bench::registeredRooms(problems);
  std::vector<Row> rows;
  for (const bench::RoomSource& source : rooms) {
    if (bench::panelSlide(*bench::startedRoom(source)).taps.empty()) continue;
    rows.push_back(measure(source, &bench::panelSlide, "panel sliding in, closed, out", display));
    break;
  }
  for (const bench::RoomSource& source : rooms) {
    if (!bench::startedRoom(source)->room->def().panorama.present()) continue;
    rows.push_back(measure(source, &bench::panoramaZoom, "Panorama zoom in, settle, out", display));
  }
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
  SDL_Quit();

  std::printf("\nwindow on the %s video driver%s\n", video.c_str(), display.ours() ? " (an Xvfb of our own)" : "");
  std::printf("%-44s %-9s %5s %11s %11s %7s %13s %11s\n", "animating", "renderer", "fps", "game ms/s", "floor ms/s", "ratio",
              "X ms/s g/f", "still fr");
  for (const Row& r : rows) {
    if (r.floorCpu <= 0) {
      std::printf("%-44s (%s)\n", r.what.c_str(), r.problem.c_str());
      continue;
    }
    char server[32];
    std::snprintf(server, sizeof server, "%.0f/%.0f", r.gameServer, r.floorServer);
    std::printf("%-44s %-9s %5.1f %11.1f %11.1f %6.2fx %13s %11ld%s\n", r.what.c_str(), r.renderer.c_str(), r.gameFps,
                r.gameCpu, r.floorCpu, r.ratio(), server, r.stillFrames, r.ratio() > kGoal ? "  above the goal" : "");
    std::printf("%-44s still: %ld frames drawn in %.0f s, %.2f CPU ms/s%s\n", "", r.stillFrames, kStillSeconds, r.stillCpu,
                r.stillFrames > 0 ? "  (should be none)" : "");
    if (!r.problem.empty()) std::printf("%-44s %s\n", "", r.problem.c_str());
  }
  std::printf("goal: the game's CPU per second at most %.1fx the floor's at the same frame rate; still: no frame drawn.\n"
              "ms/s: CPU ms per real second of this process; X: the X server's, while the game / the floor drew.\n",
              kGoal);
  return 0;
}

// The game in its window while nothing moves (the title page with the more-games panel closed;
// room 2's first view with its clock ticking): the frames drawn, which should be none, and the CPU
// time the loop spends per second of real time, against the title's pulsing arrows and the room
// animating (its view swaying, redrawn every frame). Needs a
// display: without one it starts its own Xvfb when it can, else uses SDL's offscreen driver (which
// polls, so the still figures are then an upper bound).
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "support/GameWindow.h"
#include "support/OwnDisplay.h"

namespace {

constexpr double kSeconds = 3;

struct Span {
  long frames = 0;
  double cpuMsPerS = 0;
};

void tap(stage::Stage& stage, const std::string& path) {
  if (stage::DisplayObject* o = stage.find(path)) {
    const stage::Point p = o->stageBounds().centre();
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
}

Span measure(app::WindowRunner& window) {
  const long frames = window.framesDrawn();
  const double before = bench::processCpuMs();
  window.run(kSeconds);
  return {window.framesDrawn() - frames, (bench::processCpuMs() - before) / kSeconds};
}

}  // namespace

int main() {
  bench::OwnDisplay display;
  if (!std::getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::printf("idle: %s\n", SDL_GetError());
    return 0;
  }
  Span pulsing, title, room, animating;
  std::string renderer, problem;
  {
    bench::GameWindow game("idle");
    stage::Stage& stage = game.stage;
    app::WindowRunner& window = *game.window;
    if (game.open(problem)) {
      renderer = window.rendererName();
      window.run(4);  // the preloader counts real frames, then the title page settles
      pulsing = measure(window);
      tap(stage, "gamesPanel_mc.close_mc");
      window.run(1);  // the panel slides away
      title = measure(window);
      game.shell->levelSelected("levl2");
      window.run(1.5);  // the room's start and its first view
      room = measure(window);
      if (stage::DisplayObject* view = stage.find("bgClip")) {
        stage::TweenOptions sway;
        sway.yoyo = true;
        stage.tween(view->self(), stage::TweenProp::X, view->x + 40, 1000, sway);
        window.run(0.3);
        animating = measure(window);
      } else {
        problem = "no room shown";
      }
    }
  }
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
  SDL_Quit();
  if (!problem.empty()) {
    std::printf("idle: %s\n", problem.c_str());
    return 0;
  }
  std::printf("\nthe window still and animating, %s video, %s renderer, %.0f s each\n", video.c_str(), renderer.c_str(),
              kSeconds);
  std::printf("%-32s %8s %10s %14s\n", "", "frames", "CPU ms/s", "% animating");
  auto row = [&](const char* what, const Span& s, bool still) {
    std::printf("%-32s %8ld %10.2f %13.2f%%%s\n", what, s.frames, s.cpuMsPerS,
                animating.cpuMsPerS > 0 ? 100 * s.cpuMsPerS / animating.cpuMsPerS : 0.0,
                still && s.frames > 0 ? "  (a still game should draw none)" : "");
  };
  row("title page, arrows pulsing", pulsing, false);
  row("title page, panel closed, still", title, true);
  row("room 2 first view, still", room, true);
  row("room 2 first view, swaying", animating, false);
  return 0;
}

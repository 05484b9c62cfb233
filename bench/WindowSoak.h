#pragma once

// A soak of the game in its window: every built-in room in turn, random taps through normal hit
// testing, the window drawing on the real clock, under an X server of its own (Xvfb). It reports
// the process's resident memory after a warm-up round and after the rest, so that a cache that
// grows without a bound shows as growth. Shared by the soak test and the soak benchmark.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/GameWindow.h"
#include "support/OwnDisplay.h"
#include "support/Resident.h"

namespace soak {

using bench::residentKb;

struct Figures {
  long warmKb = 0;  // after the first round through the rooms
  long endKb = 0;   // after the last
  long peakKb = 0;  // the highest seen after the warm-up
  long taps = 0;
  std::vector<long> roundKb;  // after each round
  std::string renderer;
  std::string error;  // set when the soak could not run
  // At the end, before the game goes: where the memory is, and what the text cache holds.
  std::vector<std::pair<std::string, long>> mappings;
  bench::HeapUse heap;
  size_t textTextures = 0, textBytes = 0, fonts = 0;
  int windowW = 0, windowH = 0;
};

inline void tappables(const stage::DisplayObject& obj, std::vector<const stage::DisplayObject*>& out) {
  if (!obj.visible) return;
  if (obj.handCursor) out.push_back(&obj);
  for (const auto& c : obj.children()) tappables(*c, out);
}

// The display a soak runs under: a bare X server of its own.
inline bench::OwnDisplay::Options soakDisplay() { return {1400, 900, false}; }

// Plays `rounds` rounds through rooms 1 to 9, `secondsPerRoom` of random taps in each, on the
// display DISPLAY names.
inline Figures soakWindow(double secondsPerRoom, int rounds, unsigned seed) {
  Figures out;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    out.error = SDL_GetError();
    return out;
  }
  {
    bench::GameWindow game("soak", seed);
    stage::Stage& stage = game.stage;
    app::WindowRunner& window = *game.window;
    shell::Mainclass* shell = game.shell;
    std::string why;
    if (!game.open(why)) {
      out.error = why;
    } else {
      out.renderer = window.rendererName();
      SDL_GetWindowSize(window.window(), &out.windowW, &out.windowH);
      std::mt19937 rng(seed);
      window.run(3.5);  // the preloader, into the title page
      for (int round = 0; round < rounds && !window.ended(); ++round) {
        for (int level = 1; level <= 9 && !window.ended(); ++level) {
          shell->levelSelected("levl" + std::to_string(level));
          window.run(0.3);
          const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsPerRoom);
          while (std::chrono::steady_clock::now() < until && !window.ended()) {
            std::vector<const stage::DisplayObject*> candidates;
            if (stage.root()) tappables(*stage.root(), candidates);
            tappables(*stage.overlay(), candidates);
            stage::Point p{static_cast<double>(rng() % 1280), static_cast<double>(rng() % 800)};
            if (rng() % 100 < 80 && !candidates.empty()) p = candidates[rng() % candidates.size()]->stageBounds().centre();
            stage.pointerDown(p);
            stage.pointerUp(p);
            ++out.taps;
            window.run(0.02 + (rng() % 200) / 1000.0);
            if (round > 0) out.peakKb = std::max(out.peakKb, residentKb());
          }
        }
        out.roundKb.push_back(residentKb());
        if (round == 0) out.warmKb = out.roundKb.back();
      }
      out.endKb = residentKb();
      out.mappings = bench::residentByMapping();
      out.heap = bench::heapUse();
      if (const app::Renderer* r = window.renderer()) {
        out.textTextures = r->texts().size();
        out.textBytes = r->texts().bytes();
        out.fonts = r->texts().fonts();
      }
    }
  }
  SDL_Quit();
  return out;
}

}  // namespace soak

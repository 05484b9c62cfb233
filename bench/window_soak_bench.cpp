// The window's resident memory after a soak of every room with random taps, under an Xvfb of its
// own (see WindowSoak.h), beside the headless game's and the GPU driver's own: a plain SDL_Renderer
// program (this program again, started fresh) drawing boxes, lines, triangles and text textures in
// a window of the same size on the same display. Goal: the window within 2x the headless figure
// plus the driver's own. Where the window's memory is (the mappings holding the most, the heap,
// the text cache) is printed below.
#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "WindowSoak.h"
#include "app/TextCache.h"
#include "support/Resident.h"

namespace {

constexpr double kSecondsPerRoom = 5;
constexpr int kRounds = 2;  // the first warms up
constexpr double kFloorSeconds = 3;
constexpr int kMappingsShown = 8;

double mb(long kb) { return kb / 1024.0; }

// The floor: what SDL and the driver hold for a window of w x h drawing a room's kinds of
// primitives, blended and not, and some text, every frame for a few seconds. Prints
// "BARE_KB FLOOR_KB HEAP_IN_USE_KB LIBLLVM_KB RENDERER".
int floorProgram(int w, int h) {
  const long bare = bench::residentKb();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  TTF_Font* font = TTF_OpenFont(app::TextCache::kFontFile, 18);
  if (!r || !font) return 1;
  std::vector<SDL_Texture*> texts;
  for (int i = 0; i < 60; ++i) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, ("caption " + std::to_string(i)).c_str(), SDL_Color{255, 255, 255, 255});
    texts.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_SetTextureBlendMode(texts.back(), SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  const Uint32 start = SDL_GetTicks();
  while (SDL_GetTicks() - start < kFloorSeconds * 1000) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0x20, 0x24, 0x28, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>((i % 20) * 60), y = static_cast<float>((i / 20) * 70);
      SDL_SetRenderDrawBlendMode(r, i % 3 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, 0x80 + i % 100, 0x90, 0xA0, i % 3 ? 255 : 128);
      const SDL_FRect box{x, y, 50, 40};
      SDL_RenderFillRectF(r, &box);
      SDL_RenderDrawRectF(r, &box);
      const SDL_Color c{0xC0, 0x60, 0x40, 200};
      const SDL_Vertex v[3] = {{{x, y + 60}, c, {0, 0}}, {{x + 40, y + 45}, c, {0, 0}}, {{x + 20, y + 68}, c, {0, 0}}};
      SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
      const SDL_FPoint line[3] = {{x, y}, {x + 50, y + 40}, {x + 50, y}};
      SDL_RenderDrawLinesF(r, line, 3);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texts[i], nullptr, nullptr, &tw, &th);
      SDL_SetTextureColorMod(texts[i], 0x10, 0x10, 0x10);
      SDL_SetTextureAlphaMod(texts[i], i % 2 ? 255 : 160);
      const SDL_FRect at{static_cast<float>((i % 6) * 200), static_cast<float>((i / 6) * 70 + 20), tw * 1.1f, th * 1.1f};
      SDL_RenderCopyF(r, texts[i], nullptr, &at);
    }
    SDL_RenderPresent(r);
    SDL_Delay(16);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  long llvm = 0;
  for (const auto& [name, kb] : bench::residentByMapping())
    if (name.rfind("libLLVM", 0) == 0) llvm += kb;
  std::printf("%ld %ld %ld %ld %s\n", bare, bench::residentKb(), bench::heapUse().inUseKb, llvm, info.name ? info.name : "?");
  std::fflush(stdout);
  for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct Floor {
  long bareKb = -1, floorKb = -1, heapKb = -1, llvmKb = -1;
  std::string renderer;
};

// The floor run as a fresh process: a fork of this one would count this one's pages.
Floor runFloor(int w, int h) {
  Floor out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    execl("/proc/self/exe", "window_soak_bench", "--floor", std::to_string(w).c_str(), std::to_string(h).c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  char name[64] = "";
  if (std::sscanf(text.c_str(), "%ld %ld %ld %ld %63s", &out.bareKb, &out.floorKb, &out.heapKb, &out.llvmKb, name) == 5)
    out.renderer = name;
  return out;
}

// The headless game's figure: the largest peak of rooms 1 to 9 played through their walkthroughs.
double headlessMiB() {
  double most = -1;
  for (int level = 1; level <= 9; ++level) {
    const std::string script = std::string(BENCH_SOURCE_DIR) + "/tests/walkthroughs/level" + std::to_string(level) + ".script";
    if (std::filesystem::exists(script)) most = std::max(most, bench::peakResidentMiB(GAME_BINARY, script));
  }
  return most;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--floor") return floorProgram(std::atoi(argv[2]), std::atoi(argv[3]));

  const bench::OwnDisplay display(soak::soakDisplay());
  if (!display.ready()) {
    std::printf("window soak: %s; nothing measured\n", display.problem().c_str());
    return 0;
  }
  const soak::Figures f = soak::soakWindow(kSecondsPerRoom, kRounds, 11);
  if (!f.error.empty()) {
    std::printf("window soak: %s; nothing measured\n", f.error.c_str());
    return 0;
  }
  const Floor floor = runFloor(f.windowW, f.windowH);
  const double headless = headlessMiB();

  std::printf("\nthe window after every room, %.0f s of random taps in each, %d rounds (%s renderer, %ld taps, %dx%d)\n",
              kSecondsPerRoom, kRounds, f.renderer.c_str(), f.taps, f.windowW, f.windowH);
  std::printf("  resident: %.1f MiB after the first round, %.1f MiB at the end, peak %.1f MiB, growth after warm-up %.1f MiB\n",
              mb(f.warmKb), mb(f.endKb), mb(f.peakKb), mb(f.peakKb - f.warmKb));
  std::printf("  held the most:");
  for (size_t i = 0; i < f.mappings.size() && i < kMappingsShown; ++i)
    std::printf("%s %s %.1f", i ? "," : "", f.mappings[i].first.c_str(), mb(f.mappings[i].second));
  std::printf(" (MiB)\n  heap: %.1f MiB in use, %.1f MiB free in malloc, %d arenas; text cache: %zu textures, %.1f MiB, %zu fonts\n",
              mb(f.heap.inUseKb), mb(f.heap.freeKb), f.heap.arenas, f.textTextures, f.textBytes / 1048576.0, f.fonts);
  if (floor.floorKb < 0) {
    std::printf("  the driver's own: the floor program did not run\n");
    return 0;
  }
  std::printf("the driver's own: a plain SDL_Renderer program (%s) drawing in a %dx%d window: %.1f MiB (%.1f MiB before SDL;\n"
              "  heap %.1f MiB in use, libLLVM %.1f MiB)\n",
              floor.renderer.c_str(), f.windowW, f.windowH, mb(floor.floorKb), mb(floor.bareKb), mb(floor.heapKb), mb(floor.llvmKb));
  if (headless < 0) {
    std::printf("the headless game: its walkthroughs did not run\n");
    return 0;
  }
  const double goal = 2 * headless + mb(floor.floorKb - floor.bareKb);
  std::printf("the headless game, the largest of rooms 1-9 played through: %.1f MiB\n", headless);
  std::printf("goal: at most 2 x headless + the driver's own = %.1f MiB; the window's peak %.1f MiB: %s\n", goal,
              mb(f.peakKb), mb(f.peakKb) <= goal ? "within" : "above the goal");
  return 0;
}

// Room 2: built with its first view shown; its walkthrough at top speed on the virtual clock; and
// one frame of its busiest view (the main view, every prop and hotspot on it) through the stage's
// update and software render, against a hand-written SDL loop drawing the same boxes and captions.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "../tests/engine/ScriptPlayer.h"
#include "app/SoftwareCanvas.h"
#include "app/TextCache.h"
#include "levels/BuiltInLevels.h"
#include "levels/level2/Level2.h"

namespace {

std::string sourceFile(const std::string& relative) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/../" + relative;
}

void BM_Room2BuildAndFirstView(benchmark::State& state) {
  stage::Stage stage;
  auto shell = std::make_shared<enginetest::FakeShell>();
  stage.setRoot(shell);
  levels::registerBuiltInLevels(stage.classes());
  for (auto _ : state) {
    stage::ClipPtr room = stage.classes().make("level2");
    room->name = "bgClip";
    shell->room = room;
    shell->addChild(room);  // frame 1: the main view's children built, its script run
    benchmark::DoNotOptimize(room->currentFrame());
    state.PauseTiming();
    stage.dropWorkOf(*room);
    room->removeFromParent();
    room.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Room2BuildAndFirstView)->Unit(benchmark::kMicrosecond);

void BM_Room2Walkthrough(benchmark::State& state) {
  const std::string script = sourceFile("tests/walkthroughs/level2.script");
  auto def = levels::level2::roomDef();
  double virtualMs = 0;
  for (auto _ : state) {
    enginetest::RoomFixture f(def);
    if (std::string failed = enginetest::playScript(f, script); !failed.empty()) {
      state.SkipWithError(failed.c_str());
      return;
    }
    virtualMs = f.stage.now();
  }
  state.counters["virtual_ms"] = virtualMs;
  state.counters["speedup"] =
      benchmark::Counter(virtualMs / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Room2Walkthrough)->Unit(benchmark::kMillisecond);

// Room 2 on its main view after the start, with the first items in the bar.
std::unique_ptr<enginetest::RoomFixture> busiestView() {
  auto f = std::make_unique<enginetest::RoomFixture>(levels::level2::roomDef());
  f->wait(200);
  for (int item : {4, 5, 6, 7, 8}) f->room->addfun(item);
  return f;
}

void BM_Room2BusiestFrame(benchmark::State& state) {
  auto f = busiestView();
  app::SoftwareCanvas canvas;
  if (!canvas.ready()) {
    state.SkipWithError(canvas.problem().c_str());
    return;
  }
  for (auto _ : state) {
    f->stage.advance(stage::Stage::kFrameMs);
    canvas.draw(f->stage);
  }
}
BENCHMARK(BM_Room2BusiestFrame)->Unit(benchmark::kMicrosecond);

struct Primitive {
  SDL_Rect box;
  Uint32 fill;
  Uint8 alpha;
  bool hasBox;
  std::string caption;
  int size;
};

void collect(const stage::DisplayObject& obj, double parentAlpha, std::vector<Primitive>& out) {
  if (!obj.visible) return;
  const double alpha = parentAlpha * obj.alpha;
  const stage::Art& art = obj.currentArt();
  const stage::Rect r = obj.stageMatrix().applyBounds(art.box);
  SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
  std::string caption = art.caption;
  if (auto text = obj.field("text")) caption = *text;
  if (art.hasBox() || !caption.empty())
    out.push_back({box, art.fill, static_cast<Uint8>(255 * alpha * art.fillAlpha), art.hasBox(), caption,
                   static_cast<int>(art.captionSize)});
  for (const auto& c : obj.children()) collect(*c, alpha, out);
}

// The floor: the same boxes, outlines and captions, with the text made into textures once.
void BM_Room2FloorFrame(benchmark::State& state) {
  auto f = busiestView();
  std::vector<Primitive> prims;
  collect(*f->stage.root(), 1.0, prims);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  TTF_Init();
  std::map<int, TTF_Font*> fonts;
  struct Item {
    Primitive p;
    SDL_Texture* text = nullptr;
    SDL_Rect at{};
  };
  std::vector<Item> items;
  for (const Primitive& p : prims) {
    Item it{p};
    if (!p.caption.empty()) {
      TTF_Font*& font = fonts[p.size];
      if (!font) font = TTF_OpenFont(app::TextCache::kFontFile, p.size);
      if (!font) continue;
      SDL_Surface* ts = TTF_RenderUTF8_Blended(font, p.caption.c_str(), SDL_Color{16, 16, 16, 255});
      it.text = SDL_CreateTextureFromSurface(r, ts);
      it.at = {p.box.x + (p.box.w - ts->w) / 2, p.box.y + (p.box.h - ts->h) / 2, ts->w, ts->h};
      SDL_FreeSurface(ts);
    }
    items.push_back(it);
  }
  state.counters["primitives"] = static_cast<double>(items.size());
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0x20, 0x24, 0x28, 255);
    SDL_RenderClear(r);
    for (const Item& it : items) {
      if (it.p.hasBox) {
        SDL_SetRenderDrawBlendMode(r, it.p.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, (it.p.fill >> 16) & 0xFF, (it.p.fill >> 8) & 0xFF, it.p.fill & 0xFF, it.p.alpha);
        SDL_RenderFillRect(r, &it.p.box);
        SDL_SetRenderDrawColor(r, 0x30, 0x30, 0x30, 255);
        SDL_RenderDrawRect(r, &it.p.box);
      }
      if (it.text) SDL_RenderCopy(r, it.text, nullptr, &it.at);
    }
    SDL_RenderPresent(r);
  }
  for (const Item& it : items)
    if (it.text) SDL_DestroyTexture(it.text);
  for (auto& [size, font] : fonts)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Room2FloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

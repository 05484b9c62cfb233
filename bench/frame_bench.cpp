// Cost of one headless frame of a busy view (200 placeholder boxes with captions and 50 text
// labels): the stage's update plus the software render, against the floor of a hand-written SDL
// loop drawing the same primitives from textures made once.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/SoftwareCanvas.h"
#include "app/TextCache.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace {

constexpr int kBoxes = 200;
constexpr int kLabels = 50;

// Position and text of one item, read by both benchmarks so that they place the same things. A
// zero width marks a label, which has no box to fill or outline.
struct Layout {
  SDL_Rect box;
  std::string caption;
};

// Twenty boxes to a row: box 57 is column 17, row 2, at x 10 + 17 * 63 = 1081, y 10 + 2 * 62 =
// 134. The last row ends at y 608, above the labels.
Layout boxAt(int i) {
  return {{10 + (i % 20) * 63, 10 + (i / 20) * 62, 58, 40}, "box " + std::to_string(i)};
}
Layout labelAt(int i) {
  return {{20 + (i % 5) * 250, 650 + (i / 5) * 14, 0, 0}, "label " + std::to_string(i) + " — state"};
}

std::shared_ptr<stage::DisplayObject> busyScene() {
  auto root = std::make_shared<stage::Clip>("root", 1);
  for (int i = 0; i < kBoxes; ++i) {
    const Layout l = boxAt(i);
    auto o = std::make_shared<stage::DisplayObject>("b" + std::to_string(i));
    o->x = l.box.x;
    o->y = l.box.y;
    // The index is added to the whole colour, so it carries out of the blue byte: box 64 is
    // 0xC0C100. The floor does the same sum to match.
    o->art = stage::Art::box_(0, 0, l.box.w, l.box.h, 0xC0C0C0 + static_cast<uint32_t>(i), l.caption);
    o->art.captionSize = 12;
    root->addChild(o);
  }
  for (int i = 0; i < kLabels; ++i) {
    const Layout l = labelAt(i);
    auto t = std::make_shared<stage::TextField>("t" + std::to_string(i), l.caption);
    t->x = l.box.x;
    t->y = l.box.y;
    t->size = 12;
    root->addChild(t);
  }
  return root;
}

void BM_StageFrame(benchmark::State& state) {
  stage::Stage stage;
  stage.setRoot(busyScene());
  app::SoftwareCanvas canvas;
  if (!canvas.ready()) {
    state.SkipWithError(canvas.problem().c_str());
    return;
  }
  for (auto _ : state) {
    stage.advance(stage::Stage::kFrameMs);
    canvas.draw(stage);
  }
  stage.setRoot(nullptr);
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same fills, outlines and text, drawn directly.
void BM_HandWrittenSdlFrame(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(app::TextCache::kFontFile, 12);
  if (!r || !font) {
    state.SkipWithError("no software renderer or font");
    return;
  }
  struct Item {
    SDL_Rect box;
    SDL_Texture* text;
    SDL_Rect textAt;
    Uint32 fill;
  };
  std::vector<Item> items;
  // Draws the text white, then tints it dark through the colour mod. Sets only the width and
  // height of `at`; the caller places it and must destroy the texture.
  auto textOf = [&](const std::string& s, SDL_Rect& at) {
    SDL_Surface* ts = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, ts);
    SDL_SetTextureColorMod(t, 0x10, 0x10, 0x10);
    at.w = ts->w;
    at.h = ts->h;
    SDL_FreeSurface(ts);
    return t;
  };
  for (int i = 0; i < kBoxes; ++i) {
    Layout l = boxAt(i);
    Item it{l.box, nullptr, {}, 0xC0C0C0u + static_cast<Uint32>(i)};
    it.text = textOf(l.caption, it.textAt);
    // Centres the caption: text 30 wide in the 58 wide box at x 10 starts at 10 + 14 = 24.
    it.textAt.x = l.box.x + (l.box.w - it.textAt.w) / 2;
    it.textAt.y = l.box.y + (l.box.h - it.textAt.h) / 2;
    items.push_back(it);
  }
  for (int i = 0; i < kLabels; ++i) {
    Layout l = labelAt(i);
    Item it{{0, 0, 0, 0}, nullptr, {}, 0};
    it.text = textOf(l.caption, it.textAt);
    it.textAt.x = l.box.x;
    it.textAt.y = l.box.y;
    items.push_back(it);
  }
  // Text is already in textures here, so the loop times drawing calls alone, with no glyph
  // rendering.
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0x20, 0x24, 0x28, 255);
    SDL_RenderClear(r);
    for (const Item& it : items) {
      if (it.box.w > 0) {
        SDL_SetRenderDrawColor(r, (it.fill >> 16) & 0xFF, (it.fill >> 8) & 0xFF, it.fill & 0xFF, 255);
        SDL_RenderFillRect(r, &it.box);
        SDL_SetRenderDrawColor(r, 0x30, 0x30, 0x30, 255);
        SDL_RenderDrawRect(r, &it.box);
      }
      SDL_RenderCopy(r, it.text, nullptr, &it.textAt);
    }
    // SDL may queue drawing calls until a flush, so presenting inside the loop keeps their pixel
    // work in the measured time.
    SDL_RenderPresent(r);
  }
  // Order matters: textures go before the renderer that owns them, and the surface goes last
  // because the renderer draws into it.
  for (const Item& it : items) SDL_DestroyTexture(it.text);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_HandWrittenSdlFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

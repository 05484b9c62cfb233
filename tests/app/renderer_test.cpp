#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Renderer.h"
#include "stage/Caption.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace {

// A stage drawn by the software renderer onto a surface of any size, probed pixel by pixel.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() { stage.setRoot(root); }
  ~RendererTest() override {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }

  void drawAt(int w, int h) {
    if (!surface || surface->w != w || surface->h != h) {
      renderer.reset();
      if (sdl) SDL_DestroyRenderer(sdl);
      if (surface) SDL_FreeSurface(surface);
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) renderer = std::make_unique<app::Renderer>(sdl);
    renderer->draw(stage, app::Renderer::stretchTo(w, h));
    SDL_RenderPresent(sdl);
  }
  void draw() { drawAt(1280, 800); }
  uint32_t pixel(int x, int y) const {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    return row[x] & 0xFFFFFF;
  }
  std::shared_ptr<stage::DisplayObject> box(double x, double y, double w, double h, uint32_t fill) {
    auto o = std::make_shared<stage::DisplayObject>("box");
    o->x = x;
    o->y = y;
    o->art = stage::Art::box_(0, 0, w, h, fill, "");
    o->art.lineWidth = 0;
    root->addChild(o);
    return o;
  }

  stage::Stage stage;
  std::shared_ptr<stage::Clip> root = std::make_shared<stage::Clip>("root", 1);
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<app::Renderer> renderer;
};

constexpr uint32_t kBackground = app::Renderer::kBackground;

}  // namespace

TEST_F(RendererTest, BoxesHiddenAndTransparentObjects) {
  auto red = box(100, 100, 50, 50, 0xFF0000);
  auto hidden = box(300, 100, 50, 50, 0x00FF00);
  hidden->visible = false;
  auto hotspot = box(500, 100, 50, 50, 0x0000FF);
  hotspot->alpha = 0;  // takes taps, shows nothing
  draw();
  EXPECT_EQ(pixel(125, 125), 0xFF0000u);
  EXPECT_EQ(pixel(99, 125), kBackground);
  EXPECT_EQ(pixel(325, 125), kBackground);
  EXPECT_EQ(pixel(525, 125), kBackground);
}

TEST_F(RendererTest, AlphaMultipliesDownTheTree) {
  auto parent = box(100, 100, 10, 10, 0x000000);
  parent->alpha = 0.5;
  auto child = std::make_shared<stage::DisplayObject>("child");
  child->alpha = 0.5;
  child->x = 100;  // at 200,100 on the stage
  child->art = stage::Art::box_(0, 0, 40, 40, 0xFFFFFF, "");
  child->art.lineWidth = 0;
  parent->addChild(child);
  draw();
  // White at a quarter over the background.
  const uint32_t p = pixel(220, 120);
  const int r = (p >> 16) & 0xFF, bg = (kBackground >> 16) & 0xFF;
  EXPECT_NEAR(r, bg + (255 - bg) / 4, 3);
}

TEST_F(RendererTest, RotationAndTheWindowsStretch) {
  auto diamond = box(400, 400, 100, 100, 0xFF0000);
  diamond->art.box = {-50, -50, 100, 100};
  diamond->rotation = 45;
  draw();
  EXPECT_EQ(pixel(400, 400 - 65), 0xFF0000u);  // the top corner reaches up to about 70.7
  EXPECT_EQ(pixel(400 - 45, 400 - 45), kBackground);  // where the unrotated corner was

  // Twice as wide a window: the stage stretches on x only.
  diamond->rotation = 0;
  drawAt(2560, 800);
  EXPECT_EQ(pixel(2 * 440, 440), 0xFF0000u);
  EXPECT_EQ(pixel(2 * 460, 440), kBackground);
}

TEST_F(RendererTest, ChangingTextsDoNotPileUp) {
  auto counter = std::make_shared<stage::TextField>("counter", "");
  root->addChild(counter);
  for (int i = 0; i < 3000; ++i) {
    counter->text = "frame " + std::to_string(i);
    drawAt(64, 64);
  }
  EXPECT_LT(renderer->texts().size(), 1000u);
}

// A zoom draws a caption at a new pixel size every frame: the textures and fonts kept stay
// within the cache's bounds instead of growing with every size.
TEST_F(RendererTest, AZoomingCaptionStaysWithinTheCachesBounds) {
  auto zooming = box(0, 0, 400, 100, 0x808080);
  zooming->art.caption = "the drawer of the old desk - open";
  zooming->art.captionSize = 20;
  size_t mostBytes = 0;
  for (int step = 0; step < 90; ++step) {
    zooming->scaleX = zooming->scaleY = 1 + step * 0.1;  // 20 to 198 pixels
    drawAt(640, 400);
    mostBytes = std::max(mostBytes, renderer->texts().bytes());
  }
  using app::TextCache;
  EXPECT_LE(renderer->texts().fonts(), TextCache::kMostFonts);
  EXPECT_LE(mostBytes, TextCache::kMostTextureBytes + (size_t{8} << 20));  // plus what one frame draws
}

// In a run of frames with a limit on new texts, a caption past the limit is drawn from its
// texture of another size, and the frames that follow make the rest; without a limit every
// caption is made at its size at once.
TEST_F(RendererTest, TextsPastTheLimitAreStoodInForUntilLaterFrames) {
  std::vector<std::shared_ptr<stage::DisplayObject>> boxes;
  for (int i = 0; i < 5; ++i) {
    boxes.push_back(box(20, 20 + i * 120, 300, 100, 0xE0E0E0));
    boxes.back()->art.caption = "shelf " + std::to_string(i);
    boxes.back()->art.captionSize = 20;
  }
  draw();
  EXPECT_TRUE(renderer->lastFrameExact());
  EXPECT_EQ(renderer->texts().size(), 5u);
  renderer->texts().setNewPerFrame(2);
  auto darkIn = [&](const stage::DisplayObject& b) {
    int dark = 0;
    const stage::Rect r = b.stageBounds();
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
      for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) dark += pixel(x, y) < 0x606060u;
    return dark;
  };
  for (auto& b : boxes) b->scaleX = b->scaleY = 1.5;
  draw();
  EXPECT_FALSE(renderer->lastFrameExact());
  EXPECT_EQ(renderer->texts().size(), 7u);
  for (auto& b : boxes) EXPECT_GT(darkIn(*b), 100) << b->art.caption;  // every caption shows, stood in or not
  int frames = 1;
  while (!renderer->lastFrameExact() && frames < 10) {
    draw();
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(renderer->texts().size(), 10u);

  for (auto& b : boxes) b->scaleX = b->scaleY = 2.5;
  auto lamp = box(700, 20, 300, 100, 0xE0E0E0);
  lamp->art.caption = "lamp - on";
  lamp->art.captionSize = 20;
  draw();  // a text never made has no stand-in: it is made past the limit
  EXPECT_EQ(renderer->texts().size(), 13u);
  EXPECT_GT(darkIn(*lamp), 100);

  renderer->texts().setNewPerFrame(0);
  for (auto& b : boxes) b->scaleX = b->scaleY = 2;
  draw();
  EXPECT_TRUE(renderer->lastFrameExact());
  EXPECT_EQ(renderer->texts().size(), 18u);
}

// Sizes that content can make absurd (a huge box, a glow or text scaled beyond any screen, a
// scale that is not a number) draw what they can and leave the rest of the picture intact.
TEST_F(RendererTest, AbsurdSizesAndScalesStillDrawTheRest) {
  auto huge = box(0, 0, 1e300, 1e300, 0x00FF00);
  huge->art.caption = "huge";
  huge->art.shape = stage::Art::Shape::Ellipse;
  huge->filters.push_back(stage::GlowFilter{});
  huge->filters.back().blurX = 1e300;
  auto text = std::make_shared<stage::TextField>("big", "big");
  text->size = 1e200;
  text->boxWidth = 1e200;
  root->addChild(text);
  auto odd = box(200, 200, 40, 40, 0x0000FF);
  odd->scaleX = std::nan("");
  odd->art.caption = "odd";
  auto red = box(600, 600, 50, 50, 0xFF0000);
  draw();
  EXPECT_EQ(pixel(625, 625), 0xFF0000u);
}

// What lies wholly off the output is left out (no texture is made for its text), and whatever
// reaches onto the output, if only by its outline, glow, rotation or a text running past its
// box, still shows there.
TEST_F(RendererTest, WhatLiesOffTheOutputIsLeftOutAndWhatReachesOnShows) {
  using stage::Art;
  using Make = std::function<std::shared_ptr<stage::DisplayObject>()>;
  auto shape = [this](double x, double y, double w, double h) {
    auto o = box(x, y, w, h, 0x4080C0);
    root->removeChild(o);
    return o;
  };
  const Make outline = [&] {  // the box ends 6 pixels short of the output; its thick outline reaches on
    auto o = shape(-86, 300, 80, 50);
    o->art.lineWidth = 16;
    o->art.line = 0xFFFF00;
    return o;
  };
  const Make glow = [&] {
    auto o = shape(-100, 300, 80, 50);
    o->filters.push_back({0xFF00FF, 1, 30, 30, 2, 1, false, false});
    return o;
  };
  const Make rotated = [&] {  // its corner reaches about 10 pixels past the box's reach unrotated
    auto o = shape(-60, 300, 0, 0);
    o->art.box = {-50, -50, 100, 100};
    o->art.shape = Art::Shape::RoundRect;
    o->rotation = 45;
    return o;
  };
  const Make caption = [&] {  // a caption of several lines at the top of a thin box, off the top edge
    auto o = shape(400, -30, 200, 10);
    o->art.caption = "one two three four five six seven eight nine ten eleven twelve";
    o->art.captionSize = 14;
    o->art.captionAtTop = true;
    return o;
  };
  const Make line = [&] {  // thick, and running on past its end points
    auto o = std::make_shared<stage::DisplayObject>("drawn");
    o->y = 300;
    o->graphics.lineStyle(30, 0x00FF00);
    o->graphics.moveTo(-60, 0);
    o->graphics.lineTo(-10, 0);
    return o;
  };
  const Make text = [&] {  // wider than the size the stage estimates for it
    auto t = std::make_shared<stage::TextField>("text", "WWWWWWWWWW");
    t->x = -190;
    t->y = 300;
    t->size = 20;
    return std::static_pointer_cast<stage::DisplayObject>(t);
  };
  const struct Case {
    const char* what;
    Make make;
    double dx, dy;  // moved this far from the place above
    bool shows;
  } cases[] = {
      {"an outline reaching on", outline, 0, 0, true},
      {"a glow reaching on", glow, 0, 0, true},
      {"a corner reaching on", rotated, 0, 0, true},
      {"a caption reaching on", caption, 0, 0, true},
      {"a line's width reaching on", line, 0, 0, true},
      {"a text reaching on", text, 0, 0, true},
      {"an outline far left", outline, -3000, 0, false},
      {"a glow far right", glow, 4500, 0, false},
      {"a corner far below", rotated, 0, 3000, false},
      {"a caption far above", caption, 0, -3000, false},
      {"a line far right", line, 4000, 0, false},
      {"a text far left", text, -3000, 0, false},
      {"a text far below", text, 0, 3000, false},
  };
  for (const Case& c : cases) {
    auto o = c.make();
    o->x += c.dx;
    o->y += c.dy;
    root->addChild(o);
    renderer.reset();  // an empty text cache
    draw();
    int shown = 0;
    for (int y = 0; y < 800; ++y)
      for (int x = 0; x < 1280; ++x) shown += pixel(x, y) != kBackground;
    EXPECT_EQ(shown > 0, c.shows) << c.what << ": " << shown << " pixels";
    if (!c.shows) {
      EXPECT_EQ(renderer->texts().size(), 0u) << c.what;
    }
    root->removeChild(o);
  }
}

namespace {

// The rows and columns of a window of the output that hold a caption's ink (any pixel neither the
// box's fill nor its outline).
struct Ink {
  int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
  int rows = 0;  // bands of rows with ink, gaps between them
};

}  // namespace

// A caption wraps between words only; a word too wide for its box draws the caption smaller, on
// the lines the stage measured, rather than breaking the word.
TEST_F(RendererTest, ACaptionBreaksOnlyBetweenWordsAndShrinksForAWordTooWide) {
  struct Case {
    const char* caption;
    double boxW;
    int lines;
  };
  const std::vector<Case> cases = {
      {"screwdriver", 120, 1},  // 117 px at 20: one px too wide for its 114 inside the box
      {"plunger", 70, 1},
      {"cigarette", 85, 1},
      {"shampoo tile - moon", 90, 3},
  };
  for (const Case& c : cases) {
    auto tile = box(100, 100, c.boxW, 160, 0xF0F0F0);
    tile->art.caption = c.caption;
    tile->art.captionColor = 0x000000;
    draw();
    Ink ink;
    bool inBand = false;
    for (int y = 100; y < 260; ++y) {
      bool any = false;
      for (int x = 60; x < 140 + static_cast<int>(c.boxW); ++x)
        if (pixel(x, y) != 0xF0F0F0 && pixel(x, y) != kBackground) {
          any = true;
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
        }
      if (any) {
        ink.top = std::min(ink.top, y);
        ink.bottom = y;
      }
      if (any && !inBand) ++ink.rows;
      inBand = any;
    }
    const auto shown = stage::captionOf(*tile);
    ASSERT_TRUE(shown) << c.caption;
    EXPECT_EQ(ink.rows, c.lines) << c.caption;
    EXPECT_EQ(static_cast<int>(shown->lines.size()), c.lines) << c.caption;
    EXPECT_GE(ink.left, 100) << c.caption;  // within the box
    EXPECT_LE(ink.right, 100 + c.boxW) << c.caption;
    EXPECT_LE(ink.bottom - ink.top, shown->area.h + 2) << c.caption;
    tile->removeFromParent();
  }
}

// A renderer that has drawn earlier states draws each new one as a fresh renderer does: what it
// keeps from frame to frame follows every change of a caption or a text and its box.
TEST_F(RendererTest, AWarmRendererDrawsEachChangeAsAFreshOneDoes) {
  auto tile = box(100, 100, 220, 160, 0xF0F0F0);
  tile->art.caption = "drawer of the old desk - open";
  tile->art.captionColor = 0x000000;
  auto label = std::make_shared<stage::TextField>("label", "taps: 1 of the lamp");
  label->x = 400;
  label->y = 100;
  label->colour = 0xFFFFFF;
  root->addChild(label);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"the caption's text", [&] { tile->art.caption = "drawer of the old desk - shut"; }},
      {"the caption's size", [&] { tile->art.captionSize = 26; }},
      {"the box narrower", [&] { tile->art.box.w = 120; }},
      {"the box lower", [&] { tile->art.box.h = 40; }},
      {"the caption at the top", [&] { tile->art.captionAtTop = true; }},
      {"the caption back in the middle", [&] { tile->art.captionAtTop = false; }},
      {"the text", [&] { label->text = "taps: 2 of the lamp"; }},
      {"the text's size", [&] { label->size = 28; }},
      {"the text wrapped", [&] { label->boxWidth = 120; }},
      {"the text's room", [&] { label->boxHeight = 40; }},
      {"the text on its own lines", [&] { label->text = "taps: 2\nof the lamp"; }},
  };
  auto pixels = [](SDL_Surface* s) {
    const auto* p = static_cast<const Uint8*>(s->pixels);
    return std::vector<Uint8>(p, p + static_cast<size_t>(s->pitch) * s->h);
  };
  auto drawnFresh = [&] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
      app::Renderer fresh(r);
      fresh.draw(stage, app::Renderer::stretchTo(1280, 800));
      SDL_RenderPresent(r);
    }
    std::vector<Uint8> out = pixels(s);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return out;
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    draw();  // the warm renderer has drawn every state before this one
    EXPECT_TRUE(pixels(surface) == drawnFresh());
  }
}

// A filled path closed by a line back to its start fills, whichever way round it runs.
TEST_F(RendererTest, AClosedPathFillsWhicheverWayItTurns) {
  for (bool clockwise : {true, false}) {
    auto o = box(100, 100, 100, 80, 0xA8A8A8);
    const double tip = clockwise ? -24 : 24;  // pointing up: tip, lower right, lower left
    o->graphics.beginFill(0x707070);
    o->graphics.moveTo(50, 40 + tip);
    o->graphics.lineTo(81, 40 - tip);
    o->graphics.lineTo(19, 40 - tip);
    o->graphics.lineTo(50, 40 + tip);
    o->graphics.endFill();
    draw();
    EXPECT_EQ(pixel(150, 140), 0x707070u) << (clockwise ? "clockwise" : "anticlockwise");
    root->removeChild(o);
  }
}

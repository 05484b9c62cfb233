#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LayoutCache.h"

namespace {

using app::LayoutCache;
using stage::TextAsk;

void expectSame(const stage::TextLayout& a, const stage::TextLayout& b) {
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.tooWide, b.tooWide);
}

}  // namespace

// Each input of a layout is part of what it is kept under: an ask that differs in any of them
// is laid out anew, and gives what layoutText gives; the same ask again is laid out once.
TEST(LayoutCache, KeepsEachAskApartAndLaysItOutOnce) {
  const std::vector<TextAsk> asks = {
      {"drawer - open", 20, 114, 16, 0},
      {"drawer - open", 20, 60, 16, 0},       // narrower: wraps
      {"drawer - open", 24, 60, 16, 0},       // larger
      {"drawer - open", 20, 60, 20, 0},       // may not shrink as far
      {"drawer - open", 20, 60, 16, 30},      // too few lines fit: smaller
      {"drawer - opens", 20, 60, 16, 0},      // another text
      {"screwdriver", 20, 114, 16, 0},        // a word a pixel too wide: shrinks
      {"shampoo symbol 2", 20, 100, 16, 0},   // a number alone on the last line
      {"taps: 2\nof 5", 18, 0, 16, 0},        // lines of its own, no wrap
      {"", 20, 114, 16, 0},
  };
  LayoutCache cache;
  for (int pass = 0; pass < 2; ++pass)
    for (const TextAsk& ask : asks) {
      SCOPED_TRACE(std::string(ask.text) + " / " + std::to_string(ask.wrap));
      expectSame(cache.get(ask), stage::layoutText(ask));
    }
  EXPECT_EQ(cache.made(), asks.size());
  EXPECT_EQ(cache.size(), asks.size());
}

// Texts that change every frame (a counter) do not pile up; what the frame just drawn used stays,
// and so does what it returned, however many others come and go.
TEST(LayoutCache, StaysWithinItsBoundAndKeepsWhatTheFrameUsed) {
  LayoutCache cache;
  const TextAsk title{"the old desk", 20, 114, 16, 0};
  const stage::TextLayout* kept = &cache.get(title);
  const std::vector<std::string> kept_lines = kept->lines;
  for (int frame = 0; frame < 3000; ++frame) {
    const std::string counter = "taps: " + std::to_string(frame);
    cache.get({counter, 20, 114, 16, 0});
    EXPECT_EQ(&cache.get(title), kept);
    cache.endFrame();
    ASSERT_LE(cache.size(), LayoutCache::kMostLayouts + 1);
  }
  EXPECT_EQ(kept->lines, kept_lines);
  EXPECT_EQ(cache.made(), 3001u);
}

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Renderer.h"
#include "stage/FontAdvances.h"
#include "stage/TextLayout.h"

// The stage measures texts with a table of the renderer's font: the table is that font's, and the
// renderer draws each line as wide as the stage measured it.
namespace {

std::string hex(char32_t c) {
  char out[16];
  snprintf(out, sizeof out, "0x%X", static_cast<unsigned>(c));
  return out;
}

TEST(FontMetrics, TheStagesAdvanceTableIsTheRenderersFont) {
  ASSERT_EQ(TTF_Init(), 0);
  // At one pixel per font unit, unhinted, a glyph's advance is its width in font units.
  TTF_Font* font = TTF_OpenFont(app::TextCache::kFontFile, static_cast<int>(stage::kFontUnitsPerEm));
  ASSERT_NE(font, nullptr) << TTF_GetError();
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  EXPECT_EQ(TTF_FontAscent(font) - TTF_FontDescent(font), static_cast<int>(stage::kFontLineUnits));
  std::string wrong;
  for (const stage::FontAdvance& a : stage::fontAdvanceTable()) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(a.codePoint), nullptr, nullptr, nullptr, nullptr, &advance) != 0 ||
        advance != a.units)
      wrong += "{" + hex(a.codePoint) + ", " + std::to_string(advance) + "} ";
  }
  EXPECT_EQ(wrong, "") << "the font's own advances";
  TTF_CloseFont(font);
  TTF_Quit();
}

// Drawn by the renderer's text cache, a line is as wide as the stage measures it, within a pixel
// and the rounding of its size.
TEST(FontMetrics, ALineDrawsAsWideAsTheStageMeasuresIt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    app::TextCache texts(sdl);
    const std::vector<std::string> lines = {
        "screwdriver", "iiiiiiiiiiii", "mmmmmmmm", "plunger: take", "options - not now",
        "a drawer under the tiles, shut", "shampoo \xE2\x80\x94 open", "LOWER DOOR - LOCKED 4 7 1"};
    for (int size : {8, 12, 16, 19, 20, 24, 30, 40}) {
      for (const std::string& line : lines) {
        const auto tex = texts.get(line, size);
        EXPECT_NEAR(tex.w, stage::textWidth(line, size), 1.5) << line << " at " << size;
        EXPECT_NEAR(tex.h, stage::lineHeight(size), 1.5) << line << " at " << size;
      }
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace

/*
 * Checks how text is broken into lines, sized and measured. A table of cases runs through one
 * loop, which calls layoutText and compares the lines, the size drawn, the word reported as too
 * wide and the height. Some wrap widths in the table come from textWidth itself, so those cases
 * lean on the measuring that the second test pins to numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/TextLayout.h"

using stage::layoutText;
using stage::textWidth;

// Lines break between words only; a word too wide for the wrap shrinks the whole text.
TEST(TextLayout, WrapsBetweenWordsAndShrinksForAWordTooWide) {
  struct Case {
    const char* what;
    std::string text;
    // A wrap of 0 sets no limit. Shrinking stops at least, yet a text asked for below it keeps its
    // own size, as 12 does against a least of 16.
    double size, wrap, least;
    std::vector<std::string> lines;
    double drawnAt;
    // Empty when the words fit at the size drawn, otherwise the word that is still wider than the
    // wrap.
    std::string tooWide;
    // Height the lines may take together; 0 sets no limit.
    double room = 0;
  };
  // The case that wraps 3 px short of this allows about 114 px. At 19 px the word takes 117.1 * 19
  // / 20, about 111, so one step down is enough.
  const double screwdriver = textWidth("screwdriver", 20);  // about 117 at 20 px
  const std::vector<Case> cases = {
      {"one line that fits", "red bead", 20, 200, 16, {"red bead"}, 20, ""},
      {"no wrap width: as long as it is", "a drawer under the tiles, shut", 20, 0, 16,
       {"a drawer under the tiles, shut"}, 20, ""},
      {"fills each line, then the next", "a drawer under the tiles, shut", 20, 160, 16,
       {"a drawer under", "the tiles, shut"}, 20, ""},
      {"a line break of its own stays", "door\nlocked", 20, 300, 16, {"door", "locked"}, 20, ""},
      {"blanks between words count once", "shelf  -  open", 20, 300, 16, {"shelf - open"}, 20, ""},
      {"a word just too wide shrinks the text", "the screwdriver", 20, screwdriver - 3, 16, {"the", "screwdriver"},
       19, ""},
      {"a word far too wide stops at the least size, whole", "screwdriver", 20, 60, 16, {"screwdriver"}, 16,
       "screwdriver"},
      {"a text smaller than the least never grows", "screwdriver", 12, 40, 16, {"screwdriver"}, 12, "screwdriver"},
      {"two lines in the room of one shrink onto one", "4 paws", 20, textWidth("4 paws", 19), 16, {"4 paws"}, 19, "",
       32},
      {"lines that fit the room stay as they are", "4 paws", 20, 60, 16, {"4", "paws"}, 20, "", 50},
      {"a number alone on the last line goes back to its word", "photo - symbol 2", 20, 78, 16,
       {"photo -", "symbol 2"}, 17, ""},
      {"a number that stays alone keeps the size asked", "a 2", 20, 14, 16, {"a", "2"}, 20, ""},
      {"too many lines for the room stop at the least size", "a drawer under the tiles, shut", 20, 60, 16,
       {"a", "drawer", "under", "the", "tiles,", "shut"}, 16, "", 40},
  };
  for (const Case& c : cases) {
    const stage::TextLayout laid = layoutText(c.text, c.size, c.wrap, c.least, c.room);
    EXPECT_EQ(laid.lines, c.lines) << c.what;
    EXPECT_EQ(laid.size, c.drawnAt) << c.what;
    EXPECT_EQ(laid.tooWide, c.tooWide) << c.what;
    for (const std::string& line : laid.lines) {
      // A word reported as too wide does overrun the wrap, and a wrap of 0 would fail against any
      // visible line, so neither is measured here.
      if (c.tooWide.empty() && c.wrap > 0) {
        EXPECT_LE(textWidth(line, laid.size), c.wrap) << c.what << ": " << line;
      }
    }
    EXPECT_NEAR(laid.height, laid.lines.size() * stage::lineHeight(laid.size), 1e-9) << c.what;
  }
}

// The font's own widths: an "m" runs about three times an "i", a text twice the size twice as wide.
TEST(TextLayout, MeasuresTheFontsOwnAdvances) {
  EXPECT_GT(textWidth("mmmm", 20), 3 * textWidth("iiii", 20));
  EXPECT_DOUBLE_EQ(textWidth("plunger", 40), 2 * textWidth("plunger", 20));
  EXPECT_NEAR(textWidth("screwdriver", 20), 117.1, 0.1);
  // A string is as wide as its pieces together: nothing is added or taken where the dash meets its
  // blanks.
  EXPECT_DOUBLE_EQ(textWidth("shampoo \xE2\x80\x94 open", 20),
                   textWidth("shampoo ", 20) + textWidth("\xE2\x80\x94", 20) + textWidth(" open", 20));
  EXPECT_GE(textWidth("\xE4\xB8\xAD", 20), 20);  // a character the table lacks counts a whole em
}

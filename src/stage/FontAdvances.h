#pragma once

#include <vector>

namespace stage {

// DejaVu Sans, the font the renderer draws every text with (fonts-dejavu-core's DejaVuSans.ttf):
// its design units, the advance width of each character the game may show and the height of a
// line (ascent plus descent), as its hmtx, head and hhea tables give them.
constexpr double kFontUnitsPerEm = 2048;
constexpr double kFontLineUnits = 1901 + 483;

// In font units; a character outside the table counts a whole em, so a text never measures short.
double fontAdvance(char32_t codePoint);

struct FontAdvance {
  char32_t codePoint;
  int units;
};
// Every character of the table, in order, for the test that reads them back from the font file.
std::vector<FontAdvance> fontAdvanceTable();

}  // namespace stage

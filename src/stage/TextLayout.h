#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stage {

// The game's one font (DejaVu Sans, which the renderer draws with) as the stage measures it: the
// font's own advance widths and line height, scaled linearly, so a text measures the same at
// every scale. The renderer lays its texts out with layoutText and draws the lines it gives, so
// the checks that read the display tree measure what a player sees.
double textWidth(std::string_view line, double size);
double lineHeight(double size);

struct TextLayout {
  std::vector<std::string> lines;
  double size = 0;    // less than asked when a word was too wide for the wrap width
  double width = 0;   // of the widest line
  double height = 0;
  std::string tooWide;  // a word wider than the wrap width even at the least size; "" when all fit
  std::string joined() const;  // the lines, '\n' between them
};

// Lines break at '\n' and, when `wrap` is above 0, between words only (at blanks), each line as
// full as the wrap width allows. A word wider than the wrap width, more lines than `room` is tall
// (0: no bound), or a number left alone on the last line make the whole text smaller, down to
// `least` in whole pixels; below that a word stands on a line of its own, wider than the wrap,
// and the lines run out of the room.
TextLayout layoutText(std::string_view text, double size, double wrap, double least, double room = 0);

// Everything a layout depends on: layoutText's arguments as one value, for a cache to key on.
struct TextAsk {
  std::string_view text;
  double size = 0, wrap = 0, least = 0, room = 0;
};
TextLayout layoutText(const TextAsk& ask);

}  // namespace stage

#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

// The most a text can measure before it is drawn, in the units of its size and wrap width: no
// glyph of the font is wider or has a taller line than twice the size, a wrapped text breaks at
// most once per wrap width of that, and each byte is at most one character. What lies beyond its
// reach from where the text is placed cannot show it.
struct TextReach {
  double w, h;
};
inline TextReach textReach(const std::string& text, double size, double wrap) {
  const double bytes = static_cast<double>(text.size());
  const double widest = bytes * size * 2;
  double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  if (wrap > 0) lines = std::min(bytes + 1, lines + std::ceil(widest / wrap));
  return {std::max(wrap, widest), lines * size * 2};
}

}  // namespace app

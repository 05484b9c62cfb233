#pragma once

#include <optional>
#include <string_view>

namespace shell::strip {

// The level-select strip `comlevel` inside `coml`: two tiles a page, six pages. Page 1 stands at
// x 60, page p > 1 at -(p - 1) x 1000; y is always -24.9.
constexpr double kY = -24.9;
constexpr int kPages = 6;
constexpr double kSlideMs = 1000;

int pageOfLevel(int lev);       // levels 1 and 2 on page 1, ... 11 and 12 on page 6
double xOfPage(int page);

// Where the strip should stand and which arrows show when the level select opens on `lev`.
struct Placement {
  double x;
  bool nextShown;  // `nextlevel`: toward page 1
  bool prevShown;  // `prevlevel`: toward page 6
};
Placement forLevel(int lev);

// What a press on an arrow does when the strip stands at x: the target and the arrows after the
// press, or nothing while the strip is between page positions (a slide) or at the end page.
struct Slide {
  double targetX;
  bool nextShown;
  bool prevShown;
};
std::optional<Slide> towardFirstPage(double x);  // `nextlevel`
std::optional<Slide> towardLastPage(double x);   // `prevlevel`

// The level of a tile from its name: the whole number after the first four characters
// ("levl7" -> 7); 0 when the name does not end in one.
int levelOfTile(const std::string_view& tileName);

}  // namespace shell::strip

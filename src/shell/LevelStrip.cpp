/*
 * Works out strip positions, arrow states and level numbers as plain functions without stored
 * state.
 */
#include "shell/LevelStrip.h"

namespace shell::strip {

int pageOfLevel(int lev) {
  if (lev < 1) lev = 1;
  if (lev > 2 * kPages) lev = 2 * kPages;
  // Level 7 gives 8 / 2 = page 4; level 8 gives 9 / 2, rounded down, also 4.
  return (lev + 1) / 2;
}

double xOfPage(int page) { return page <= 1 ? 60 : -(page - 1) * 1000.0; }

Placement forLevel(int lev) {
  const int page = pageOfLevel(lev);
  return {xOfPage(page), page != 1, page != kPages};
}

namespace {
// Arrows act only when the strip stands exactly on a page position.
int pageAt(double x) {
  for (int page = 1; page <= kPages; ++page)
    if (x == xOfPage(page)) return page;
  return 0;
}
}  // namespace

std::optional<Slide> towardFirstPage(double x) {
  const int page = pageAt(x);
  if (page < 2) return std::nullopt;
  // Page 1 stands at 60, so adding 1000 to page 2's -1000 would miss it.
  if (page == 2) return Slide{xOfPage(1), false, true};
  return Slide{x + 1000, true, true};
}

std::optional<Slide> towardLastPage(double x) {
  const int page = pageAt(x);
  if (page < 1 || page == kPages) return std::nullopt;
  if (page == kPages - 1) return Slide{xOfPage(kPages), true, false};
  return Slide{xOfPage(page + 1), true, true};
}

int levelOfTile(const std::string_view& tileName) {
  // At most four digits remain after the prefix, so value can't overflow.
  if (tileName.size() <= 4 || tileName.size() > 8) return 0;
  int value = 0;
  for (char c : tileName.substr(4)) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace shell::strip

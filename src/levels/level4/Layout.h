#pragma once

// Room 4's own placeholder look; the rest is the shared look. Its tappables are at least 80 px
// tall, and the back button sits in the room area's bottom-left corner, so views keep their
// tappables right of x 160 below y 620.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level4 {

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE2E6EE;    // pale bathroom tiles
constexpr uint32_t clue = 0xFFF3B0;    // something that tells a code
constexpr uint32_t shut = 0xC9B6B6;    // a latch or lock still shut
constexpr uint32_t opened = 0xF6EBC8;  // the same, open: what was shut or hidden shows
}  // namespace colour

constexpr double kCaption = 20;  // every caption of the room at least this size

constexpr common::Look look = [] {
  common::Look l;
  l.wall = colour::wall;
  l.tapBox = {170, 80};
  l.targetBox = {170, 80};
  l.itemBox = {150, 80};
  l.pictureBox = {150, 80};
  l.hotspotBox = {170, 80};
  l.shortcutBox = {240, 80};
  return l;
}();

// Room 4's item names, as a player calls them.
std::string itemName(int item);

// A prop of w x h centred on its origin, drawn as a caption strip across its top over a body
// that holds its parts, so that no part covers the caption. The body's centre is (0, kStrip / 2).
// From frame `openFrom` on (0: never) the body shows the opened fill: what was shut is open,
// what was hidden shows.
constexpr double kStrip = 56;
engine::PropDef fixture(std::string className, std::string kind, double w, double h, std::vector<std::string> looks,
                        int openFrom, uint32_t fill = colour::fixture);
void parts(engine::PropDef& p, std::vector<engine::ChildDef> more);  // appended over the body
// From frame `from` to the last: a card headed "its number" centred at (0, y), `width` wide, with
// the text field `field` on it drawn large. Where a clue shows the order it was found in.
void numberCard(engine::PropDef& p, int from, const std::string& field, double y, double width = 240);

}  // namespace levels::level4

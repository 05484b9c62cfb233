#pragma once

// Placeholder look of room 8 and where its pieces stand. The Panorama picture is 1147 x 659 at
// home, a 6 x 4 grid of places; each hotspot zooms onto the centre of its place, and what lies
// there is laid out as the player sees it once zoomed: a point (X, Y) of the zoomed room area, at
// the hotspot's factor, is a point of the picture near the hotspot, and a child placed there is
// scaled down by the factor so it shows at its drawn size.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Recipes.h"

namespace levels::level8 {

constexpr double kPictureW = 1147, kPictureH = 659;
constexpr int kColumns = 6, kRows = 4;
constexpr double kCellW = kPictureW / kColumns, kCellH = kPictureH / kRows;
constexpr double kMidX = kPictureW / 2, kMidY = kPictureH / 2;

// The zoom-out and back buttons share the bottom-left corner, below the places' contents.
constexpr double kBackX = 90, kBackY = 680, kBackW = 160, kBackH = 80;

namespace colour {
constexpr uint32_t wall = 0xE4E9E0;
constexpr uint32_t cell = 0xD6DDD0;
constexpr uint32_t hotspot = 0xB8D8F0;
constexpr uint32_t fixture = 0xD8CFC0;   // cupboards, boxes, the door: what changes
constexpr uint32_t open = 0xF3EBDD;      // a fixture opened
constexpr uint32_t tappable = 0xFFD27A;  // a child that reacts to a tap
constexpr uint32_t link = 0xC8E6C0;      // a child that leads to another view
constexpr uint32_t target = 0xF4A6A6;    // where an item is used
constexpr uint32_t item = 0xA6E3A1;      // something to pick up
constexpr uint32_t clue = 0xFFF6C8;      // a code written somewhere
constexpr uint32_t lock = 0xCFE3F7;
constexpr uint32_t panel = 0xF6F0E0;
constexpr uint32_t icon = 0xDDEEFF;
constexpr uint32_t button = 0xFFD27F;
}  // namespace colour

// Where a hotspot points in the picture, and how far it zooms there.
struct Spot {
  double x, y;
  double factor;
};

// The centre of place (column, row).
constexpr Spot cellSpot(int column, int row, double factor) {
  return {(column + 0.5) * kCellW, (row + 0.5) * kCellH, factor};
}

// `child` placed where it shows at (X, Y) of the room area once the Panorama has zoomed onto
// `spot`.
inline engine::ChildDef seenAt(engine::ChildDef child, const Spot& spot, double X, double Y) {
  child.x = spot.x + (X - kMidX) / spot.factor;
  child.y = spot.y + (Y - kMidY) / spot.factor;
  child.scale = 1 / spot.factor;
  return child;
}

// Hotspot n's place and factor (its first factor where it has two), and, for the hotspots that
// zoom less once their lock is open, the same place at that later factor.
const Spot& spotOf(int hotspot);
Spot laterSpotOf(int hotspot);

// A labelled box of w x h centred on (x, y), and the children of props by what they are: big
// enough to tap on a phone once zoomed, captioned in a player's words.
inline engine::ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill,
                              std::string caption, int first = 0, int last = 0) {
  engine::ChildDef c = engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)), first, last);
  c.art.captionSize = 22;
  return c;
}
inline engine::ChildDef tapChild(std::string name, double x, double y, std::string caption, int first = 0,
                                 int last = 0) {
  return boxAt(std::move(name), x, y, 200, 80, colour::tappable, std::move(caption), first, last);
}
inline engine::ChildDef linkChild(std::string name, double x, double y, std::string caption, int first = 0,
                                  int last = 0) {
  return boxAt(std::move(name), x, y, 200, 80, colour::link, std::move(caption), first, last);
}
inline engine::ChildDef targetChild(int n, double x, double y, std::string caption, int first = 0, int last = 0) {
  return boxAt("hitstobj" + std::to_string(n), x, y, 200, 80, colour::target, std::move(caption), first, last);
}
inline engine::ChildDef thingChild(int item, double x, double y, std::string what, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 200, 80, colour::item, std::move(what) + " - take", first, last);
}

}  // namespace levels::level8

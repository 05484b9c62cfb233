#pragma once

// Placeholder look of room 9 and where its pieces stand. The Panorama picture is 1147 x 659 at
// home; each hotspot's contents are laid out as the player sees them once zoomed: a point
// (X, Y) of the zoomed room area, at the hotspot's factor, is a point of the picture near the
// hotspot, and a child placed there is scaled down by the factor so it shows at its drawn size.

#include <cstdint>
#include <string>

#include "levels/common/PanoramaPlaces.h"
#include "levels/common/Tables.h"
#include "stage/Geometry.h"

namespace levels::level9 {

constexpr double kPictureW = 1147, kPictureH = 659;
constexpr int kColumns = 4, kRows = 4;
constexpr double kCellW = kPictureW / kColumns, kCellH = kPictureH / kRows;

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE9E4D8;
constexpr uint32_t cell = 0xDCD3C2;
constexpr uint32_t piece = 0xC7B3F0;
}  // namespace colour

using common::fillRuns;

// What the room calls its 13 items, in its pickups and its bar alike.
inline constexpr const char* kItemNames[] = {"",     "bottle", "broom",       "heater pieces", "key",
                                             "glow stone", "hook box", "pipe", "colour card", "soap",
                                             "note", "door key", "card", "bulb"};

// Tappables big enough for a finger once zoomed.
constexpr common::Look look = common::Look{}
                                  .withItemNames(kItemNames)
                                  .withWall(colour::wall)
                                  .withTap({170, 80})
                                  .withTarget({170, 80})
                                  .withItem({170, 80});

// The picture's 4 x 4 grid of places.
constexpr common::PictureGrid grid{kPictureW, kPictureH, kColumns, kRows};

// Cell (column, row) of the grid, and its left (side 0) or right (side 1) half: the tile a place
// fills at home.
constexpr stage::Rect tileOf(int column, int row) { return {column * kCellW, row * kCellH, kCellW, kCellH}; }
constexpr stage::Rect halfTileOf(int column, int row, int side) {
  return {(column + 0.5 * side) * kCellW, row * kCellH, kCellW / 2, kCellH};
}

inline engine::ChildDef pieceChild(int k, double x, double y, int first = 0, int last = 0) {
  return boxAt("button" + std::to_string(k), x, y, 170, 80, colour::piece, "heater piece: take", first, last);
}

// The room's addfun1: a press on piece "button"+k of the stacked item 3 hides it, counts it on the
// icon and stores item 3 with the first piece only, so the pieces share one slot. A piece already
// taken is hidden.
inline engine::Action collectPiece(int k) {
  const std::string n = std::to_string(k), name = "button" + n;
  return when({is("k" + n)}, {hide(name)},
              {click(name, {hide(name), add("ggcout"), set("k" + n), when({eq("ggcout", 3)}, {set("ggvar")}),
                            writeNumber("@inventory.obj3.bols_txt", "ggcout"), store(3)})});
}

}  // namespace levels::level9

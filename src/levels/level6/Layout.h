#pragma once

// Room 6's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner. A prop is a caption strip (its art, naming the frame shown) with its
// children below the strip, so no child covers the caption.

#include <cstdint>
#include <string>
#include <vector>

#include "levels/common/Tables.h"

namespace levels::level6 {

using common::strip::kStrip;
using common::strip::kTapped;
using common::strip::kWide;
constexpr double kSeen = 36;    // centre of a 30-high picture just below the strip

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE6E0F0;
}  // namespace colour

// What the room's nine items are called, wherever they show.
constexpr const char* kItemNames[] = {"",          "pouch", "handle",    "lens", "map",
                                      "valve key", "pipe piece", "door key", "disc", "crank"};

constexpr common::Look look = common::storageBarLook()
                                  .withWall(colour::wall)
                                  .withItem({200, 80})
                                  .withTap({240, 80})
                                  .withTarget({240, 80})
                                  .withHotspot({kWide, 80})
                                  .withItemNames(kItemNames);

// The circle's shapes: the tiles' pictures, frame by frame.
inline const std::vector<std::string>& shapes() {
  static const std::vector<std::string> all = {"\u25CB", "\u25A1", "\u25B3", "\u2605",
                                               "\u2665", "\u263E", "\u271A", "\u25C6"};
  return all;
}

// The circle's tiles as they start and as they open it; the hints it shows (frames of its
// hint pictures) read, in order, as the tiles' solution.
const std::vector<int> kTilesStart = {5, 2, 1, 3, 4, 8, 6, 7};
const std::vector<int> kTilesSolved = {2, 4, 1, 3, 6, 5, 7, 8};
const std::vector<int> kHints = {7, 4, 5, 8, 2, 1, 3, 6};

// Frame F of a hint picture: the shape of the tile that belongs where hint frame F stands.
inline std::vector<std::string> hintLooks() {
  std::vector<std::string> looks(kHints.size());
  for (size_t k = 0; k < kHints.size(); ++k) looks[static_cast<size_t>(kHints[k] - 1)] = shapes()[kTilesSolved[k] - 1];
  return looks;
}

// The dial locks' codes, which the room's clues show each in its own way.
const std::vector<int> kDrawerCode = {2, 4, 1, 3};         // the ceiling's marks
const std::vector<int> kBoxCode = {2, 9, 3, 6};            // the drawing in the cabinet, in numerals
const std::vector<int> kSecondDrawerCode = {3, 6, 7, 10};  // the mirror's sign, back to front
const std::vector<int> kCaseCode = {3, 4, 2, 1};           // how far the water fills the case's cups

// A code as a clue writes it, each number by `write`, three spaces apart.
inline std::string decimal(int n) { return std::to_string(n); }
inline std::string spaced(const std::vector<int>& code, std::string (*write)(int) = decimal) {
  std::string out;
  for (int n : code) out += (out.empty() ? "" : "   ") + write(n);
  return out;
}

using common::fillRuns;

}  // namespace levels::level6

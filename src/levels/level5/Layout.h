#pragma once

// Room 5's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner.

#include <cstdint>
#include <string>
#include <vector>

#include "levels/common/Tables.h"

namespace levels::level5 {

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE4E8D8;
constexpr uint32_t clue = 0xFFF3B0;    // something that tells a code
constexpr uint32_t open = 0xBFE3B4;    // a compartment, lock or window that has opened
constexpr uint32_t moving = 0xF2E2A0;  // something on its way between two states
constexpr uint32_t water = 0xA9D2F2;
constexpr uint32_t dust = 0xCBBFA8;
}  // namespace colour

// What the room's 22 items are called, wherever they show.
constexpr const char* kItemNames[] = {
    "",           "blue brush",  "yellow brush", "black brush", "blue cream",    "pink cream",
    "green cream", "ink bottle", "pipette",      "star",        "moon",          "sun",
    "red soap",    "blue soap",    "aid kit",    "green soap",    "broom",       "arrow card",
    "screwdriver", "hook",       "trousers",     "wallet",      "window key"};

constexpr common::Look look = common::Look{}
                                  .withWall(colour::wall)
                                  .withItem({200, 80})
                                  .withTap({220, 80})
                                  .withTarget({240, 80})
                                  .withHotspot({182, 80})
                                  .withShortcut({260, 80})
                                  .withItemNames(kItemNames);

// A brush's legs: the cream (item 4, 5 or 6) that starts the leg at frame `start` and the clue it
// records. The brush's panel runs them; its bar icon names the cream that went on.
struct BrushLeg {
  int start;  // 2, 7 or 12
  int cream;
  std::string child, flag;
  int clue;
};
const std::vector<BrushLeg>& brushLegs(int brush);  // brush 1, 2 or 3

using common::fillRuns;

}  // namespace levels::level5

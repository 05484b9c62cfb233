#pragma once

// Room 1's own placeholder look: its colours and where its views place things; the rest is
// the shared look.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level1 {

// The persistent buttons keep the top strip and the bottom corners, so views place their own
// things between kViewTop and kViewFloor.
constexpr double kViewTop = 110, kViewFloor = 610;

namespace colour {
using namespace common::colour;
constexpr uint32_t dark = 0x2A2A3A;
}  // namespace colour

// What the room calls its 19 items, in its pickups and its bar alike.
inline constexpr const char* kItemNames[] = {
    "",      "cigarette",  "waste",    "tissues",     "plunger", "soap",         "brush",
    "soapy brush", "tweezers", "model bidet", "cloth", "razor", "foot mat",     "razor blade",
    "shampoo", "towel",    "band-aid box", "key",     "manicure kit", "nail file"};

constexpr common::Look look = common::Look{}
                                  .withPickups("thing")
                                  .withItemNames(kItemNames)
                                  .withItem({150, 44})
                                  .withHotspot({210, 44})
                                  .withTitle({300, 40, 460, 40});

}  // namespace levels::level1

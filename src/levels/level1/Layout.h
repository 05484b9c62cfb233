#pragma once

// Room 1's own placeholder look: its colours and where its views place things; the rest is
// the shared look.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level1 {

// The persistent buttons keep the top strip and the bottom corners, so views place their own
// things between kViewTop and kViewFloor.
constexpr double kViewTop = 110, kViewFloor = 610;

// The exhaust fan of "zs20" and its four screws, from its centre: the use target over each screw,
// the screw (and, once it is out, its hole) just below the target, all clear of the fan's caption.
constexpr double kFanX = 575, kFanY = 380, kFanW = 480, kFanH = 400;
inline constexpr double kScrewAt[4][2] = {{-160, -110}, {160, -110}, {-160, 100}, {160, 100}};
constexpr double kScrewBelow = 55;

// The cupboards and the basket of the lit main view and their zoom views: a caption strip over one
// row of parts.
constexpr double kCabinetW = 280, kCabinetH = 140, kCabinetPartY = 20;

namespace colour {
using namespace common::colour;
constexpr uint32_t dark = 0x2A2A3A;
constexpr uint32_t lit = 0xF3E6BE;  // a dark corner once the lights are on
constexpr uint32_t murky = 0xB4A98F;  // dirty water standing in the tub, unlike the blue of a place to look at
}  // namespace colour

// What the room calls its 19 items, in its pickups and its bar alike.
inline constexpr const char* kItemNames[] = {
    "",      "cigarette",  "waste",    "tissues",     "plunger", "soap",         "brush",
    "soapy brush", "tweezers", "model bidet", "cloth", "razor", "foot mat",     "razor blade",
    "shampoo", "towel",    "band-aid box", "key",     "manicure kit", "nail file"};

constexpr common::Look look = common::Look{}
                                  .withPickups("thing")
                                  .withItemNames(kItemNames)
                                  .withItem({150, 80})
                                  .withHotspot({210, 80})
                                  .withTitle({300, 40, 460, 40});

}  // namespace levels::level1

#pragma once

// Room 3's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner, so the views keep their tappables above y 620.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level3 {

namespace colour {
using namespace common::colour;
constexpr uint32_t glass = 0xC6ECF5;
}  // namespace colour

// What the room calls its 17 items, in its pickups and its bar alike.
inline constexpr const char* kItemNames[] = {
    "",      "chisel",      "clear box", "wrench",   "photo",   "note"     , "glove",  "letter"     , "robe",
    "jeans", "plunger",     "case key",  "fuel",     "box key", "lighter",   "flame",  "case",        "hammer"};

constexpr common::Look look = common::Look{}.withItemNames(kItemNames).withTap({150, 80});

}  // namespace levels::level3

#pragma once

// Room 5's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level5 {

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE4E8D8;
constexpr uint32_t clue = 0xFFF3B0;  // something that tells a code
}  // namespace colour

constexpr common::Look look =
    common::Look{}.withWall(colour::wall).withItem({110, 40}).withHotspot({150, 40}).withShortcut({260, 44});

}  // namespace levels::level5

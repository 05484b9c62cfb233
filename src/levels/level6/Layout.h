#pragma once

// Room 6's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner. A prop is a header strip with its caption; its children stand
// below the strip.

#include <cstdint>

#include "levels/common/Tables.h"

namespace levels::level6 {

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE6E0F0;
}  // namespace colour

constexpr common::Look look = common::storageBarLook().withWall(colour::wall).withItem({120, 40});

}  // namespace levels::level6

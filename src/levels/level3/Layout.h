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

constexpr common::Look look = common::Look{}.withTap({150, 44});

}  // namespace levels::level3

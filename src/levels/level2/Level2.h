#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level2 {

// Room 2's tables: 23 items, 32 views, 13 use rules, nine panels, four dial locks and a tile
// swap. The registry builds them once and every room of class "level2" shares them.
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level2

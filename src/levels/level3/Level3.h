#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level3 {

// Room 3, the bathroom: its tables for the standard engine, registered as "level3".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level3

#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level4 {

// Room 4, the bathroom: its tables for the standard engine, registered as "level4".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level4

#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level5 {

// Room 5, the workshop: its tables for the standard engine, registered as "level5".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level5

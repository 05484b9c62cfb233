#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level1 {

// Room 1, the dark bathroom, on the six-slot engine: class "level1".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level1

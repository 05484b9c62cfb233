#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level6 {

// Room 6, on the storage-bar engine.
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level6

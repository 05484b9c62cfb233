#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level8 {

// Room 8: one Panorama picture with four zoom views beside it, on the storage-bar engine,
// registered as "level8".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level8

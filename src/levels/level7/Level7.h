#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level7 {

// Room 7, the locked study: its tables for the storage-bar engine, registered as "level7".
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level7

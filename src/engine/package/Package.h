#pragma once

#include <memory>
#include <string>

#include "engine/Room.h"
#include "engine/package/BoundedJson.h"

namespace engine::package {

// Reads and checks a package completely: the JSON within its limits, the room's fields, every
// reference. Throws PackageError; nothing is built. The packing tool and the game share it.
std::shared_ptr<const RoomDef> readAndCheck(const std::string& bytes, int level, const PuzzleKinds& kinds);

}  // namespace engine::package

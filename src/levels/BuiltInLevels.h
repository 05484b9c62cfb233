#pragma once

#include <memory>
#include <vector>

#include "engine/Vocabulary.h"

namespace stage { class ClassRegistry; }

namespace levels {

// The tables of every built-in room, in level order.
std::vector<std::shared_ptr<const engine::RoomDef>> builtInRooms();

// Registers the room classes of the built-in levels under their class names ("level2", ...).
void registerBuiltInLevels(stage::ClassRegistry& registry);

}  // namespace levels

#pragma once

#include <string>
#include <vector>

#include "engine/Room.h"
#include "engine/Vocabulary.h"

namespace engine {

// Checks a room's tables before they are played: every flag, value, record, view, function,
// class, puzzle kind and item named exists, and every child a frame arms is placed on that
// frame. Returns one line per fault; empty when the tables are sound.
std::vector<std::string> validate(const RoomDef& room, const PuzzleKinds* kinds);

}  // namespace engine

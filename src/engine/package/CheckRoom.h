#pragma once

#include <set>
#include <string>

#include "engine/Room.h"

namespace engine::package {

// Names the engine itself gives the room's own children, reachable as "@name", under the
// room's engine variant.
struct EngineNames {
  std::set<std::string> roomChildren;       // "stop_mc", "backbtn", ...
  std::set<std::string> inventoryChildren;  // besides the slots "pos"k and the icons
};
EngineNames engineNames(const EngineVariant& variant);

// Checks every reference of a room read from a package, so that a room that passes cannot name
// something that is not there: actions, tests and children name declared flags, values, records,
// views, functions, items, classes and existing children; frames lie within their clips; puzzle
// kinds are known; nothing builds or calls itself without end. Throws PackageError.
void checkRoom(const RoomDef& room, const PuzzleKinds& kinds, int requestedLevel);

}  // namespace engine::package

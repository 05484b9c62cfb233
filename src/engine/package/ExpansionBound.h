#pragma once

#include <cstdint>

#include "engine/Room.h"

namespace engine::package {

// How large a room grows when it is built. A class holds children that may be classes again, so
// a small package can name an enormous tree (eight classes of 200 copies of the next are 200^8
// objects); the size is counted through the classes, without building anything.
struct ExpansionLimits {
  uint64_t maxObjects = 20000;  // a room is a few hundred
  int maxDepth = 24;            // objects inside objects, from the room down
};

struct Expansion {
  uint64_t objects = 0;
  int depth = 0;
};

// The size of the room as built; throws PackageError naming the place where a limit is passed
// (or where a class contains itself).
Expansion checkExpansion(const RoomDef& room, const ExpansionLimits& limits = {});

}  // namespace engine::package

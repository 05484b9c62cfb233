#pragma once

// The names a room's tables declare, gathered once for both table checks.

#include <set>
#include <string>

#include "engine/Vocabulary.h"

namespace engine {

struct RoomNames {
  std::set<std::string> flags;   // declared, each item's taken flag, each record's guards
  std::set<std::string> values;  // counters, each record's counter and order numbers, and every flag
  std::set<std::string> records, views, functions, shortcuts, classes;
};

RoomNames namesOf(const RoomDef& room);

}  // namespace engine

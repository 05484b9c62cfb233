#pragma once

// What every built-in room's set-up shares: its identity, its flag list made of named groups,
// its parts put together in order, and one build of its tables for the program's life.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace levels::common {

// Room `level`'s tables so far: class "levelN", its number and its item count.
engine::RoomDef newRoom(int level, int itemCount);

// The groups one after another ("n1".."n17", then "ph1".., then single names).
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> groups);

// An order record of three clues: its guards GUARD1..3, its counter, its order numbers NUMBER1..3.
engine::RecordDef orderRecord(std::string name, const std::string& guard, std::string counter,
                              const std::string& number);

// Adds each part's tables to the room, in the order given.
using Part = void (*)(engine::RoomDef&);
void addParts(engine::RoomDef& room, std::initializer_list<Part> parts);

// The tables `build` makes, built on first use and shared by every room of the class.
template <engine::RoomDef (*build)()>
std::shared_ptr<const engine::RoomDef> builtOnce() {
  static const std::shared_ptr<const engine::RoomDef> def = std::make_shared<const engine::RoomDef>(build());
  return def;
}

}  // namespace levels::common

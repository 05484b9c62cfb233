/*
 * Shared builders for a room's tables: they return fresh values, except addParts, which fills in
 * the caller's room.
 */
#include "levels/common/RoomSetup.h"

#include "engine/Recipes.h"

namespace levels::common {

engine::RoomDef newRoom(int level, int itemCount) {
  engine::RoomDef room;
  room.className = "level" + std::to_string(level);
  room.level = level;
  room.itemCount = itemCount;
  return room;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> out;
  for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
  return out;
}

engine::RecordDef orderRecord(std::string name, const std::string& guard, std::string counter,
                              const std::string& number) {
  return {std::move(name), engine::names(guard, 1, 3), std::move(counter), engine::names(number, 1, 3)};
}

void addParts(engine::RoomDef& room, std::initializer_list<Part> parts) {
  // Each part gets the same room by reference and sees what earlier parts left there, so one that
  // extends another's tables must come later.
  for (Part add : parts) add(room);
}

}  // namespace levels::common

#include "levels/level6/Level6.h"

#include "engine/Recipes.h"
#include "engine/Variants.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

using namespace engine;

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> flags;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 24}) flags.push_back("open" + std::to_string(n));
  for (auto group : {names("use", 1, 6), names("fr", 1, 3), names("fr", 11, 12)})
    flags.insert(flags.end(), group.begin(), group.end());
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level6";
  room.level = 6;
  room.itemCount = 9;
  useStorageBarEngine(room);
  room.flags = roomFlags();
  addViews(room);
  addRules(room);
  addLocks(room);
  addProps(room);
  addPanelProps(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() {
  static const std::shared_ptr<const RoomDef> def = std::make_shared<const RoomDef>(build());
  return def;
}

}  // namespace levels::level6

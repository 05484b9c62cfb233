#include "levels/level7/Level7.h"

#include "engine/Recipes.h"
#include "engine/Variants.h"
#include "levels/level7/Parts.h"

namespace levels::level7 {

using namespace engine;

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> flags;
  for (auto group : {names("open", 1, 5), names("open", 7, 7), names("open", 9, 12), names("open", 14, 14),
                     names("open", 16, 18), names("use", 1, 5), names("fr", 1, 2), names("fr", 11, 12)})
    flags.insert(flags.end(), group.begin(), group.end());
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level7";
  room.level = 7;
  room.itemCount = 7;
  useStorageBarEngine(room);
  room.flags = roomFlags();
  // The press-counting lock's two counts; its own build sets them to 0.
  room.counters = {"count", "count1"};
  addViews(room);
  addRules(room);
  addPanels(room);
  addContainers(room);
  addUseProps(room);
  addLocks(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() {
  static const std::shared_ptr<const RoomDef> def = std::make_shared<const RoomDef>(build());
  return def;
}

}  // namespace levels::level7

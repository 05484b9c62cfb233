#include "levels/level3/Level3.h"

#include "engine/Recipes.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

using namespace engine;

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> flags = names("n", 1, 17);
  for (auto group : {names("ph", 1, 7), names("ph", 10, 13), names("ph", 15, 16),
                     names("ph", 18, 22), names("use", 1, 7), names("fr", 1, 2)})
    flags.insert(flags.end(), group.begin(), group.end());
  for (const char* f : {"a7", "a13", "a14", "a15", "a17", "opensymbol", "opendress", "openrobe",
                        "opensinks", "moble", "moble1", "shake", "shake1", "shake2", "stickvar"})
    flags.push_back(f);
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level3";
  room.level = 3;
  room.itemCount = 17;
  room.flags = roomFlags();
  room.records = {{"pusharr", names("arrbool", 1, 3), "cl1", names("cn", 1, 3)}};
  addViews(room);
  addRules(room);
  addPanels(room);
  addItems(room);
  addLocks(room);
  addViewProps(room);
  addPanelProps(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() {
  static const std::shared_ptr<const RoomDef> def = std::make_shared<const RoomDef>(build());
  return def;
}

}  // namespace levels::level3

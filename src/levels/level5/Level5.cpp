#include "levels/level5/Level5.h"

#include "engine/Recipes.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

using namespace engine;

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> flags = names("n", 1, 22);
  // ph12 and ph13 are set by the window's and the mirror's links, though nothing reads them.
  for (auto group : {names("use", 1, 14), names("ph", 1, 19), names("fr", 1, 5)})
    flags.insert(flags.end(), group.begin(), group.end());
  for (const char* f : {"a9", "a10", "a11", "a13", "a21", "a22", "opensymbol", "openbondage",
                        "opennumber", "openshamboo", "openarrow", "openpuzzle", "openwheel",
                        "openclues", "waterclue", "waterg"})
    flags.push_back(f);
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level5";
  room.level = 5;
  room.itemCount = 22;
  room.flags = roomFlags();
  room.records = {{"pusharr", names("arrbool", 1, 3), "cl1", names("cn", 1, 3)},
                  {"pusharr1", names("arrbol", 1, 3), "gl1", names("gn", 1, 3)},
                  {"pusharray", names("arrbo", 1, 3), "kl1", names("kn", 1, 3)}};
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

}  // namespace levels::level5

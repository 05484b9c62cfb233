#include "levels/level9/Level9.h"

#include "engine/Recipes.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

using namespace engine;

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> flags;
  for (auto group : {names("k", 3, 5), names("use", 1, 9), names("fr", 1, 4)}) flags.insert(flags.end(), group.begin(), group.end());
  for (const char* f : {"ggvar", "ph1", "ph2", "ph3", "ph5", "ph6", "ph7", "phm", "openNumber", "openNumb", "openBrush",
                        "opencolors", "openTapp", "openFlower", "openSwap", "openSwapPS", "openTwo", "openGlow", "a3",
                        "a13", "vm2", "vm3"})
    flags.push_back(f);
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level9";
  room.level = 9;
  room.itemCount = 13;
  room.startDelayMs = 0;
  room.stepDelayMs = 300;
  room.keepDetachedWork = true;
  room.flags = roomFlags();
  room.counters = {"ggcout"};
  room.engine.panelInX = room.engine.panelOutX = 573.15;
  room.engine.panelInY = 331.2;
  room.engine.panelOutY = 1211.2;
  addPicture(room);
  addProps(room);
  addLocks(room);
  addPanels(room);
  addItems(room);
  addRules(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() {
  static const std::shared_ptr<const RoomDef> def = std::make_shared<const RoomDef>(build());
  return def;
}

}  // namespace levels::level9

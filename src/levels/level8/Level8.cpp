#include "levels/level8/Level8.h"

#include "engine/Variants.h"
#include "levels/common/Tables.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> use, open;
  for (int n : {1, 2, 3, 5, 7, 8, 13, 16, 17, 18, 19, 20, 21, 24, 25}) use.push_back("use" + std::to_string(n));
  for (int n : {3, 4, 5, 12, 15, 16, 22, 30}) open.push_back("open" + std::to_string(n));
  return joined({use, open,
                 {"openvar", "openvar1", "openvar7", "openvarb", "openvar9", "openvar26", "openvart", "openvarv",
                  "openvartsk", "fr1", "fr2", "fr12", "a22", "fr24", "fr121", "fr14", "fr15", "fr21"}});
}

// The storage bar with level 8's panels: dropped in from above the room, closed a moment after
// the tap, every close button named close1. The zoom views have back buttons of their own.
void useLevel8Engine(RoomDef& room) {
  useStorageBarEngine(room);
  room.startDelayMs = 0;
  EngineVariant& e = room.engine;
  e.backButton = "";
  e.closeName = "close1";
  e.panelDropsIn = true;
  e.panelFromX = 573, e.panelFromY = -400;
  e.panelInX = 573, e.panelInY = 335;
  e.panelOutX = 573, e.panelOutY = -335;
  e.panelInMs = e.panelOutMs = 500;
  e.panelCloseDelayMs = 200;
}

RoomDef build() {
  RoomDef room = newRoom(8, 24);
  useLevel8Engine(room);
  room.flags = roomFlags();
  addParts(room, {addViews, addPicture, addProps, addLocks, addPanels, addRules});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level8

/*
 * Builds the definition of room 9: it sets the timings, flags, counter and panel positions, then
 * lets each part function add its own tables to the same RoomDef. roomDef hands out the result as
 * shared, read-only data.
 */
#include "levels/level9/Level9.h"

#include "levels/common/Tables.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

std::vector<std::string> roomFlags() {
  return joined({names("k", 3, 5), names("use", 1, 9), names("fr", 1, 4),
                 {"ggvar", "ph1", "ph2", "ph3", "ph5", "ph6", "ph7", "phm", "openNumber", "openNumb", "openBrush",
                  "opencolors", "openTapp", "openFlower", "openSwap", "openSwapPS", "openTwo", "openGlow", "a3", "a13",
                  "vm2", "vm3"}});
}

RoomDef build() {
  RoomDef room = newRoom(9, 13);
  room.startDelayMs = 0;
  room.stepDelayMs = 300;
  room.keepDetachedWork = true;
  room.scoreRecordsProgress = true;
  room.flags = roomFlags();
  room.counters = {"ggcout"};
  // In and out share one x, so a panel's two positions differ by height alone, 880 units apart.
  room.engine.panelIn.x = room.engine.panelOut.x = 573.15;
  room.engine.panelIn.y = 331.2;
  room.engine.panelOut.y = 1211.2;
  addParts(room, {addPicture, addProps, addLocks, addPanels, addItems, addRules});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level9

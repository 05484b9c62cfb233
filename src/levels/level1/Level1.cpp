/*
 * Builds room 1's tables on the first roomDef call and hands out that same read-only definition
 * afterwards. The basic settings and state names go in first, then the parts.
 */
#include "levels/level1/Level1.h"

#include "engine/Variants.h"
#include "levels/common/Tables.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

std::vector<std::string> roomFlags() {
  return joined({{"lightsOn", "extra7", "extra13", "extra17", "extra19"}, names("dummyVar", 1, 47), names("d", 1, 17),
                 names("scissorVar", 1, 3), names("bladeVar", 1, 3), names("bottleVar", 1, 3),
                 names("firstAidObjVar", 1, 3)});
}

RoomDef build() {
  RoomDef room = newRoom(1, 19);
  room.engine = sixSlotEngine();
  room.stepDelayMs = 300;
  room.keepDetachedWork = true;
  room.flags = roomFlags();
  room.counters = {"wasteCount", "tissueCount", "tId", "timeCount"};
  // addLocks appends its dials to views already in the room, so addViews must run before it.
  addParts(room, {addControls, addViews, addScenes, addRules, addPanels, addItems, addLocks, addProps, addFan});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level1

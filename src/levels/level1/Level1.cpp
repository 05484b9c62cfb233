#include "levels/level1/Level1.h"

#include "levels/common/Tables.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

// The six-slot engine: taps on release, pickups "thing"N with taken flags "temp"N, a bar of six
// slots without pages, a selection that only an icon tap changes, panels named after their item.
EngineVariant sixSlotEngine() {
  EngineVariant v;
  v.pickupPrefix = "thing";
  v.takenPrefix = "temp";
  v.backButton = "bck_btn";
  v.panelBlocker = "stopPanel";
  v.panelPrefix = "panelMc";
  v.panelSuffix = "";
  v.closePrefix = "closeMc";
  v.panelInX = 578.75;
  v.panelInY = 318.65;
  v.panelOutX = 418;
  v.panelOutY = 1213;
  v.panelInMs = 500;
  v.panelOutMs = 700;
  v.slots = 6;
  v.pagedBar = false;
  v.tapOnClick = true;
  v.startAtOnce = true;
  v.stickySelection = true;
  return v;
}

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
  addParts(room, {addControls, addViews, addScenes, addRules, addPanels, addItems, addLocks, addProps, addFan});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level1

#include "levels/level1/Level1.h"

#include "engine/Recipes.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

using namespace engine;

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
  std::vector<std::string> flags = {"lightsOn", "extra7", "extra13", "extra17", "extra19"};
  for (auto group : {names("dummyVar", 1, 47), names("d", 1, 17), names("scissorVar", 1, 3),
                     names("bladeVar", 1, 3), names("bottleVar", 1, 3), names("firstAidObjVar", 1, 3)})
    flags.insert(flags.end(), group.begin(), group.end());
  return flags;
}

RoomDef build() {
  RoomDef room;
  room.className = "level1";
  room.level = 1;
  room.itemCount = 19;
  room.engine = sixSlotEngine();
  room.stepDelayMs = 300;
  room.keepDetachedWork = true;
  room.flags = roomFlags();
  room.counters = {"wasteCount", "tissueCount", "tId", "timeCount"};
  addControls(room);
  addViews(room);
  addScenes(room);
  addRules(room);
  addPanels(room);
  addItems(room);
  addLocks(room);
  addProps(room);
  addFan(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() {
  static const std::shared_ptr<const RoomDef> def = std::make_shared<const RoomDef>(build());
  return def;
}

}  // namespace levels::level1

/*
 * Builds engine settings from a default EngineVariant, overwriting just the fields that differ, so
 * a field left out keeps the standard engine's value. The two functions that take a RoomDef write
 * those settings and the room's timings into it, the panorama one as a second layer over the
 * storage-bar one.
 */
#include "engine/Variants.h"

namespace engine {

EngineVariant sixSlotEngine() {
  EngineVariant v;
  v.pickupPrefix = "thing";
  v.takenPrefix = "temp";
  v.backButton = "bck_btn";
  v.panelBlocker = "stopPanel";
  v.panelPrefix = "panelMc";
  v.panelSuffix = "";
  v.closePrefix = "closeMc";
  v.panelIn = {578.75, 318.65, 500};
  v.panelOut = {418, 1213, 700};
  v.slots = 6;
  v.pagedBar = false;
  v.tapOnClick = true;
  v.startAtOnce = true;
  v.stickySelection = true;
  return v;
}

EngineVariant storageBarEngine() {
  EngineVariant v;
  v.bar = "storagedevice";
  v.iconPrefix = "stobj";
  v.slotItemField = "objectId";
  v.pickupPrefix = "thing";
  v.takenPrefix = "th";
  v.useTargetPrefix = "hitstobj";
  v.backButton = "back_btn";
  v.backStackField = "backarray";
  v.startedField = "gamestart";
  v.panelBlocker = "panel_stop_mc";
  v.panelSuffix = "";
  v.nextBlocker = "nhit";
  v.prevBlocker = "phit";
  v.pageZeroRuleSlot = 5;
  v.lastPage = 5;
  v.startArrowAlpha = 0.58;
  v.hidePanelBlockerEachStart = true;
  v.iconGlow = {0xFFFFFF, 1.0, 5, 5, 4, 4};
  v.slotGlow = {0xFFFFFF, 1.0, 7, 7, 5, 5};
  v.panelIn = {557, 309, 500};
  v.panelOut = {594.15, 1406.3, 1000};
  return v;
}

void useStorageBarEngine(RoomDef& room) {
  room.engine = storageBarEngine();
  room.startDelayMs = 10;
  room.stepDelayMs = 400;
  room.keepDetachedWork = true;
}

void usePanoramaStorageBar(RoomDef& room) {
  // Has to come first: it assigns the whole engine struct, so an override written before it would
  // be lost. It also sets the 10 ms start delay that the next line puts back to 0.
  useStorageBarEngine(room);
  room.startDelayMs = 0;
  EngineVariant& v = room.engine;
  v.hideBlockerEachStart = false;
  v.backButton = "";
  v.closeName = "close1";
  v.panelDropsIn = true;
  v.panelFrom = {573, -400};
  v.panelIn = {573, 335, 500};
  v.panelOut = {573, -335, 500};
  v.panelCloseDelayMs = 200;
  v.propTapsOnClick = true;
  room.panorama.cancelSettleOnZoomOut = true;
  room.panorama.exitZoomOutFunction = "pbackfunf";
}

}  // namespace engine

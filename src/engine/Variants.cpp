#include "engine/Variants.h"

namespace engine {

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
  v.panelInX = 557;
  v.panelInY = 309;
  v.panelOutX = 594.15;
  v.panelOutY = 1406.3;
  v.panelInMs = 500;
  v.panelOutMs = 1000;
  return v;
}

void useStorageBarEngine(RoomDef& room) {
  room.engine = storageBarEngine();
  room.startDelayMs = 10;
  room.stepDelayMs = 400;
  room.keepDetachedWork = true;
}

}  // namespace engine

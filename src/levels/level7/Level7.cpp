/*
 * Builds room 7's definition once and shares it: flags and counters first, then the tables that
 * each add function fills in.
 */
#include "levels/level7/Level7.h"

#include "levels/common/Tables.h"
#include "engine/Variants.h"
#include "levels/level7/Parts.h"

namespace levels::level7 {

namespace {

// Ranges include both ends: ("open", 7, 7) gives just "open7".
std::vector<std::string> roomFlags() {
  return joined({names("open", 1, 5), names("open", 7, 7), names("open", 9, 12), names("open", 14, 14),
                 names("open", 16, 18), names("use", 1, 5), names("fr", 1, 2), names("fr", 11, 12)});
}

RoomDef build() {
  RoomDef room = newRoom(7, 7);
  useStorageBarEngine(room);
  room.flags = roomFlags();
  // The press-counting lock's two counts; its own build sets them to 0.
  room.counters = {"count", "count1"};
  // addPanels loops up to room.itemCount, so that must already be set; addLocks replaces
  // room.puzzles whole.
  addParts(room, {addViews, addRules, addPanels, addContainers, addUseProps, addLocks});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level7

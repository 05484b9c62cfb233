/*
 * Builds room 6's definition through builtOnce: build() makes a new room, sets its engine and
 * flags, then lets the part functions fill its tables in turn. The flag list skips open16 and
 * open18 to open23.
 */
#include "levels/level6/Level6.h"

#include "levels/common/Tables.h"
#include "engine/Variants.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> open;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 24}) open.push_back("open" + std::to_string(n));
  return joined({open, names("use", 1, 6), names("fr", 1, 3), names("fr", 11, 12)});
}

RoomDef build() {
  RoomDef room = newRoom(6, 9);
  useStorageBarEngine(room);
  room.flags = roomFlags();
  addParts(room, {addViews, addRules, addLocks, addProps, addPanelProps});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level6

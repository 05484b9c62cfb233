/*
 * Assembles room 8's definition: build() starts a new room, turns on the storage bar, lists the
 * flags and passes the room through the six adders, and roomDef() hands out the result read-only
 * through builtOnce.
 */
#include "levels/level8/Level8.h"

#include "engine/Variants.h"
#include "levels/common/Tables.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

std::vector<std::string> roomFlags() {
  std::vector<std::string> use, open;
  // The numbers have gaps and the two lists differ: 16 gives both "use16" and "open16", 30 gives
  // "open30" alone.
  for (int n : {1, 2, 3, 5, 7, 8, 13, 16, 17, 18, 19, 20, 21, 24, 25}) use.push_back("use" + std::to_string(n));
  for (int n : {3, 4, 5, 12, 15, 16, 22, 30}) open.push_back("open" + std::to_string(n));
  return joined({use, open,
                 {"openvar", "openvar1", "openvar7", "openvarb", "openvar9", "openvar26", "openvart", "openvarv",
                  "openvartsk", "fr1", "fr2", "fr12", "a22", "fr24", "fr121", "fr14", "fr15", "fr21"}});
}

RoomDef build() {
  RoomDef room = newRoom(8, 24);
  usePanoramaStorageBar(room);
  room.flags = roomFlags();
  addParts(room, {addViews, addPicture, addProps, addLocks, addPanels, addRules});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level8

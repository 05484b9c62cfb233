/*
 * Builds the definition of room 3 from its flags, one order record and the part functions, which
 * fill the same RoomDef in turn; roomDef hands out the result through builtOnce.
 */
#include "levels/level3/Level3.h"

#include "levels/common/Tables.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

std::vector<std::string> roomFlags() {
  // The ph numbers have gaps: 8, 9, 14 and 17 are not declared here.
  return joined({names("n", 1, 17), names("ph", 1, 7), names("ph", 10, 13), names("ph", 15, 16), names("ph", 18, 22),
                 names("use", 1, 7), names("fr", 1, 2),
                 {"a7", "a13", "a14", "a15", "a17", "opensymbol", "opendress", "openrobe", "opensinks", "moble",
                  "moble1", "shake", "shake1", "shake2", "stickvar"}});
}

RoomDef build() {
  RoomDef room = newRoom(3, 17);
  room.flags = roomFlags();
  room.records = {orderRecord("pusharr", "arrbool", "cl1", "cn")};
  addParts(room, {addViews, addRules, addPanels, addItems, addLocks, addViewProps, addPanelProps});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level3

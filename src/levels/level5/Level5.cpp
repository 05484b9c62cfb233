/*
 * Assembles room 5's table. The flags and order records go in first, then each add function fills
 * its own part, and the finished room is shared read-only.
 */
#include "levels/level5/Level5.h"

#include "levels/common/Tables.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

// ph12 and ph13 are set by the window's and the mirror's links, though nothing reads them.
std::vector<std::string> roomFlags() {
  return joined({names("n", 1, 22), names("use", 1, 14), names("ph", 1, 19), names("fr", 1, 5),
                 {"a9", "a10", "a11", "a13", "a21", "a22", "opensymbol", "openbondage", "opennumber", "openshamboo",
                  "openarrow", "openpuzzle", "openwheel", "openclues", "waterclue", "waterg"}});
}

RoomDef build() {
  RoomDef room = newRoom(5, 22);
  room.flags = roomFlags();
  room.records = {orderRecord("pusharr", "arrbool", "cl1", "cn"), orderRecord("pusharr1", "arrbol", "gl1", "gn"),
                  orderRecord("pusharray", "arrbo", "kl1", "kn")};
  // The panels, locks and use rules are assigned whole, so an entry put there by an earlier part
  // would be lost; props are only appended.
  addParts(room, {addViews, addRules, addPanels, addItems, addLocks, addViewProps, addPanelProps});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level5

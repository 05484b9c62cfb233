/*
 * Builds the room's definition: an empty room gets its flags, counter and clue record, the part
 * functions fill in its tables, and a last pass raises small captions to kCaption. That pass has
 * to stay last, since it changes only what is already in the room. roomDef hands the result out
 * read-only.
 */
#include "levels/level4/Level4.h"

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

// No ph8: the door's tap sets no flag.
std::vector<std::string> roomFlags() {
  return joined({names("n", 1, 13),
                 names("use", 1, 7),
                 names("ph", 12, 18),
                 names("fr", 1, 3),
                 names("tool", 1, 6),
                 {"ph1", "ph3", "ph4", "ph6", "phn", "a11", "a12", "openclue", "numclues", "opensymbol", "opentowel",
                  "openpuz", "openweel"}});
}

// Every caption of the room is readable on a phone, whatever size the shared shorthands give.
void readableCaptions(stage::Art& art) {
  if (art.captionSize < kCaption) art.captionSize = kCaption;
}
void readableCaptions(std::vector<ChildDef>& children) {
  for (ChildDef& c : children) readableCaptions(c.art);
}
void readableCaptions(RoomDef& room) {
  for (ViewDef& v : room.views) readableCaptions(v.children);
  for (PropDef& p : room.props) {
    readableCaptions(p.art);
    readableCaptions(p.children);
  }
  for (PanelDef& p : room.panels) readableCaptions(p.children);
  for (ItemDef& i : room.items) readableCaptions(i.art);
  for (PuzzleDef& p : room.puzzles) readableCaptions(p.art);
}

RoomDef build() {
  RoomDef room = newRoom(4, 13);
  room.flags = roomFlags();
  room.counters = {"cmt1"};
  room.records = {orderRecord("pusharr", "arrbool", "cl1", "cn")};
  // The two prop parts append to room.props, so both sets stay; views, use rules, panels and locks
  // are assigned whole, so a second part filling one of those would replace the first.
  addParts(room, {addViews, addRules, addPanels, addItems, addLocks, addViewProps, addPanelProps});
  readableCaptions(room);
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level4

#pragma once

// The parts of room 7's tables, one file each; Level7.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level7 {

void addViews(engine::RoomDef& room);       // views, hotspot table and restores
void addRules(engine::RoomDef& room);       // use rules, clean-ups, exit function
void addPanels(engine::RoomDef& room);      // the two examine panels, their contents, the icons
void addContainers(engine::RoomDef& room);  // closed containers, their copies, dial pictures
void addUseProps(engine::RoomDef& room);    // the clips that carry out item uses, the tap, exit
void addLocks(engine::RoomDef& room);       // four dial locks, the tile swap, the press lock

}  // namespace levels::level7

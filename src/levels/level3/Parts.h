#pragma once

// The parts of room 3's tables, one file each; Level3.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level3 {

void addViews(engine::RoomDef& room);     // views, hotspots, shortcuts and restores
void addRules(engine::RoomDef& room);     // use rules, clean-ups, tilt step, exit function
void addPanels(engine::RoomDef& room);    // the nine examine panels
void addItems(engine::RoomDef& room);     // inventory icons
void addLocks(engine::RoomDef& room);     // the two dial locks
void addViewProps(engine::RoomDef& room); // props standing in views
void addPanelProps(engine::RoomDef& room);// props inside panels and the icon of item 4

}  // namespace levels::level3

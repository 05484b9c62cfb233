#pragma once

// The parts of room 4's tables, one file each; Level4.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level4 {

void addViews(engine::RoomDef& room);       // views, hotspots, shortcuts and restores
void addRules(engine::RoomDef& room);       // use rules, clean-ups and the exit function
void addPanels(engine::RoomDef& room);      // the six examine panels
void addItems(engine::RoomDef& room);       // inventory icons
void addLocks(engine::RoomDef& room);       // the two dial locks and the button lock
void addViewProps(engine::RoomDef& room);   // props standing in views
void addPanelProps(engine::RoomDef& room);  // props inside panels

}  // namespace levels::level4

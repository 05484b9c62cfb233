#pragma once

// The parts of room 5's tables, one file each; Level5.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level5 {

void addViews(engine::RoomDef& room);      // views, hotspots, shortcuts and restores
void addRules(engine::RoomDef& room);      // use rules, clean-ups, collection and selection steps
void addPanels(engine::RoomDef& room);     // the eleven examine panels
void addItems(engine::RoomDef& room);      // inventory icons, with the clues of items 9 to 11
void addLocks(engine::RoomDef& room);      // the six dial locks and the wheels lock
void addViewProps(engine::RoomDef& room);  // props standing in views
void addPanelProps(engine::RoomDef& room); // props inside panels

}  // namespace levels::level5

#pragma once

// The parts of room 1's tables, one file each; Level1.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level1 {

void addControls(engine::RoomDef& room);  // room children: buttons, arrows, tag, home dialog, clock
void addViews(engine::RoomDef& room);     // the 22 views and what each restores when shown
void addScenes(engine::RoomDef& room);    // the scenes of the two main views and their twins
void addRules(engine::RoomDef& room);     // collect steps, stacked pieces, use rules, functions
void addPanels(engine::RoomDef& room);    // the seven examine panels and what they hold
void addItems(engine::RoomDef& room);     // inventory icons
void addLocks(engine::RoomDef& room);     // the four dial locks
void addProps(engine::RoomDef& room);     // the props of the zoom views
void addFan(engine::RoomDef& room);       // the exhaust fan, the exit

}  // namespace levels::level1

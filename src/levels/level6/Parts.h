#pragma once

// The parts of room 6's tables, one file each; Level6.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level6 {

void addViews(engine::RoomDef& room);   // views, hotspots and what each view restores
void addRules(engine::RoomDef& room);   // use rules, panels, clean-ups, items, exit function
void addLocks(engine::RoomDef& room);   // five dial locks, the tile swap and the line puzzle
void addProps(engine::RoomDef& room);   // containers, their copies, the use clips, the doors
void addPanelProps(engine::RoomDef& room);  // panel contents, icons with an examined look

}  // namespace levels::level6

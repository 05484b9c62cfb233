#pragma once

// The parts of room 8's tables, one file each; Level8.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level8 {

void addViews(engine::RoomDef& room);   // the Panorama view, its hotspots and factors, the zoom views
void addPicture(engine::RoomDef& room); // the picture and what its build restores
void addProps(engine::RoomDef& room);   // the cupboards, fittings and the door in the picture
void addLocks(engine::RoomDef& room);   // six dial locks, the tile swap and the rotary dial
void addPanels(engine::RoomDef& room);  // the nine examine panels, their contents, the icons
void addRules(engine::RoomDef& room);   // use rules, clean-ups, the exit function

}  // namespace levels::level8

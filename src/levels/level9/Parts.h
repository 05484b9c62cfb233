#pragma once

// The parts of room 9's tables, one file each; Level9.cpp puts them together.

#include "engine/Vocabulary.h"

namespace levels::level9 {

void addPicture(engine::RoomDef& room);  // the Panorama: its picture, hotspots and factors
void addProps(engine::RoomDef& room);    // the props standing in the picture
void addLocks(engine::RoomDef& room);    // six dial locks, two tile swaps and the chase board
void addPanels(engine::RoomDef& room);   // the six examine panels and what they hold
void addItems(engine::RoomDef& room);    // inventory icons, the stacked item
void addRules(engine::RoomDef& room);    // use rules, clean-ups, the sensor, the exit function

}  // namespace levels::level9

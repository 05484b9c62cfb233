#pragma once

// The pieces room 2's tables are made of, one function per table.

#include "engine/Vocabulary.h"

namespace levels::level2 {

void addItems(engine::RoomDef& room);
void addProps(engine::RoomDef& room);
void addLocks(engine::RoomDef& room);
void addViews(engine::RoomDef& room);
void addUseRules(engine::RoomDef& room);
void addPanels(engine::RoomDef& room);

}  // namespace levels::level2

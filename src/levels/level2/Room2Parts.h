#pragma once

// The pieces room 2's tables are made of, one function per table.

#include <string>
#include <vector>

#include "engine/Recipes.h"

namespace levels::level2 {

std::string itemName(int item);  // "shirt"

// Placeholder art shared by the tables.
engine::ChildDef pickupAt(int item, double x, double y, double w = 150, double h = 50);
engine::ChildDef buttonAt(const std::string& name, const std::string& caption, double x, double y,
                          double w = 150, double h = 50, int first = 0, int last = 0);
engine::ChildDef targetAt(int number, const std::string& caption, double x, double y, double w = 150,
                          double h = 50, int first = 0, int last = 0);

void addItems(engine::RoomDef& room);
void addProps(engine::RoomDef& room);
void addPuzzles(engine::RoomDef& room);
void addViews(engine::RoomDef& room);
void addUseRules(engine::RoomDef& room);
void addPanels(engine::RoomDef& room);

}  // namespace levels::level2

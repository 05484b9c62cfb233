#pragma once

// Placeholder look of room 6: one palette and shorthands for labelled boxes, so that the tables
// say where things are and what they read.

#include <cstdint>
#include <string>

#include "engine/Recipes.h"

namespace levels::level6 {

// The room area a view draws on; the back button sits in its bottom-left corner.
constexpr double kViewW = 1150, kViewH = 710;

namespace colour {
constexpr uint32_t wall = 0xE6E0F0;
constexpr uint32_t hotspot = 0xB8D8F0;
constexpr uint32_t fixture = 0xD8CFC0;   // containers and the things items are used on
constexpr uint32_t tappable = 0xFFD27A;  // a child that reacts to a press
constexpr uint32_t target = 0xF4A6A6;    // a use target
constexpr uint32_t item = 0xA6E3A1;      // something to pick up
constexpr uint32_t picture = 0xECECEC;   // seen, not operable here
constexpr uint32_t dial = 0xFFFFFF;
constexpr uint32_t icon = 0xDDEEFF;
}  // namespace colour

// A labelled box of w x h centred on (x, y).
inline engine::ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill,
                              std::string caption, int first = 0, int last = 0) {
  return engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)), first, last);
}

// Children of props, by what they are. A prop is a header strip with its caption; its children
// stand below the strip.
inline engine::ChildDef tapChild(std::string name, double x, double y, std::string caption, int first = 0,
                                 int last = 0) {
  return boxAt(std::move(name), x, y, 170, 40, colour::tappable, std::move(caption), first, last);
}
inline engine::ChildDef targetChild(int n, double x, double y, std::string caption, int first = 0, int last = 0) {
  return boxAt("hitstobj" + std::to_string(n), x, y, 170, 40, colour::target, std::move(caption), first, last);
}
inline engine::ChildDef itemChild(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 120, 40, colour::item,
               "item " + std::to_string(item) + ": take", first, last);
}
// A picture of an item: seen here, taken elsewhere.
inline engine::ChildDef itemPicture(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 120, 40, colour::picture,
               "item " + std::to_string(item) + " (seen)", first, last);
}

}  // namespace levels::level6

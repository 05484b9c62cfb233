#pragma once

// Room 2's own placeholder look: its palette and its shorthands for labelled boxes, sized
// 150 x 50 unless a table says otherwise.

#include <cstdint>
#include <string>

#include "levels/common/Tables.h"

namespace levels::level2 {

std::string itemName(int item);  // "shirt"

namespace colour {
constexpr uint32_t pickup = 0xFFE08A;
constexpr uint32_t button = 0x9ED8FF;
constexpr uint32_t target = 0xC8F7C5;
}  // namespace colour

inline engine::ChildDef pickupAt(int item, double x, double y, double w = 150, double h = 50) {
  return boxAt("object" + std::to_string(item), x, y, w, h, colour::pickup,
               "take: " + std::to_string(item) + " " + itemName(item));
}
inline engine::ChildDef buttonAt(const std::string& name, const std::string& caption, double x, double y,
                                 double w = 150, double h = 50, int first = 0, int last = 0) {
  return boxAt(name, x, y, w, h, colour::button, caption, first, last);
}
inline engine::ChildDef targetAt(int number, const std::string& caption, double x, double y, double w = 150,
                                 double h = 50, int first = 0, int last = 0) {
  return boxAt("hitobj" + std::to_string(number), x, y, w, h, colour::target, "use on: " + caption, first, last);
}

}  // namespace levels::level2

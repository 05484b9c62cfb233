#pragma once

// Room 2's own placeholder look: its palette and its shorthands for labelled boxes, 150 x 80
// unless a table says otherwise (whatever takes a tap is at least 80 x 80).

#include <cstdint>
#include <string>

#include "levels/common/Tables.h"

namespace levels::level2 {

std::string itemName(int item);  // "shirt"

// The soaps (items 18 to 20) each carry their own number, the clue the soap record keeps for them,
// stamped on the soap as a star and a digit.
int soapNumber(int soap);
std::string soapStamp(int soap);  // "\u26052"
uint32_t soapFill(int soap);

// The tubes (items 6, 7 and 11) show a number once pasted, set by the paste's run rather than the
// tube: the n-th tube pasted shows tubeNumber(n), stamped as the soaps are.
int tubeNumber(int leg);  // leg 1..3
std::string tubeStamp(int leg);

namespace colour {
constexpr uint32_t pickup = 0xFFE08A;
constexpr uint32_t button = 0x9ED8FF;
constexpr uint32_t target = 0xC8F7C5;
}  // namespace colour

inline engine::ChildDef pickupAt(int item, double x, double y, double w = 150, double h = 80) {
  return boxAt("object" + std::to_string(item), x, y, w, h, colour::pickup, itemName(item) + ": take");
}
inline engine::ChildDef buttonAt(const std::string& name, const std::string& caption, double x, double y,
                                 double w = 150, double h = 80, int first = 0, int last = 0) {
  return boxAt(name, x, y, w, h, colour::button, caption, first, last);
}
inline engine::ChildDef targetAt(int number, const std::string& caption, double x, double y, double w = 150,
                                 double h = 80, int first = 0, int last = 0) {
  return boxAt("hitobj" + std::to_string(number), x, y, w, h, colour::target, "use an item on the " + caption, first,
               last);
}

}  // namespace levels::level2

#pragma once

// Placeholder look of room 5: one palette and a few shorthands for labelled boxes, so that the
// tables say where things are and what they read, not how boxes are made.

#include <cstdint>
#include <string>

#include "engine/Recipes.h"

namespace levels::level5 {

// The room area a view draws on (the bar stands to its right, the ad banner below it). The
// back button sits in its bottom-left corner.
constexpr double kViewW = 1150, kViewH = 710;

namespace colour {
constexpr uint32_t wall = 0xE4E8D8;
constexpr uint32_t hotspot = 0xB8D8F0;
constexpr uint32_t shortcut = 0xC8E6C0;
constexpr uint32_t fixture = 0xD8CFC0;   // cupboards, machine, mirror, bucket, window
constexpr uint32_t tappable = 0xFFD27A;  // a child that reacts to a press
constexpr uint32_t target = 0xF4A6A6;    // a use target
constexpr uint32_t item = 0xA6E3A1;      // something to pick up
constexpr uint32_t picture = 0xECECEC;   // seen from afar, not operable here
constexpr uint32_t panel = 0xF6F0E0;
constexpr uint32_t icon = 0xDDEEFF;
constexpr uint32_t clue = 0xFFF3B0;      // something that tells a code
}  // namespace colour

// A labelled box of w x h centred on (x, y).
inline engine::ChildDef boxAt(std::string name, double x, double y, double w, double h,
                              uint32_t fill, std::string caption, int first = 0, int last = 0) {
  return engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)),
                       first, last);
}

inline engine::ChildDef tapChild(std::string name, double x, double y, std::string caption,
                                 int first = 0, int last = 0) {
  return boxAt(std::move(name), x, y, 170, 44, colour::tappable, std::move(caption), first, last);
}
inline engine::ChildDef targetChild(int n, double x, double y, std::string caption, int first = 0,
                                    int last = 0) {
  return boxAt("hitobj" + std::to_string(n), x, y, 150, 44, colour::target, std::move(caption),
               first, last);
}
inline engine::ChildDef itemChild(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("object" + std::to_string(item), x, y, 110, 40, colour::item,
               "item " + std::to_string(item) + ": take", first, last);
}
// A picture of an item that can be seen but not taken here.
inline engine::ChildDef itemPicture(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("object" + std::to_string(item), x, y, 110, 40, colour::picture,
               "item " + std::to_string(item) + " (seen)", first, last);
}

}  // namespace levels::level5

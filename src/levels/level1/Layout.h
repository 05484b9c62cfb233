#pragma once

// Placeholder look of room 1: one palette and a few shorthands for labelled boxes, so that the
// tables say where things are and what they read, not how boxes are made.

#include <cstdint>
#include <string>

#include "engine/Recipes.h"

namespace levels::level1 {

// The room area a view draws on (the bar stands to its right, the ad banner below it). The
// persistent buttons keep the top strip and the bottom corners, so views place their own
// things between kViewTop and kViewFloor.
constexpr double kViewW = 1150, kViewH = 710;
constexpr double kViewTop = 110, kViewFloor = 610;

namespace colour {
constexpr uint32_t dark = 0x2A2A3A;
constexpr uint32_t wall = 0xE8E2D4;
constexpr uint32_t hotspot = 0xB8D8F0;
constexpr uint32_t button = 0xFFD27F;
constexpr uint32_t fixture = 0xD8CFC0;
constexpr uint32_t tappable = 0xFFD27A;
constexpr uint32_t target = 0xF4A6A6;
constexpr uint32_t item = 0xA6E3A1;
constexpr uint32_t picture = 0xECECEC;
constexpr uint32_t panel = 0xF6F0E0;
constexpr uint32_t icon = 0xDDEEFF;
}  // namespace colour

// A labelled box of w x h centred on (x, y).
inline engine::ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill,
                              std::string caption, int first = 0, int last = 0) {
  return engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)), first, last);
}

// Something to pick up: "thing" + item.
inline engine::ChildDef thing(int item, double x, double y, std::string caption, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 150, 44, colour::item,
               std::move(caption) + ": take", first, last);
}

// A tappable child of a prop or view.
inline engine::ChildDef tapChild(std::string name, double x, double y, std::string caption, int first = 0,
                                 int last = 0) {
  return boxAt(std::move(name), x, y, 170, 44, colour::tappable, std::move(caption), first, last);
}

// A picture that is seen but not operated.
inline engine::ChildDef picture(std::string name, double x, double y, std::string caption, int first = 0,
                                int last = 0, double w = 130, double h = 40) {
  return boxAt(std::move(name), x, y, w, h, colour::picture, std::move(caption), first, last);
}

inline engine::Actions concat(std::initializer_list<engine::Actions> parts) {
  engine::Actions out;
  for (const engine::Actions& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace levels::level1

#pragma once

// Placeholder look of room 7: one palette and a few shorthands for labelled boxes, so that the
// tables say where things are and what they read, not how boxes are made.
//
// A prop is drawn as a caption strip (its art, whose caption names the frame shown: "drawer 1 -
// open") with its children laid out below the strip, so no child covers the caption.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Recipes.h"

namespace levels::level7 {

// The room area a view draws on (the bar stands to its right, the ad banner below it). The
// back button sits in its bottom-left corner, so the views keep their tappables above y 620.
constexpr double kViewW = 1150, kViewH = 710;
constexpr double kStrip = 34;  // height of a prop's caption strip, centred on y = 0

namespace colour {
constexpr uint32_t wall = 0xE6E0EC;
constexpr uint32_t hotspot = 0xB8D8F0;
constexpr uint32_t fixture = 0xD8CFC0;   // drawers, boxes, the locker, the door
constexpr uint32_t tappable = 0xFFD27A;  // a child that reacts to a press
constexpr uint32_t link = 0xC8E6C0;      // a child that leads to another view
constexpr uint32_t target = 0xF4A6A6;    // a use target
constexpr uint32_t item = 0xA6E3A1;      // something to pick up
constexpr uint32_t picture = 0xECECEC;   // seen from afar, not operable here
constexpr uint32_t dial = 0xFFFFFF;
constexpr uint32_t clue = 0xFFF6C8;      // a code written somewhere in the room
constexpr uint32_t icon = 0xDDEEFF;
}  // namespace colour

// A labelled box of w x h centred on (x, y).
inline engine::ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill,
                              std::string caption, int first = 0, int last = 0) {
  return engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)), first, last);
}

// Children of props, by what they are.
inline engine::ChildDef linkChild(std::string name, double x, double y, std::string caption, int first = 0,
                                  int last = 0) {
  return boxAt(std::move(name), x, y, 170, 40, colour::link, std::move(caption), first, last);
}
inline engine::ChildDef tapChild(std::string name, double x, double y, std::string caption, int first = 0,
                                 int last = 0) {
  return boxAt(std::move(name), x, y, 170, 40, colour::tappable, std::move(caption), first, last);
}
inline engine::ChildDef targetChild(int n, double x, double y, std::string caption, int first = 0, int last = 0) {
  return boxAt("hitstobj" + std::to_string(n), x, y, 170, 40, colour::target, std::move(caption), first, last);
}
inline engine::ChildDef itemChild(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 150, 40, colour::item,
               "item " + std::to_string(item) + ": take", first, last);
}
// A copy's picture of an item: it can be seen but not taken here.
inline engine::ChildDef itemPicture(int item, double x, double y, int first = 0, int last = 0) {
  return boxAt("thing" + std::to_string(item), x, y, 150, 40, colour::picture,
               "item " + std::to_string(item) + " (seen)", first, last);
}
// A code or hint written somewhere in the room: plain art, read by the player.
inline engine::ChildDef clueNote(std::string name, double x, double y, double w, std::string text, double h = 60,
                                 int first = 0, int last = 0) {
  engine::ChildDef c = boxAt(std::move(name), x, y, w, h, colour::clue, std::move(text), first, last);
  c.art.captionSize = 16;
  return c;
}

}  // namespace levels::level7

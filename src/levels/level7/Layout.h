#pragma once

// Room 7's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner, so the zoom views keep their tappables clear of it.
//
// A prop is drawn as a caption strip (its art, whose caption names the frame shown: "drawer - open")
// with its children laid out below the strip, so no child covers the caption: what takes a tap
// first, then what is only seen.

#include <cstdint>
#include <string>
#include <vector>

#include "levels/common/Tables.h"

namespace levels::level7 {

using common::fillRuns;
using common::strip::kStrip;
using common::strip::kTapped;
using common::strip::kWide;
constexpr double kSeen = 41;    // centre of a 40-high picture just below the strip

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE6E0EC;
}  // namespace colour

constexpr common::Look look = common::storageBarLook()
                                  .withWall(colour::wall)
                                  .withItem({200, 80})
                                  .withTap({240, 80})
                                  .withTarget({240, 80})
                                  .withHotspot({kWide, 80});

// What the room's seven items are called, wherever they show.
inline const char* itemName(int item) {
  static const char* const names[] = {"", "wrench", "folded note", "weight", "sponge", "letter", "door key", "small key"};
  return names[item];
}

// The pickup of an item, and a picture of it where it is only seen.
inline engine::ChildDef takeItem(int item, double x, double y, int first = 0, int last = 0) {
  return look.itemCalled(item, x, y, itemName(item), first, last);
}
inline engine::ChildDef seenItem(int item, double x, double y, int first = 0, int last = 0) {
  return look.picture(look.pickupPrefix + std::to_string(item), x, y, itemName(item), first, last, 200, 40);
}

// A code or hint written somewhere in the room: plain art, read by the player.
inline engine::ChildDef clueNote(std::string name, double x, double y, double w, std::string text, double h = 60,
                                 int first = 0, int last = 0) {
  return boxAt(std::move(name), x, y, w, h, colour::clue, std::move(text), first, last);
}

}  // namespace levels::level7

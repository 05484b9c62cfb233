#pragma once

// Room 7's own placeholder look; the rest is the shared look. The back button sits in the room
// area's bottom-left corner, so the views keep their tappables above y 620.
//
// A prop is drawn as a caption strip (its art, whose caption names the frame shown: "drawer 1 -
// open") with its children laid out below the strip, so no child covers the caption.

#include <cstdint>
#include <string>

#include "levels/common/Tables.h"

namespace levels::level7 {

constexpr double kStrip = 34;  // height of a prop's caption strip, centred on y = 0

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE6E0EC;
}  // namespace colour

constexpr common::Look look = common::storageBarLook().withWall(colour::wall).withItem({150, 40});

// A code or hint written somewhere in the room: plain art, read by the player.
inline engine::ChildDef clueNote(std::string name, double x, double y, double w, std::string text, double h = 60,
                                 int first = 0, int last = 0) {
  engine::ChildDef c = boxAt(std::move(name), x, y, w, h, colour::clue, std::move(text), first, last);
  c.art.captionSize = 16;
  return c;
}

}  // namespace levels::level7

#pragma once

#include <optional>
#include <string>

#include "stage/DisplayObject.h"

namespace stage {

// What an object says on the stage as a player sees it: a placeholder's caption or a text
// field's text, its size in stage pixels as drawn, and the stage area the text takes (measured
// roughly, as the renderer wraps it). The driver and the placeholder checks read it.
struct Caption {
  std::string text;
  double size = 0;
  Rect area;
};

// Empty when the object shows no text now (also a placeholder caption too small to be drawn).
std::optional<Caption> captionOf(const DisplayObject& obj);

}  // namespace stage

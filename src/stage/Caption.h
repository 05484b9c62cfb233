#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/DisplayObject.h"
#include "stage/TextLayout.h"

namespace stage {

// What an object says on the stage as a player sees it: a placeholder's caption or a text
// field's text, laid out as the renderer draws it (see layoutText): its lines, its size in stage
// pixels as drawn, and the stage area the text takes. The driver and the placeholder checks read it.
struct Caption {
  std::string text;
  double size = 0;   // as drawn: smaller than asked when a word was too wide for its box
  double asked = 0;  // as the art asks for it, at the object's scale
  std::vector<std::string> lines;
  std::string tooWide;  // a word that runs out of its box even at the least size; "" when none
  Rect area;
};

// A caption or text field that does not fit its box (a word too wide, or too many lines) shrinks,
// but never under this many local pixels (nor under its own size, when that is smaller).
constexpr double kLeastFittedCaption = 16;
// What a placeholder's box says: its caption, else the name of the picture it stands in for.
const std::string& shownCaption(const Art& art);
// The width a caption wraps at, a little inside its box, and the caption laid out as drawn,
// within its box (layoutText of captionAsk).
double captionWrap(const Art& art);
TextAsk captionAsk(const Art& art);
TextLayout captionLayout(const Art& art);

// The least size, in stage px, that the texts of `obj` draw at, set by it or an ancestor (0: none).
double leastCaptionOf(const DisplayObject& obj);

// Empty when the object shows no text now (also a placeholder caption too small to be drawn).
std::optional<Caption> captionOf(const DisplayObject& obj);

}  // namespace stage

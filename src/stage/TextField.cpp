/*
 * Measures a label's text and settles the box it is hit against. The text is laid out for that box
 * only when neither the art nor a full pair of box sizes gives one.
 */
#include "stage/TextField.h"

#include <algorithm>

#include "stage/Caption.h"

namespace stage {

TextField::TextField(std::string name_, std::string text_) : DisplayObject(std::move(name_)), text(std::move(text_)) {
  mouseEnabled = true;
}

TextLayout TextField::layout() const { return layoutText(layoutAsk()); }

// The smaller of the two keeps the least size from exceeding the asked one, so a field set below
// kLeastFittedCaption is not made larger.
TextAsk TextField::layoutAsk() const { return {text, size, boxWidth, std::min(size, kLeastFittedCaption), boxHeight}; }

bool TextField::boxFollowsText() const { return currentArt().box.empty() && !(boxWidth > 0 && boxHeight > 0); }

Rect TextField::ownHitBox() const { return boxWith(boxFollowsText() ? layout() : TextLayout{}); }

Rect TextField::boxWith(const TextLayout& laid) const {
  const Art& a = currentArt();
  if (!a.box.empty()) return a.box;
  if (boxWidth > 0 && boxHeight > 0) return {0, 0, boxWidth, boxHeight};
  // A single set side stays and the other is measured.
  const double w = boxWidth > 0 ? boxWidth : laid.width;
  const double h = boxHeight > 0 ? boxHeight : laid.height;
  if (w > 0 && h > 0) return {0, 0, w, h};
  return graphics.bounds();
}

std::optional<std::string> TextField::field(const std::string& name_) const {
  if (name_ == "text") return text;
  return DisplayObject::field(name_);
}

}  // namespace stage

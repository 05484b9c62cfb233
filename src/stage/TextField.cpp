#include "stage/TextField.h"

namespace stage {

namespace {
// Rough advance of one character, as a share of the font size; the renderer measures for real.
constexpr double kCharWidth = 0.55;
constexpr double kLineHeight = 1.25;

size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TextField::TextField(std::string name_, std::string text_) : DisplayObject(std::move(name_)), text(std::move(text_)) {
  mouseEnabled = true;
}

Rect TextField::ownHitBox() const {
  const Art& a = currentArt();
  if (!a.box.empty()) return a.box;
  const double w = boxWidth > 0 ? boxWidth : static_cast<double>(codePoints(text)) * size * kCharWidth;
  const double h = boxHeight > 0 ? boxHeight : size * kLineHeight;
  if (w > 0 && h > 0) return {0, 0, w, h};
  return graphics.bounds();
}

std::optional<std::string> TextField::field(const std::string& name_) const {
  if (name_ == "text") return text;
  return DisplayObject::field(name_);
}

}  // namespace stage

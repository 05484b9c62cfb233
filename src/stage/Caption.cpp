#include "stage/Caption.h"

#include <algorithm>
#include <cmath>

#include "stage/TextField.h"

namespace stage {

namespace {

// The renderer's font, roughly: advance of one character and line height, as shares of the size.
constexpr double kCharWidth = 0.55;
constexpr double kLineHeight = 1.25;
constexpr double kCaptionMargin = 6;  // a caption wraps this much inside its box

size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// Width and height of `text` at `size`, wrapped at `wrap` (0: no wrapping), in local units.
std::pair<double, double> textExtent(const std::string& text, double size, double wrap) {
  double widest = 0;
  int lines = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const double w = static_cast<double>(codePoints(text.substr(start, end - start))) * size * kCharWidth;
    const int wrapped = wrap > 0 ? std::max(1, static_cast<int>(std::ceil(w / wrap))) : 1;
    lines += wrapped;
    widest = std::max(widest, wrap > 0 ? std::min(w, wrap) : w);
    start = end + 1;
  }
  return {widest, lines * size * kLineHeight};
}

}  // namespace

std::optional<Caption> captionOf(const DisplayObject& obj) {
  const Matrix m = obj.stageMatrix();
  const double scale = std::hypot(m.c, m.d);  // vertical scale: what text height follows
  Caption out;
  Rect local;
  if (auto* field = dynamic_cast<const TextField*>(&obj)) {
    if (field->text.empty()) return std::nullopt;
    out.text = field->text;
    out.size = field->size * scale;
    const Rect box = field->ownHitBox();
    const auto [w, h] = textExtent(field->text, field->size, field->boxWidth);
    double x = box.x;
    if (field->align == TextField::Align::Centre) x += (box.w - w) / 2;
    if (field->align == TextField::Align::Right) x += box.w - w;
    local = {x, box.y, w, h};
  } else {
    const Art& art = obj.currentArt();
    if (!art.hasBox() || art.caption.empty()) return std::nullopt;
    out.text = art.caption;
    out.size = art.captionSize * scale;
    if (out.size < kSmallestCaption) return std::nullopt;
    const auto [w, h] = textExtent(art.caption, art.captionSize, std::max(8.0, art.box.w - kCaptionMargin));
    const Point c = art.box.centre();
    local = {c.x - w / 2, art.captionAtTop ? art.box.y + 4 : c.y - h / 2, w, h};
  }
  out.area = m.applyBounds(local);
  return out;
}

}  // namespace stage

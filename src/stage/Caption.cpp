/*
 * Works out what text an object shows, how large it comes out on the stage and which area it
 * covers. captionOf() takes a text field's own layout or lays out the caption of the current art,
 * then scales the local result by the object's stage matrix. Text below the least size in force
 * gives no caption.
 */
#include "stage/Caption.h"

#include <algorithm>
#include <cmath>

#include "stage/TextField.h"

namespace stage {

namespace {
constexpr double kCaptionMargin = 6;  // a caption wraps this much inside its box
}  // namespace

const std::string& shownCaption(const Art& art) {
  return art.caption.empty() && !art.image.empty() ? art.image : art.caption;
}

// A box 100 wide wraps at 94; one 10 wide would leave 4, so the floor of 8 applies.
double captionWrap(const Art& art) { return std::max(8.0, art.box.w - kCaptionMargin); }

TextAsk captionAsk(const Art& art) {
  const double room = art.captionAtTop ? art.box.h - 4 : art.box.h;
  // The min keeps a small caption from being enlarged: size 20 may shrink to 16, size 12 stays at
  // 12.
  return {shownCaption(art), art.captionSize, captionWrap(art), std::min(art.captionSize, kLeastFittedCaption), room};
}

TextLayout captionLayout(const Art& art) { return layoutText(captionAsk(art)); }

double leastCaptionOf(const DisplayObject& obj) {
  double least = 0;
  // The largest value on the way up wins, so an object cannot lower what an ancestor demands.
  for (const DisplayObject* o = &obj; o; o = o->parent()) least = std::max(least, o->leastCaption);
  return least;
}

std::optional<Caption> captionOf(const DisplayObject& obj) {
  const double least = leastCaptionOf(obj);
  const Matrix m = obj.stageMatrix();
  const double scale = std::hypot(m.c, m.d);  // vertical scale: what text height follows
  std::string text;
  double asked = 0;
  TextLayout laid;
  Rect local;
  if (auto* field = dynamic_cast<const TextField*>(&obj)) {
    if (field->text.empty()) return std::nullopt;
    text = field->text;
    asked = field->size;
    laid = field->layout();
    if (laid.size * scale < least) return std::nullopt;
    const Rect box = field->ownHitBox();
    double x = box.x;
    if (field->align == TextField::Align::Centre) x += (box.w - laid.width) / 2;
    if (field->align == TextField::Align::Right) x += box.w - laid.width;
    local = {x, box.y, laid.width, laid.height};
  } else {
    const Art& art = obj.currentArt();
    if (!art.hasBox() || shownCaption(art).empty()) return std::nullopt;
    text = shownCaption(art);
    asked = art.captionSize;
    laid = captionLayout(art);
    // Judged at the size drawn: 16 local pixels at scale 0.4 make 6.4, under 8, so nothing is
    // shown.
    if (laid.size * scale < std::max(kSmallestCaption, least)) return std::nullopt;
    const Point c = art.box.centre();
    local = {c.x - laid.width / 2, art.captionAtTop ? art.box.y + 4 : c.y - laid.height / 2, laid.width, laid.height};
  }
  return Caption{std::move(text), laid.size * scale, asked * scale, std::move(laid.lines), std::move(laid.tooWide),
                 m.applyBounds(local)};
}

}  // namespace stage

#pragma once

// Placeholder art checked from the display tree, as a player on a phone would read it: every
// caption large enough, no caption under something drawn over it, every tap target large enough.

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/Panorama.h"
#include "engine/Room.h"
#include "stage/Caption.h"
#include "stage/DisplayObject.h"
#include "stage/Stage.h"

namespace leveltest {

constexpr double kCaptionPx = 20;
constexpr double kSubLabelPx = 16;  // a number or a count: a few characters
constexpr double kTargetPx = 80;
constexpr size_t kSubLabelChars = 3;

inline size_t glyphs(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// A caption in the game's words rather than a player's: a view label, an instance name, an item
// number or an engine word.
inline bool internalWords(const std::string& caption) {
  static const std::regex internal(
      R"(\b(bg|s|zoom)\d+\b|\b(hit[a-z]*|object|obj|pos|z|r|h|t)\d+\b|\bitem \d+\b|^\d+\s*[:.-]\s|\(seen\)|\bexamining\b|\bpanel \d+\b)",
      std::regex::icase);
  return std::regex_search(caption, internal);
}

inline double luma(uint32_t rgb) {
  return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
}

// A caption drawn on its own box in a colour too close to the box's fill (dark on a dark room).
inline bool faint(const stage::DisplayObject& o) {
  const stage::Art& art = o.currentArt();
  return art.hasBox() && art.fillAlpha > 0.5 && std::abs(luma(art.captionColor) - luma(art.fill)) < 80;
}

// What the object paints itself (not its children), in stage coordinates; empty when nothing.
inline stage::Rect paintedArea(const stage::DisplayObject& o) {
  if (auto caption = stage::captionOf(o); caption && !o.currentArt().hasBox()) return caption->area;
  const stage::Art& art = o.currentArt();
  stage::Rect local;
  if (art.hasBox() && art.fillAlpha > 0) local = art.box;
  if (!o.graphics.empty()) local = local.empty() ? o.graphics.bounds() : local.united(o.graphics.bounds());
  return local.empty() ? local : o.stageMatrix().applyBounds(local);
}

inline bool encloses(const stage::Rect& outer, const stage::Rect& inner) {
  return outer.x <= inner.x + 0.5 && outer.y <= inner.y + 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5 &&
         inner.y + inner.h <= outer.y + outer.h + 0.5;
}

// What of `screen` shows `o` at all: the clips of it and of its ancestors cut it down.
inline stage::Rect seenArea(const stage::DisplayObject& o, stage::Rect screen) {
  auto cut = [&screen](const stage::Rect& r) {
    const double left = std::max(screen.x, r.x), top = std::max(screen.y, r.y);
    const double right = std::min(screen.x + screen.w, r.x + r.w), bottom = std::min(screen.y + screen.h, r.y + r.h);
    screen = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
  };
  for (const stage::DisplayObject* a = &o; a; a = a->parent()) {
    if (a->innerClip) cut(a->stageMatrix().applyBounds(*a->innerClip));
    if (a->clipRect) cut(a->parent() ? a->parent()->stageMatrix().applyBounds(*a->clipRect) : *a->clipRect);
  }
  return screen;
}

// The rules, one bit each, so that a check can be narrowed to some of them.
enum Rule : unsigned {
  kCaptionSize = 1, kCaptionCovered = 2, kPlayersWords = 4, kTargetSize = 8, kWordsFit = 16, kClearOfOverlays = 32,
  kAllRules = kCaptionSize | kCaptionCovered | kPlayersWords | kTargetSize | kWordsFit | kClearOfOverlays
};

struct ReadableOptions {
  unsigned rules = kAllRules;
  stage::Rect screen{0, 0, 1280, 800};  // what lies wholly outside it is not seen
  // Children of the checked object left out (the parts of a room shown on their own).
  std::function<bool(const stage::DisplayObject&)> skip = [](const stage::DisplayObject&) { return false; };
  std::set<std::string> sizeGiven;  // paths of tap targets whose size is not ours to choose
  // What the device draws over the checked tree, by name: nothing drawn or tapped may lie under it.
  std::vector<std::pair<std::string, stage::Rect>> overlays;
  std::set<uint32_t> buttonFills;  // a room's own fills of what takes taps, beside the shared ones
};

// At a Panorama's home its places are tapped through the tiles over them: the room is read
// without its picture, and the picture alone for its captions, which read or stay undrawn.
inline ReadableOptions panoramaHome(const ReadableOptions& view) {
  ReadableOptions home = view;
  home.skip = [skip = view.skip](const stage::DisplayObject& child) { return skip(child) || child.name == "baseImage"; };
  return home;
}
inline ReadableOptions panoramaPicture(const ReadableOptions& view) {
  ReadableOptions picture = view;
  picture.rules = view.rules & (kCaptionSize | kWordsFit | kPlayersWords);
  return picture;
}

// Whether `room` shows a Panorama's home: one of its main views, not zoomed in on a place (a
// zoom stays on the main view and hides the hotspots until it is back home).
inline bool atPanoramaHome(const engine::Room& room) {
  const auto& views = room.def().views;
  if (!room.panorama() || std::none_of(views.begin(), views.end(), [&](const engine::ViewDef& v) {
        return v.main && v.label == room.viewLabel();
      }))
    return false;
  const stage::Stage* st = room.stage();
  for (size_t n = 1; st && n <= room.def().panorama.spots.size(); ++n)
    if (const stage::DisplayObject* hit = st->find(room.path() + ".hit" + std::to_string(n));
        hit && hit->effectivelyVisible())
      return true;
  return false;
}

// The ad banner over the foot of the playing page, 728 x 90 at the bottom centre.
inline std::pair<std::string, stage::Rect> banner() { return {"the banner", {276, 710, 728, 90}}; }

// One clause per fault below `under` as it shows now, "" when all reads well.
inline std::string unreadable(stage::DisplayObject& under, const ReadableOptions& options = {}) {
  struct Shown {
    stage::DisplayObject* obj;
    bool painted;  // not faded out to nothing (a hotspot at alpha 0 still takes taps)
  };
  std::vector<Shown> shown;  // in drawing order
  std::function<void(stage::DisplayObject&, double)> collect = [&](stage::DisplayObject& o, double alpha) {
    if (!o.visible) return;
    alpha *= o.alpha;
    shown.push_back({&o, alpha > 0});
    for (const auto& c : o.children())
      if (&o != &under || !options.skip(*c)) collect(*c, alpha);
  };
  collect(under, 1);

  std::string faults;
  for (size_t i = 0; i < shown.size(); ++i) {
    stage::DisplayObject* o = shown[i].obj;
    const auto rule = [&](Rule r) { return (options.rules & r) != 0; };
    const stage::Rect seen = seenArea(*o, options.screen);
    if (auto caption = stage::captionOf(*o); caption && shown[i].painted && caption->area.intersects(seen)) {
      // As the art asks for it, and as drawn: a caption shrunk to fit its box still reads.
      const double least = glyphs(caption->text) <= kSubLabelChars ? kSubLabelPx : kCaptionPx;
      if (rule(kCaptionSize) && (caption->asked < least - 1e-9 || caption->size < kSubLabelPx - 1e-9))
        faults += o->path() + " \"" + caption->text + "\" is " + std::to_string(int(std::min(caption->asked, caption->size))) +
                  " px; ";
      if (rule(kWordsFit) && !caption->tooWide.empty())
        faults += o->path() + " \"" + caption->text + "\": \"" + caption->tooWide + "\" runs out of its box; ";
      if (rule(kCaptionSize) && faint(*o)) faults += o->path() + " \"" + caption->text + "\" is faint on its fill; ";
      if (rule(kPlayersWords) && internalWords(caption->text))
        faults += o->path() + " \"" + caption->text + "\" is not in a player's words; ";
      const stage::Rect text{caption->area.x + 1, caption->area.y + 1, caption->area.w - 2, caption->area.h - 2};
      const stage::Rect whole = paintedArea(*o);
      for (size_t j = i + 1; rule(kCaptionCovered) && j < shown.size(); ++j) {  // its own children and all drawn after it
        if (!shown[j].painted) continue;
        const stage::Rect over = paintedArea(*shown[j].obj);
        // Something lying over the whole of it (a cover, a panel) hides it on purpose.
        if (over.intersects(text) && !encloses(over, whole)) {
          faults += o->path() + " \"" + caption->text + "\" is covered by " + shown[j].obj->path() + "; ";
          break;
        }
      }
    }
    if (rule(kClearOfOverlays) && shown[i].painted) {
      const stage::Rect raw = o->handCursor ? o->stageBounds() : paintedArea(*o);
      const stage::Rect area = seenArea(*o, raw);  // what of it a clip lets draw
      for (const auto& [name, cover] : options.overlays)
        // An outline drawn on the cover's edge is half under it; a ground the cover lies on is not.
        if (!area.empty() && area.intersects({cover.x - 1, cover.y - 1, cover.w + 2, cover.h + 2}) &&
            !encloses(area, options.screen) && !encloses(area, cover)) {
          faults += o->path() + " lies under " + name + "; ";
          break;
        }
    }
    if (rule(kTargetSize) && o->handCursor && !options.sizeGiven.count(o->path()) &&
        o->stageBounds().intersects(seen)) {
      const stage::Rect b = o->stageBounds();
      if (b.w < kTargetPx - 0.5 || b.h < kTargetPx - 0.5)
        faults += o->path() + " is a " + std::to_string(int(b.w)) + "x" + std::to_string(int(b.h)) + " target; ";
    }
  }
  return faults;
}

}  // namespace leveltest

namespace leveltest {

// Fills the rooms draw their buttons with: something to look closer at, a link, a child that
// reacts, a use target, a pickup, a room's own button; then room 2's own palette of them.
inline bool buttonFill(uint32_t fill) {
  static const std::set<uint32_t> fills = {0xB8D8F0, 0xC8E6C0, 0xFFD27A, 0xF4A6A6, 0xA6E3A1, 0xFFD27F,
                                           0xFFE6A8, 0xD9B3FF, 0x9ED8FF, 0xC8F7C5, 0xFFE08A};
  return fills.count(fill) != 0;
}

// Whether a tap on `o` reaches a listener: its own, or one of a clip it sits in (taps go outward).
inline bool takesTap(const stage::DisplayObject& o) {
  for (const stage::DisplayObject* p = &o; p; p = p->parent())
    if (p->handCursor) return true;
  return false;
}

// Frameless and half see-through: how the rooms draw what is seen but not operated.
inline bool drawnAsSeen(const stage::Art& art) { return art.lineWidth <= 0 && art.fillAlpha < 1; }

// One clause per picture below `under` that is drawn like a button but takes no tap: only what
// takes a tap looks tappable. Something faded out or off `screen` is not seen.
inline std::string looksTappableUntapped(stage::DisplayObject& under, const ReadableOptions& options = {}) {
  std::string faults;
  std::function<void(stage::DisplayObject&, double)> walk = [&](stage::DisplayObject& o, double alpha) {
    if (!o.visible) return;
    alpha *= o.alpha;
    const stage::Art& art = o.currentArt();
    const bool buttonLook = buttonFill(art.fill) || options.buttonFills.count(art.fill) != 0;
    if (alpha > 0 && art.hasBox() && art.fillAlpha > 0.5 && !drawnAsSeen(art) && buttonLook && !art.caption.empty() &&
        o.stageBounds().intersects(options.screen) && !takesTap(o))
      faults += o.path() + " \"" + art.caption + "\" looks tappable but takes no tap; ";
    for (const auto& c : o.children())
      if (&o != &under || !options.skip(*c)) walk(*c, alpha);
  };
  walk(under, 1);
  return faults;
}

}  // namespace leveltest

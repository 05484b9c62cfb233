#include "engine/Panorama.h"

#include "engine/Room.h"
#include "stage/Stage.h"

namespace engine {

CentringRecord pcenterOn2(stage::DisplayObject& clip, std::optional<stage::Point> point, double scale, double areaW,
                          double areaH) {
  const double x = clip.x, y = clip.y, scaleX = clip.scaleX, scaleY = clip.scaleY, rotation = clip.rotation;
  clip.x = clip.y = clip.rotation = 0;
  clip.scaleX = clip.scaleY = 1;
  CentringRecord r;
  if (!point) {
    r.width = clip.width();
    r.height = clip.height();
  } else {
    clip.scaleX = clip.scaleY = scale;
    r.x = areaW / 2 - point->x * scale;
    r.y = areaH / 2 - point->y * scale;
    r.width = clip.width();
    r.height = clip.height();
  }
  clip.x = x;
  clip.y = y;
  clip.scaleX = scaleX;
  clip.scaleY = scaleY;
  clip.rotation = rotation;
  return r;
}

stage::DisplayObject* Panorama::picture() const { return room_.childByName(def_.picture).get(); }
stage::DisplayObject* Panorama::hotspot(int n) const { return room_.childByName("hit" + std::to_string(n)).get(); }
stage::DisplayObject* Panorama::button() const { return room_.childByName(def_.zoomOutButton).get(); }

void Panorama::wire() {
  // A fresh picture at its authored home: no zoom of an earlier showing is under way on it, nor
  // holds the blocker (the view may be built again while it zooms).
  mainViewLeft();
  zoomed_.reset();
  pnumm_ = def_.startFactor;
  // However far it zooms, the picture shows and takes taps within the room area only, and its
  // miniatures' own captions show once a zoom makes them readable.
  if (auto* p = picture()) {
    p->clipRect = stage::Rect{0, 0, def_.areaW, def_.areaH};
    p->innerClip.reset();
    p->leastCaption = 16;
  }
  if (auto* b = button()) {
    b->visible = false;
    b->handCursor = true;
    b->on(stage::EventType::Press, "pbackfun", [this](stage::Event&) { pbackfun(); });
  }
  for (int n = 1; n <= static_cast<int>(def_.spots.size()); ++n)
    if (auto* hit = hotspot(n)) {
      hit->handCursor = true;
      hit->on(stage::EventType::Press, "phitfun", [this, n](stage::Event&) { phitfun(n); });
      const std::string& shownWhile = def_.spots[n - 1].shownWhile;
      if (!shownWhile.empty()) hit->visible = room_.flag(shownWhile);
    }
}

void Panorama::recordHome() {
  if (auto* p = picture()) {
    sx_ = p->scaleX;
    sy_ = p->scaleY;
  }
}

// A hotspot without a factor of its own zooms at the start factor, not at whichever factor the
// last zoom happened to leave.
double Panorama::factorOf(int n) const {
  const PanoramaSpot& spot = def_.spots[n - 1];
  if (!spot.untilFlag.empty() && room_.flag(spot.untilFlag)) return spot.laterFactor;
  return spot.factor > 0 ? spot.factor : def_.startFactor;
}

void Panorama::showHotspots() {
  for (int n = 1; n <= static_cast<int>(def_.spots.size()); ++n)
    if (auto* hit = hotspot(n)) {
      const std::string& shownWhile = def_.spots[n - 1].shownWhile;
      hit->visible = shownWhile.empty() || room_.flag(shownWhile);
    }
}

void Panorama::hideHotspots() {
  for (int n = 1; n <= static_cast<int>(def_.spots.size()); ++n)
    if (auto* hit = hotspot(n)) hit->visible = false;
}

void Panorama::phitfun(int n) {
  if (n < 1 || n > static_cast<int>(def_.spots.size())) return;
  stage::Stage* st = room_.stage();
  stage::DisplayObject* hit = hotspot(n);
  stage::DisplayObject* pic = picture();
  if (!st || !hit || !pic) return;
  if (auto* b = button()) b->visible = false;
  pzhbg1_ = n;
  pnumm_ = factorOf(n);
  room_.run(def_.spots[n - 1].onZoom, room_);
  room_.showBlocker(true);
  showOnly(*pic, n);
  zoomTo_ = pcenterOn2(*pic, stage::Point{hit->x, hit->y}, pnumm_, def_.areaW, def_.areaH);
  const stage::Ptr p = pic->shared_from_this();
  zoomed_ = p;
  st->tween(p, stage::TweenProp::X, zoomTo_.x, def_.zoomMs);
  st->tween(p, stage::TweenProp::Y, zoomTo_.y, def_.zoomMs);
  st->tween(p, stage::TweenProp::ScaleX, pnumm_, def_.zoomMs);
  st->tween(p, stage::TweenProp::ScaleY, pnumm_, def_.zoomMs);
  hideHotspots();
  auto me = room_.shared_from_this();
  pcto_ = st->delay(def_.settleMs, [this, me] { settle(); }, me, stage::IfDetached::Run);
}

// A zoom shows its own place: nothing of the places around it draws or takes a tap meanwhile.
void Panorama::showOnly(stage::DisplayObject& pic, int hotspot) {
  const stage::Rect& place = def_.spots[hotspot - 1].place;
  if (place.empty())
    pic.innerClip.reset();
  else
    pic.innerClip = place;
}

void Panorama::settle() {
  pcto_ = 0;
  // The delay and the tween end at the same moment, but the clock runs its delays before the
  // frame's tweens: land the zoom on its last value first, so the button never shows mid-zoom.
  if (auto p = zoomed_.lock(); p && def_.settleMs >= def_.zoomMs)
    if (stage::Stage* st = room_.stage(); st && st->tweens().runningOn(*p, stage::TweenProp::ScaleX)) {
      st->tweens().cancelAllOf(*p);
      p->x = zoomTo_.x;
      p->y = zoomTo_.y;
      p->scaleX = p->scaleY = pnumm_;
    }
  room_.showBlocker(false);
  if (auto* b = button()) b->visible = true;
  if (pzhbg1_ >= 1 && pzhbg1_ <= static_cast<int>(def_.spots.size())) room_.run(def_.spots[pzhbg1_ - 1].onSettle, room_);
}

void Panorama::cancelSettle() {
  if (pcto_ == 0) return;
  if (stage::Stage* st = room_.stage()) st->cancel(pcto_);
  pcto_ = 0;
}

// Leaving the main view mid-zoom (a link in the picture that the blocker did not cover) gives
// the zoom up: its settle step would send the room on from a view it has left, and the blocker
// it holds would cover the next view.
void Panorama::mainViewLeft() {
  if (pcto_ == 0) return;
  cancelSettle();
  room_.showBlocker(false);
}

void Panorama::pbackfun() {
  if (def_.cancelSettleOnZoomOut) cancelSettle();
  zoomOut(true);
}

void Panorama::pbackfunf() {
  cancelSettle();
  zoomOut(false);
}

void Panorama::zoomOut(bool showHotspotsAtEnd) {
  zoomed_.reset();  // a zoom still under way gives way to this one
  if (auto* b = button()) b->visible = false;
  stage::Stage* st = room_.stage();
  stage::DisplayObject* pic = picture();
  if (!st || !pic) return;
  pic->innerClip.reset();  // the whole picture again, as it shrinks home
  const stage::Ptr p = pic->shared_from_this();
  auto me = room_.shared_from_this();
  stage::TweenOptions done;
  if (showHotspotsAtEnd) {
    // pfun1; a picture replaced meanwhile has hotspots of its own, shown as that showing wired them.
    std::weak_ptr<stage::DisplayObject> moved = p;
    done.onComplete = [this, me, moved] {
      if (moved.lock().get() == picture()) showHotspots();
    };
  }
  st->tween(p, stage::TweenProp::X, 0, def_.zoomOutMs, done);
  st->tween(p, stage::TweenProp::Y, 0, def_.zoomOutMs);
  st->tween(p, stage::TweenProp::ScaleX, sx_, def_.zoomOutMs);
  st->tween(p, stage::TweenProp::ScaleY, sy_, def_.zoomOutMs);
}

void Panorama::forcedZoom(const ForcedZoom& zoom) {
  room_.setFlag(zoom.flag);
  if (room_.flag(zoom.guard)) return;
  room_.setFlag(zoom.guard);
  zoomed_.reset();
  hideHotspots();
  stage::DisplayObject* pic = picture();
  stage::DisplayObject* hit = hotspot(zoom.hotspot);
  if (pic && hit) {
    // At once: a running zoom or zoom-out of the picture ends here, its completion with it.
    if (stage::Stage* st = room_.stage()) st->tweens().cancelAllOf(*pic);
    const CentringRecord to = pcenterOn2(*pic, stage::Point{hit->x, hit->y}, zoom.scale, def_.areaW, def_.areaH);
    pic->x = to.x;
    pic->y = to.y;
    pic->scaleX = pic->scaleY = zoom.scale;
    if (zoom.hotspot >= 1 && zoom.hotspot <= static_cast<int>(def_.spots.size())) showOnly(*pic, zoom.hotspot);
  }
  if (auto* b = button()) b->visible = true;
}

bool Panorama::provides(const PanoramaDef& def, const std::string& function) {
  if (!function.empty() && (function == def.zoomOutFunction || function == def.exitZoomOutFunction)) return true;
  for (const ForcedZoom& z : def.forced)
    if (z.function == function) return true;
  return false;
}

bool Panorama::call(const std::string& function) {
  if (!def_.zoomOutFunction.empty() && function == def_.zoomOutFunction) {
    zoomOut(true);
    return true;
  }
  if (!def_.exitZoomOutFunction.empty() && function == def_.exitZoomOutFunction) {
    pbackfunf();
    return true;
  }
  for (const ForcedZoom& z : def_.forced)
    if (z.function == function) {
      forcedZoom(z);
      return true;
    }
  return false;
}

std::optional<std::string> Panorama::field(const std::string& name) const {
  auto number = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  if (name == "pnumm") return number(pnumm_);
  if (name == "pzhbg1") return std::to_string(pzhbg1_);
  if (name == "sx") return number(sx_);
  if (name == "sy") return number(sy_);
  return std::nullopt;
}

}  // namespace engine

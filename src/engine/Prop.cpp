#include "engine/Prop.h"

#include "engine/Catalogue.h"
#include "engine/Room.h"

namespace engine {

namespace {

// A frame whose fill is dark (a room in the dark) writes its caption light, so that it still reads.
bool darkFill(const stage::Art& art) {
  const double r = (art.fill >> 16) & 0xFF, g = (art.fill >> 8) & 0xFF, b = art.fill & 0xFF;
  return art.fillAlpha > 0.5 && 0.299 * r + 0.587 * g + 0.114 * b < 90;
}
constexpr uint32_t kCaptionOnDark = 0xF2F2F2;

}  // namespace

Prop::Prop(std::shared_ptr<const Catalogue> catalogue, const PropDef& def)
    : stage::Clip(def.className, def.frameCount), catalogue_(std::move(catalogue)), def_(def) {
  art = def.art;
  for (int f = 1; f <= def.frameCount; ++f) {
    stage::Art look = def.art;
    if (f - 1 < static_cast<int>(def.captions.size())) look.caption = def.captions[f - 1];
    if (f - 1 < static_cast<int>(def.fills.size())) look.fill = def.fills[f - 1];
    if (darkFill(look) && look.captionColor == stage::Art{}.captionColor) look.captionColor = kCaptionOnDark;
    // What it holds lies in its middle; its name goes along its top, where nothing covers it.
    if (!def.children.empty()) look.captionAtTop = true;
    setFrameArt(f, look);
    setFrameScript(f, [this, f] { runFrame(f); });
  }
  for (const ChildDef& c : def.children) {
    const int first = c.first > 0 ? c.first : 1;
    const int last = c.last > 0 ? c.last : def.frameCount;
    const Catalogue* cat = catalogue_.get();
    placeChild(c.name, first, last, [cat, &c] { return cat->build(c); });
  }
}

void Prop::noteArmed(stage::DisplayObject& child) { armed_.push_back(child.weak_from_this()); }

void Prop::runFrame(int frame) {
  // What an earlier frame armed is out of play on this one.
  for (auto& weak : armed_)
    if (auto child = weak.lock()) {
      child->off(stage::EventType::Press, "arm");
      child->off(stage::EventType::Click, "arm");
      child->handCursor = false;
    }
  armed_.clear();
  auto it = def_.script.find(frame);
  if (it == def_.script.end()) return;
  Room* room = stage::ancestorOf<Room>(this);
  std::shared_ptr<Room> kept;
  if (room) {
    if (auto owned = room->weak_from_this().lock()) room_ = std::static_pointer_cast<Room>(owned);
  } else if ((kept = room_.lock()) && kept->stage() && kept->def().keepDetachedWork) {
    room = kept.get();
  }
  if (room) room->run(it->second, *this);
}

std::optional<std::string> Prop::field(const std::string& name) const {
  if (icon && name == "id") return std::to_string(id);
  if (icon && name == "refid") return std::to_string(refid);
  return stage::Clip::field(name);
}

}  // namespace engine

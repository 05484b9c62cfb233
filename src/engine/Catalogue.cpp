/*
 * Indexes a room definition by class name and builds display objects from it. The maps hold
 * pointers into the definition, which def_ keeps alive. build picks a prop, puzzle, text field or
 * plain clip and then places it; a prop also receives this catalogue, so the catalogue must itself
 * be owned by a shared_ptr.
 */
#include "engine/Catalogue.h"

#include <iostream>

#include "engine/Prop.h"
#include "stage/TextField.h"

namespace engine {

Catalogue::Catalogue(std::shared_ptr<const RoomDef> def, const PuzzleKinds* kinds)
    : def_(std::move(def)), kinds_(kinds) {
  // A repeated class name keeps the later entry.
  for (const PropDef& p : def_->props) props_[p.className] = &p;
  for (const PuzzleDef& p : def_->puzzles) puzzles_[p.className] = &p;
  for (int n = 1; n <= def_->itemCount; ++n) {
    PropDef plain;
    plain.className = "icon" + std::to_string(n);
    plain.kind = "InventoryItem";
    plain.art = stage::Art::box_(-40, -40, 80, 80, 0xFFF4C0, "item " + std::to_string(n));
    // There is no break: if several entries share the id, the last one with a box supplies the
    // art.
    for (const ItemDef& item : def_->items)
      if (item.id == n && item.art.hasBox()) plain.art = item.art;
    plain.captions = {plain.art.caption};
    plainIcons_[n] = std::move(plain);
  }
}

const PropDef& Catalogue::iconClass(int item) const {
  for (const ItemDef& i : def_->items)
    if (i.id == item && !i.iconClass.empty())
      if (const PropDef* p = prop(i.iconClass)) return *p;
  // at() throws for an item outside 1..itemCount that has no usable icon class.
  return plainIcons_.at(item);
}

const PropDef* Catalogue::prop(const std::string& className) const {
  auto it = props_.find(className);
  return it == props_.end() ? nullptr : it->second;
}

const PuzzleDef* Catalogue::puzzle(const std::string& className) const {
  auto it = puzzles_.find(className);
  return it == puzzles_.end() ? nullptr : it->second;
}

stage::ClipPtr Catalogue::buildProp(const PropDef& def, const std::string& name) const {
  auto p = std::make_shared<Prop>(shared_from_this(), def);
  p->name = name;
  return p;
}

stage::Ptr Catalogue::build(const ChildDef& child) const {
  stage::Ptr obj;
  if (!child.className.empty()) {
    if (const PropDef* p = prop(child.className)) {
      obj = buildProp(*p, child.name);
    } else if (const PuzzleDef* z = puzzle(child.className)) {
      auto kind = kinds_ ? kinds_->find(z->kind) : PuzzleKinds::const_iterator{};
      // The empty iterator is not compared, since kinds_ is tested first.
      if (kinds_ && kind != kinds_->end()) obj = kind->second.make(*z);
      else std::cerr << "room " << def_->className << ": no puzzle kind " << z->kind << "\n";
    } else {
      std::cerr << "room " << def_->className << ": no class " << child.className << "\n";
    }
  }
  if (!obj && child.text) {
    auto t = std::make_shared<stage::TextField>(child.name, child.art.caption);
    t->art = child.art;
    // The caption is already the field's text; left in the art it would be there twice.
    t->art.caption.clear();
    if (child.art.hasBox()) {
      t->boxWidth = child.art.box.w;
      t->boxHeight = child.art.box.h;
    }
    t->align = stage::TextField::Align::Centre;
    obj = t;
  }
  if (!obj) {
    auto c = std::make_shared<stage::Clip>(child.name);
    c->art = child.art;
    obj = c;
  }
  // Common to every route: a puzzle's maker is given only its definition, so name and placement
  // come from here.
  obj->name = child.name;
  obj->x = child.x;
  obj->y = child.y;
  obj->alpha = child.alpha;
  obj->scaleX = obj->scaleY = child.scale;
  if (child.hidden) obj->visible = false;
  return obj;
}

}  // namespace engine

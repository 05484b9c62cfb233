/*
 * Builds the boxes, views, panels and props that room tables are made of. Nearly every child comes
 * from boxAt; the Look methods reach it through Look::box, which adds the look's caption size, and
 * differ mainly in the name, size and fill they pass. Things seen but not operated also go through
 * seen(). The prop builders combine such children with frame actions, so a child's frame range and
 * the frame of its action have to match.
 */
#include "levels/common/Placeholders.h"

#include "props/Kinds.h"

namespace levels::common {

using engine::ChildDef;

ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill, std::string caption,
               int first, int last) {
  // The art is centred on its own origin and the child is placed at (x, y), so x and y give the
  // middle of the box, not a corner.
  return engine::piece(std::move(name), x, y, engine::centred(w, h, fill, std::move(caption)), first, last);
}

ChildDef panelTitle(std::string caption) {
  const Strip& t = size::panelTitle;
  // Filled with the same colour as the panel's art, so the title shows as text on the panel and
  // not as a separate box.
  return boxAt("title", t.x, t.y, t.w, t.h, colour::panel, std::move(caption));
}

engine::PanelDef panel(int number, int item, std::string caption, std::vector<ChildDef> contents) {
  engine::PanelDef p;
  p.number = number;
  p.item = item;
  p.art = engine::centred(engine::layout::kPanelW, engine::layout::kPanelH, colour::panel, "");
  p.children.push_back(panelTitle(std::move(caption)));
  for (auto& c : contents) p.children.push_back(std::move(c));
  return p;
}

void addItemIcons(engine::RoomDef& room, Size icon, const std::map<int, std::string>& iconClasses,
                  std::string (*name)(int)) {
  // Reads room.itemCount, so that must be set before the call. Icons are appended to room.items,
  // so a second call for the same room would list every item twice. An item with an icon class
  // still gets its captioned box as art.
  for (int id = 1; id <= room.itemCount; ++id) {
    engine::ItemDef item;
    item.id = id;
    auto it = iconClasses.find(id);
    if (it != iconClasses.end()) item.iconClass = it->second;
    item.art = engine::centred(icon.w, icon.h, colour::icon, name(id));
    room.items.push_back(item);
  }
}

engine::ViewDef bareMainView(uint32_t wall, double w, double h) {
  engine::ViewDef v;
  v.label = "bg1";
  v.main = true;
  v.art = engine::box(0, 0, w, h, wall, "");
  return v;
}

ChildDef seen(ChildDef picture) {
  // Only the art is replaced; the child's name, position and frame range stay as they were.
  picture.art = engine::seenLook(std::move(picture.art));
  return picture;
}

engine::PropDef seen(engine::PropDef picture) {
  picture.art = engine::seenLook(std::move(picture.art));
  return picture;
}

std::string Look::itemName(int n) const {
  // The range tests come first because they guard the array read: a look without names has count
  // 0, so the null table is never touched. With a four-entry table, 3 is looked up and 4 gives
  // "item 4"; a null or empty entry falls back the same way.
  if (n > 0 && n < items.count && items.names[n] && *items.names[n]) return items.names[n];
  return "item " + std::to_string(n);
}

ChildDef Look::box(std::string name, double x, double y, double w, double h, uint32_t fill, std::string caption,
                   int first, int last) const {
  ChildDef c = boxAt(std::move(name), x, y, w, h, fill, std::move(caption), first, last);
  if (captionSize > 0) c.art.captionSize = captionSize;
  return c;
}

ChildDef Look::tapChild(std::string name, double x, double y, std::string caption, int first, int last) const {
  return box(std::move(name), x, y, tapBox.w, tapBox.h, colour::tappable, std::move(caption), first, last);
}

ChildDef Look::linkChild(std::string name, double x, double y, std::string caption, int first, int last) const {
  return box(std::move(name), x, y, tapBox.w, tapBox.h, colour::shortcut, std::move(caption), first, last);
}

ChildDef Look::targetChild(int n, double x, double y, std::string caption, int first, int last) const {
  return box(targetPrefix + std::to_string(n), x, y, targetBox.w, targetBox.h, colour::target, std::move(caption),
               first, last);
}

ChildDef Look::itemChild(int n, double x, double y, int first, int last) const {
  return itemCalled(n, x, y, itemName(n), first, last);
}

ChildDef Look::itemCalled(int n, double x, double y, std::string what, int first, int last) const {
  // The name joins the look's prefix and the number: item 3 is "object3" by default and "thing3"
  // in storageBarLook. The suffix `take` is added here, so `what` should come without it.
  return box(pickupPrefix + std::to_string(n), x, y, itemBox.w, itemBox.h, colour::item, std::move(what) + take,
               first, last);
}

ChildDef Look::itemPicture(int n, double x, double y, int first, int last, std::string name) const {
  // Without a name the picture gets the same instance name as the item's pickup; pass one where
  // the two must be told apart.
  if (name.empty()) name = pickupPrefix + std::to_string(n);
  return seen(box(std::move(name), x, y, itemBox.w, itemBox.h, colour::picture, itemName(n), first, last));
}

ChildDef Look::picture(std::string name, double x, double y, std::string caption, int first, int last) const {
  return picture(std::move(name), x, y, std::move(caption), first, last, pictureBox.w, pictureBox.h);
}

ChildDef Look::picture(std::string name, double x, double y, std::string caption, int first, int last, double w,
                       double h) const {
  return seen(box(std::move(name), x, y, w, h, colour::picture, std::move(caption), first, last));
}

ChildDef Look::hotspotChild(int n, double x, double y, std::string caption) const {
  // The "hit" prefix is fixed here, unlike those of pickups and use targets, which a look can
  // change.
  return spot("hit" + std::to_string(n), x, y, std::move(caption));
}

ChildDef Look::spot(std::string name, double x, double y, std::string caption) const {
  return box(std::move(name), x, y, hotspotBox.w, hotspotBox.h, colour::hotspot, std::move(caption));
}

ChildDef Look::shortcutSpot(std::string name, double x, double y, std::string caption) const {
  return box(std::move(name), x, y, shortcutBox.w, shortcutBox.h, colour::shortcut, std::move(caption));
}

engine::PropDef Look::holder(std::string className, double w, double h, std::vector<std::string> looks, int item,
                             double itemY, int frame) const {
  engine::PropDef p = props::prop(std::move(className), "PickupHolder", w, h, colour::fixture, std::move(looks));
  // The pickup exists on this one frame only, and props::holds below is given the same frame and
  // item; change them together.
  p.children = {itemChild(item, 0, itemY, frame, frame)};
  props::holds(p, frame, {item});
  return p;
}

engine::PropDef Look::copyWithItem(std::string className, double w, double h, std::vector<std::string> looks,
                                   int item, double itemY, int frame) const {
  engine::PropDef p = props::prop(std::move(className), "StateCopy", w, h, colour::picture, std::move(looks));
  // No name is passed, so the picture is called like the pickup. The hideTaken action is put on
  // the same frame as the picture it concerns.
  p.children = {itemPicture(item, 0, itemY, frame, frame)};
  return props::on(p, frame, {engine::hideTaken(item)});
}

engine::PropDef Look::useTapTake(UseTapTake u) const {
  engine::PropDef p = props::prop(std::move(u.className), "UseTargetClip", u.w, u.h, colour::fixture, std::move(u.looks));
  // All three children sit at the same spot, which works because their frame ranges, 1, 2 and 3,
  // never overlap. At y = 90 an 80-high box spans 50 to 130, clear of a 34-high caption strip that
  // ends at 17.
  p.children = {targetChild(u.target, 0, 90, std::move(u.targetCaption), 1, 1),
                tapChild(std::move(u.tap), 0, 90, std::move(u.tapCaption), 2, 2), itemChild(u.item, 0, 90, 3, 3)};
  return props::on(p, 1, {engine::useTarget(u.target)});
}

ChildDef Look::titleChild(std::string caption, const std::string&) const {
  // Filled with the look's own wall colour, so the strip blends into the view and follows
  // withWall.
  return box("title", title.x, title.y, title.w, title.h, wall, std::move(caption));
}

engine::ViewDef Look::mainView(std::string caption, std::vector<ChildDef> children, Strip t) const {
  engine::ViewDef v = bareMainView(wall);
  // Placed by the parameter `t`, not the look's `title`, so withTitle changes zoom views but not
  // main views. The default strip, 350 wide and centred on 185, spans x from 10 to 360.
  v.children.push_back(box("title", t.x, t.y, t.w, t.h, wall, std::move(caption)));
  for (auto& c : children) v.children.push_back(std::move(c));
  return v;
}

engine::ViewDef Look::zoom(std::string label, std::string caption, std::vector<ChildDef> children,
                           engine::Actions steps, std::string returnLabel) const {
  engine::ViewDef v;
  v.label = std::move(label);
  v.returnLabel = std::move(returnLabel);
  v.art = engine::box(0, 0, kViewW, kViewH, wall, "");
  // Reads v.label because `label` was moved from above and no longer holds its text.
  v.children.push_back(titleChild(std::move(caption), v.label));
  for (auto& c : children) v.children.push_back(std::move(c));
  v.steps = std::move(steps);
  return v;
}

}  // namespace levels::common

// Room 7's two examine panels (items 2 and 5), what lies in them, and the bar's item icons.

#include "engine/Layout.h"
#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"
#include "levels/level7/Symbols.h"

namespace levels::level7 {

namespace {

std::string icon(int item) { return "@storagedevice.stobj" + std::to_string(item); }

// A panel's content: one tap unfolds it, which sets the clue's flag and turns the bar's icon. Its
// clue stands just below the strip, `size` px a line.
PropDef unfolding(const std::string& className, const std::string& what, const std::string& child, int item,
                  const std::string& flag, const std::string& clue, double size = 20) {
  PropDef p =
      prop(className, "ClickStepClip", 420, kStrip, colour::fixture, {what + " - folded", what + " - unfolded"});
  p.fills = {colour::fixture, colour::open};
  const double h = 110 * size / 20;
  ChildDef note = clueNote("clue", 0, kStrip / 2 + 6 + h / 2, 560, clue, h, 2, 2);
  note.art.captionSize = size;
  p.children = {look.tapChild(child, 0, kTapped, "unfold it", 1, 1), note};
  tapStep(p, 1, child, {}, 2);
  on(p, 2, {goTo(icon(item), 2), set(flag)});
  return p;
}

PropDef iconWithFrames(int item, const std::string& secondLook) {
  const std::string name = itemName(item);
  return prop("icon" + std::to_string(item), "InventoryItem", 84, 84, colour::icon, {name, name + ", " + secondLook});
}

}  // namespace

void addPanels(RoomDef& room) {
  for (int id = 1; id <= room.itemCount; ++id) {
    ItemDef item;
    item.id = id;
    if (id == 2 || id == 5) item.iconClass = "icon" + std::to_string(id);
    item.art = centred(84, 84, colour::icon, itemName(id));
    room.items.push_back(item);
  }
  room.props.push_back(iconWithFrames(2, "read"));
  room.props.push_back(iconWithFrames(5, "read"));

  // The book's code, row by row as its dials stand, its shapes large enough to tell apart.
  room.props.push_back(unfolding("hjhgjhg_1314", "note", "aa2", 2, "open4",
                                 symbols::spelled(symbols::shapes(), codes::book, 6, "   "), 30));
  // The red box's tiles, row by row.
  room.props.push_back(unfolding("fgjgh_1317", "letter", "ad", 5, "open10",
                                 symbols::spelled(symbols::lineParts(), codes::redBox, 3)));

  PanelDef p1 = panel(1, 2, "a folded note", {place("note", "hjhgjhg_1314", 0, -60)});
  p1.closeUpdates = showOrSpend(2, "th3", "fr1");
  PanelDef p2 = panel(2, 5, "a letter", {place("letter", "fgjgh_1317", 0, -60)});
  p2.closeUpdates = showOrSpend(5, "th6", "fr2");
  room.panels = {p1, p2};
}

}  // namespace levels::level7

// Room 9's thirteen inventory icons, with their changed looks, and the stacked item 3.

#include <map>

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

PropDef iconClass(int item, std::vector<std::string> captions) {
  return props::prop("icon9_" + std::to_string(item), "InventoryItem", 80, 80, colour::icon, std::move(captions));
}

}  // namespace

void addItems(RoomDef& room) {
  // The icons whose look changes as the player handles the item, caption by frame.
  const std::vector<std::pair<int, std::vector<std::string>>> looks = {
      {1, {"bottle", "bottle", "bottle", "bottle", "bottle", "bottle, open"}},
      {3, {"heater pieces"}},
      {6, {"hook box", "hook box", "hook box, open"}},
      {7, {"pipe", "pipe, read"}},
      {8, {"colour card", "card, read"}},
      {10, {"note", "note, read"}},
  };
  std::map<int, std::string> iconClasses;
  for (const auto& [item, captions] : looks) {
    PropDef p = iconClass(item, captions);
    if (item == 3) {  // its name along the top, the count of pieces held on a card of its own below
      p.art.captionAtTop = true;
      ChildDef count = textField("bols_txt", 0, 24, "0");
      count.art = centred(36, 24, colour::picture, "");
      p.children = {count};
    }
    iconClasses[item] = p.className;
    room.props.push_back(p);
  }
  addItemIcons(room, {80, 80}, iconClasses, [](int item) { return look.itemName(item); });
}

}  // namespace levels::level9

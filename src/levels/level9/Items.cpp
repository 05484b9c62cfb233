// Room 9's thirteen inventory icons, with their changed looks, and the stacked item 3.

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

PropDef iconClass(int item, std::vector<std::string> captions) {
  return props::prop("icon9_" + std::to_string(item), "InventoryItem", 80, 80, colour::icon, std::move(captions));
}

}  // namespace

void addItems(RoomDef& room) {
  const std::vector<std::pair<int, std::vector<std::string>>> looks = {
      {1, {"bottle", "bottle", "bottle", "bottle", "bottle", "bottle, open"}},
      {3, {"heater pieces"}},
      {6, {"hook box", "hook box", "hook box, open"}},
      {7, {"pipe", "pipe, read"}},
      {8, {"colour card", "card, read"}},
      {10, {"note", "note, read"}},
  };
  for (const auto& [item, captions] : looks) {
    PropDef p = iconClass(item, captions);
    if (item == 3) p.children = {textField("bols_txt", 0, 22, "0")};
    room.props.push_back(p);
    room.items.push_back({item, p.className, {}});
  }
  const std::vector<std::pair<int, std::string>> plain = {{2, "broom"},  {4, "key"},     {5, "glow stone"},
                                                          {9, "soap"},   {11, "door key"}, {12, "card"},
                                                          {13, "bulb"}};
  for (const auto& [item, caption] : plain) room.items.push_back({item, "", centred(80, 80, colour::icon, caption)});
}

}  // namespace levels::level9

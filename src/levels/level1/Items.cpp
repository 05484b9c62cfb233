// Room 1's 19 items as inventory icons. The icons that a panel close changes have frames.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

// As tall as a finger, as wide as its slot allows, so that "manicure kit" reads on two lines.
constexpr double kIconW = 96, kIconH = 80;

PropDef icon(int item, std::vector<std::string> looks) {
  return props::prop("inObj" + std::to_string(item), "StateCopy", kIconW, kIconH, colour::icon, std::move(looks));
}

}  // namespace

void addItems(RoomDef& room) {
  const std::map<int, std::vector<std::string>> framed = {
      {5, {"soap", "soap - brushed", "soap - used up"}},
      {9, {"model bidet", "model bidet - emptied"}},
      {10, {"cloth", "cloth - 3 1 2"}},
      {11, {"razor", "razor - open"}},
      {12, {"foot mat", "foot mat - cut"}},
      {16, {"band-aid box", "band-aid box", "band-aid box", "band-aid box - open"}},
      {18, {"manicure kit", "manicure kit - open"}},
  };
  for (int id = 1; id <= room.itemCount; ++id) {
    ItemDef item;
    item.id = id;
    item.art = centred(kIconW, kIconH, colour::icon, look.itemName(id));
    auto it = framed.find(id);
    if (it != framed.end()) {
      item.iconClass = "inObj" + std::to_string(id);
      room.props.push_back(icon(id, it->second));
    }
    room.items.push_back(item);
  }
}

}  // namespace levels::level1

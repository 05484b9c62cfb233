// What the three examine panels hold, and the icons that look different once examined.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"

namespace levels::level6 {

namespace {

// A panel's content: one flip by a tap on `child`; the flipped frame turns the item's icon.
PropDef flip(std::string className, int item, std::string child, std::vector<std::string> looks, Actions flipped) {
  PropDef p = props::prop(std::move(className), "ClickStepClip", 420, 200, colour::picture, std::move(looks));
  p.children = {look.tapChild(child, 0, 60, "look closer", 1, 1)};
  props::tapStep(p, 1, child, {}, 2);
  Actions onFlip{goTo("@storagedevice.stobj" + std::to_string(item), 2)};
  for (auto& a : flipped) onFlip.push_back(std::move(a));
  return props::on(p, 2, std::move(onFlip));
}

// Examined, an icon shows it by fill.
PropDef icon(int item) {
  const std::string what = look.itemName(item);
  PropDef p = props::prop("icon" + std::to_string(item), "InventoryItem", 80, 80, colour::icon, {what, what});
  p.fills = {colour::icon, colour::open};
  return p;
}

// Unfolded, the map shows the letter's seal as its line puzzle takes it: a line along each of its
// five rows of dots, from the first dot to the last.
void drawPath(PropDef& map) {
  const std::string caption = map.art.caption;
  map.art = engine::centred(600, 300, colour::picture, caption);
  map.art.captionAtTop = true;
  const int dotsInRow[] = {5, 5, 5, 4, 6};  // the seal's anchors, row by row
  for (int row = 0; row < 5; ++row) {
    const double y = -80 + 50 * row;
    const std::string name = "row" + std::to_string(row + 1);
    map.children.push_back(boxAt(name, 0, y, 500, 4, 0xFF0000, "", 2, 2));
    const int dots = dotsInRow[row];
    for (int d = 0; d < dots; ++d)
      map.children.push_back(
          boxAt(name + "_dot" + std::to_string(d + 1), -250 + 500.0 * d / (dots - 1), y, 16, 16, 0x333333, "", 2, 2));
  }
}

}  // namespace

void addPanelProps(RoomDef& room) {
  PropDef map = flip("gfhgjhg_1454", 4, "ac5", {"a folded map", "the map unfolded: a path of dots, row by row"},
                     {set("open7")});
  drawPath(map);
  PropDef disc = flip("fghjgjghk_1457", 8, "ca", {"a disc", "the disc turned over: eight shapes"}, {set("open13")});
  for (size_t k = 0; k < kTilesSolved.size(); ++k)  // the circle's shapes as they stand when it opens
    disc.children.push_back(look.picture("shape" + std::to_string(k + 1), -175 + 50 * static_cast<double>(k), 50,
                                         shapes()[static_cast<size_t>(kTilesSolved[k] - 1)], 2, 2, 46, 46));
  PropDef pouch = flip("fghgj_1460", 1, "fa", {"a closed pouch", "the pouch open"}, {pickup(9)});
  pouch.children.push_back(look.itemChild(9, 0, 60, 2, 2));
  room.props.insert(room.props.end(), {map, disc, pouch, icon(1), icon(4), icon(8)});
}

}  // namespace levels::level6

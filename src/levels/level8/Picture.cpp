// Room 8's Panorama picture: every place of the room in one clip, built afresh on each showing of
// "bg1". Its build wires the loose pickups and the door's target to the room and brings the
// cupboards that no lock of the picture touches to the state the flags say.

#include <algorithm>

#include "levels/level8/Layout.h"
#include "levels/level8/Parts.h"
#include "props/SceneClip.h"

namespace levels::level8 {

namespace {

// Where hotspot n's place is seen, and the prop or child shown there.
ChildDef at(int hotspot, ChildDef child, double X, double Y) { return grid.seenAt(std::move(child), spotOf(hotspot), X, Y); }
ChildDef placed(int hotspot, std::string name, std::string className, double X, double Y) {
  return at(hotspot, place(std::move(name), std::move(className), 0, 0), X, Y);
}

// The ground of a place as far as its zoom shows it within its tile, and its name along the top
// of what the zoom shows. A place that zooms less once its lock is open is laid out for that wider
// look.
void addPlace(PropDef& picture, int hotspot, std::string caption) {
  const Spot s = laterSpotOf(hotspot).factor > 0 ? laterSpotOf(hotspot) : spotOf(hotspot);
  const stage::Rect t = tileOf(hotspot);
  const double halfW = kPictureW / s.factor / 2, halfH = kPictureH / s.factor / 2;
  const double left = std::max(t.x, s.x - halfW), right = std::min(t.x + t.w, s.x + halfW);
  const double top = std::max(t.y, s.y - halfH), bottom = std::min(t.y + t.h, s.y + halfH);
  picture.children.push_back(piece("place" + std::to_string(hotspot), (left + right) / 2, (top + bottom) / 2,
                                   centred(right - left - 2, bottom - top - 2, colour::cell, "")));
  const double nameX = kMidX + ((left + right) / 2 - s.x) * s.factor;
  const double nameY = std::max(45.0, kMidY + (top - s.y) * s.factor + 40);
  picture.children.push_back(
      grid.seenAt(look.box("name" + std::to_string(hotspot), 0, 0, 520, 50, colour::cell, caption), s, nameX, nameY));
}

}  // namespace

void addPicture(RoomDef& room) {
  PropDef p = props::prop("xdtfygu_1739", "SceneClip", 0, 0, colour::wall, {});
  p.art = box(0, 0, kPictureW, kPictureH, colour::wall, "");
  const std::vector<std::string> places = {
      "the shelf",       "the small table",   "the corner",         "the box of symbols", "a cup on the floor",
      "a screwed plate", "the number lock",   "the clock",          "the picture tiles",  "the shutter",
      "the rusty hatch", "the shape lock",    "the little drawer",  "the vacuum cleaner", "the colour lock",
      "the colour cupboard", "the dusty painting", "writing on the wall", "a note on the wall", "the door", "the lamp box"};
  for (int n = 1; n <= static_cast<int>(places.size()); ++n) addPlace(p, n, places[n - 1]);
  auto add = [&p](ChildDef c) { p.children.push_back(std::move(c)); };

  add(at(1, look.itemCalled(1, 0, 0, "gear"), 400, 340));
  add(at(1, look.itemCalled(5, 0, 0, "locked casket"), 750, 340));
  add(at(2, look.itemCalled(14, 0, 0, "notebook"), kMidX, 340));
  add(at(3, look.itemCalled(7, 0, 0, "oil can"), 400, 340));
  add(at(3, look.itemCalled(23, 0, 0, "locked tin"), 750, 340));
  add(grid.seenAt(place("holder5", "Symbol11copy10_1795", 0, 0), laterSpotOf(4), kMidX, 300));
  add(placed(5, "cup2", "Symbol2copy16_1763", kMidX, 300));
  add(placed(6, "cups", "Symbol3copy15_1765", kMidX, 260));
  add(placed(7, "numpzz1", "numpzz1", 330, 330));
  add(placed(7, "cupp1", "Symbol25copy5_1785", 880, 300));
  add(placed(8, "cupt", "Symbol4copy16_1854", kMidX, 250));
  add(placed(9, "imgpzz2", "imgpzz2", 330, 380));
  add(placed(9, "cupimg", "Symbol5copy13_1771", 840, 330));
  add(placed(10, "cupb", "Symbol6copy13_1789", kMidX, 250));
  add(placed(11, "cupf", "Symbol7copy11_1792", kMidX, 250));
  add(placed(12, "imgpzz4", "imgpzz4", kMidX, 370));
  add(placed(13, "cupimg4", "_123_1810", kMidX, 280));
  add(placed(14, "cupvacum", "Symbol12copy12_1845", kMidX, 170));
  add(placed(15, "colorpzz", "colorpzz", kMidX, 340));
  add(placed(16, "cupcolor", "Symbol15copy4_1740", kMidX, 200));
  add(placed(17, "cupbrush", "Symbol18copy6_1816", kMidX, 250));
  add(at(18, look.box("scratches", 0, 0, 640, 120, colour::clue, "scratched into the plaster: 9 4 2 6"), kMidX, 330));
  add(at(19, look.box("note", 0, 0, 780, 120, colour::clue, "a note: the door's dial turns once the door has its handle"),
         kMidX, 330));
  add(placed(20, "cupdoor", "Symbol19copy5_1823", kDoorX, 330));
  add(at(20, look.targetChild(24, 0, 0, "handle plate - use here"), kDoorX + kDoorDialX, 330));
  add(grid.seenAt(place("holder22", "Symbol14copy5_1832", 0, 0), laterSpotOf(21), kMidX, 330));

  // The colour cupboard's hotspot shows only once its lock is open; till then its tile at home
  // still names it, drawn as seen over what it holds: no other zoom has that tile in sight.
  constexpr int kCupboard = 16;
  const stage::Rect cupboard = tileOf(kCupboard);
  p.children.push_back(seen(look.box("cupboardName", cupboard.x + cupboard.w / 2, cupboard.y + cupboard.h / 2,
                                     cupboard.w - 16, cupboard.h - 16, colour::picture, "the colour cupboard, locked")));
  props::sceneClip(p, {props::scenePickup(1), props::scenePickup(5), props::scenePickup(14), props::scenePickup(7),
                       props::scenePickup(23), props::sceneTarget(24, "use24", {hide("hitstobj24")}),
                       props::sceneRestore("use24", "cupdoor", 2), props::sceneRestore("open15", "cupcolor", 2),
                       props::sceneRestore("open16", "cupcolor.cuppzz2", 2),
                       props::SceneEntry{{when({is("open15")}, {hide("cupboardName")})}},
                       props::sceneRestore("openvarv", "cupvacum", 11), props::sceneRestore("openvart", "cup2", 3)});
  room.props.push_back(std::move(p));
}

}  // namespace levels::level8

// Room 9's one view: the Panorama picture, its seventeen hotspots and the zoom-out button. Each
// hotspot zooms onto a place of the picture; what lies there is laid out as it is seen zoomed.

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"
#include "props/SceneClip.h"

namespace levels::level9 {

namespace {

// The places of the picture: a 4 x 4 grid of cells, two wide views centred on grid corners.
const std::vector<PanoramaPlace>& hotspots() {
  static const std::vector<PanoramaPlace> spots = {
      {grid.cell(0, 0, 5), "the dust heap"},
      {grid.cell(1, 0, 15), "the mirror", "openFlower", 6},
      {grid.cell(2, 0, 6), "the heater"},
      {grid.cell(3, 0, 9), "the number box"},
      {grid.cell(0, 1, 12), "the photo frame"},
      {grid.cell(1, 1, 6), "the basin"},
      {grid.cell(2, 1, 4), "the cupboard"},
      {grid.cell(3, 1, 5), "the lamp"},
      {grid.cell(0, 2, 14), "the paste box"},
      {grid.cell(1, 2, 14), "the wash cup", "openNumb", 9},
      {grid.corner(3, 3, 2), "the floor, right"},
      {grid.cell(2, 2, 6), "the cup"},
      {grid.cell(3, 2, 7), "the eight dials"},
      {grid.corner(1, 1, 2), "the door"},
      {grid.cell(0, 3, 7), "the tap box"},
      {grid.cell(1, 3, 5), "the mat"},
      {grid.cell(2, 3, 5), "the shelf"},
  };
  return spots;
}

const Spot& at(int hotspot) { return hotspots()[hotspot - 1].spot; }

// A hotspot zooming by two factors shows its outer things laid out for the smaller one.
Spot wide(int hotspot) { return laterSpot(hotspots()[hotspot - 1]); }

ChildDef lockAt(std::string name, std::string className, int hotspot, double X, double Y, double size = 1) {
  return grid.seenAt(place(std::move(name), std::move(className), 0, 0), at(hotspot), X, Y, size);
}

PropDef picture() {
  PropDef p = props::prop("Symbol8copy8_1522", "SceneClip", 0, 0, colour::wall, {});
  p.art = box(0, 0, kPictureW, kPictureH, colour::wall, "");
  for (int n = 1; n <= static_cast<int>(hotspots().size()); ++n) {
    const Spot& s = at(n);
    if (s.factor <= 2) continue;
    // The part of the picture a zoom fills, so the zoomed view has a ground of its own.
    const double w = kPictureW / s.factor, h = kPictureH / s.factor;
    // Unnamed: at home its hotspot names it, zoomed in its contents say what it is.
    p.children.push_back(piece("place" + std::to_string(n), s.x, s.y, centred(w * 0.98, h * 0.98, colour::cell, "")));
  }
  auto add = [&p](ChildDef c) { p.children.push_back(std::move(c)); };
  add(grid.seenAt(place("dustt", "Symbol2copy19_1605", 0, 0), at(1), 420, 330));
  add(grid.seenAt(look.targetChild(1, 0, 0, "dust: use here"), at(1), 800, 330));
  add(lockAt("Vorlapuz6", "Vorlapuz6", 2, 573.5, 300));
  add(grid.seenAt(place("mirrorfr", "Symbol18copy7_1623", 0, 0), wide(2), 920, 330));
  add(grid.seenAt(place("heater", "Symbol15copy5_1646", 0, 0), at(3), 573.5, 240));
  for (int k = 1; k <= 3; ++k)
    add(grid.seenAt(look.targetChild(4 + k, 0, 0, "place " + std::to_string(k) + ": use here"), at(3), 393.5 + (k - 1) * 180, 450));
  add(lockAt("Vorlapuz1", "Vorlapuz1", 4, 573.5, 220));
  add(grid.seenAt(place("boxCup", "numberBox_8", 0, 0), at(4), 573.5, 450));
  add(lockAt("Vorlapuz3", "Vorlapuz3", 5, 573.5, 220));
  add(grid.seenAt(place("photoframe", "Symbol23copy_1637", 0, 0), at(5), 573.5, 450));
  add(grid.seenAt(place("washpassion", "Symbol7copy12_1541", 0, 0), at(6), 573.5, 320));
  add(lockAt("VorlaSwap", "VorlaSwap", 7, 573.5, 220, 0.9));
  add(grid.seenAt(place("cupboard", "ADFzsdgf_1523", 0, 0), at(7), 573.5, 450));
  add(grid.seenAt(place("lampp", "Symbol12copy13_1593", 0, 0), at(8), 420, 320));
  add(grid.seenAt(look.targetChild(4, 0, 0, "lamp: use here"), at(8), 800, 320));
  add(lockAt("Vorlapuz4", "Vorlapuz4", 9, 573.5, 220));
  add(grid.seenAt(place("pastebox", "Symbol3copy21_1553", 0, 0), at(9), 573.5, 450));
  add(lockAt("Vorlapuz2", "Vorlapuz2", 10, 573.5, 300));
  add(grid.seenAt(place("washcup", "Symbol16copy_1609", 0, 0), wide(10), 950, 330));
  add(grid.seenAt(look.itemChild(1, 0, 0), at(11), 573.5, 329.5));
  add(grid.seenAt(place("glowCup", "Symbol22copy14_1629", 0, 0), at(12), 470, 320));
  add(grid.seenAt(look.targetChild(9, 0, 0, "cup: use here"), at(12), 960, 320));
  add(lockAt("Vorlapuz5", "Vorlapuz5", 13, 573.5, 300, 0.85));
  add(grid.seenAt(place("escapeway", "Symbol19copy6_1606", 0, 0), at(14), 450, 330, 0.6));
  add(grid.seenAt(look.targetChild(8, 0, 0, "door: use here"), at(14), 800, 320));
  add(lockAt("VorlaSwaP1", "VorlaSwaP1", 15, 573.5, 220, 0.9));
  add(grid.seenAt(place("swapPuz", "Symbol6copy15_1530", 0, 0), at(15), 573.5, 450));
  add(grid.seenAt(place("mattes", "Symbol13copy10_1538", 0, 0), at(16), 573.5, 320));
  add(grid.seenAt(look.itemChild(4, 0, 0), at(17), 573.5, 329.5));
  props::sceneClip(p, {props::scenePickup(1), props::scenePickup(4), props::sceneTarget(1), props::sceneTarget(4),
                       props::sceneTarget(5), props::sceneTarget(6), props::sceneTarget(7), props::sceneTarget(9),
                       props::sceneTarget(8)});
  return p;
}

ViewDef mainView() {
  ViewDef v = grid.mainView(colour::wall, "Symbol8copy8_1522");
  // At home each place reads as a tile of its grid cell, named along its top, its contents seen
  // small through it; the two wide places, centred on grid corners, are small tiles on the
  // corners, above the cells. A hotspot fills nothing: it is the tap area over the picture.
  for (bool corners : {false, true})
    for (int n = 1; n <= static_cast<int>(hotspots().size()); ++n) {
      const Spot& s = at(n);
      const bool wideView = s.factor <= 2;
      if (wideView != corners) continue;
      ChildDef hit = boxAt("hit" + std::to_string(n), s.x, s.y, wideView ? 104 : kCellW - 12, wideView ? 84 : kCellH - 12,
                           colour::hotspot, hotspots()[n - 1].caption);
      hit.art.fillAlpha = wideView ? 0.9 : 0;
      hit.art.lineWidth = 3;
      hit.art.line = 0x3A6A9A;
      hit.art.captionSize = 22;
      hit.art.captionAtTop = !wideView;
      v.children.push_back(std::move(hit));
    }
  v.children.push_back(boxAt("pback_btn", 85, 615, 150, 80, colour::tappable, "zoom out"));
  // The bottle's shake sensor listens from half a second after the room starts.
  v.steps = {later(500, {call("shakking")})};
  return v;
}

}  // namespace

void addPicture(RoomDef& room) {
  room.views = {mainView()};
  room.props.push_back(picture());
  addPanoramaSpots(room, hotspots());
  room.panorama.zoomOutFunction = "backfuc";
  room.panorama.forced = {{"aackfuc2", "openNumb", "vm2", 10, 6}, {"aackfuc3", "openFlower", "vm3", 2, 6}};
}

}  // namespace levels::level9

// Room 9's one view: the Panorama picture, its seventeen hotspots and the zoom-out button. Each
// hotspot zooms onto a place of the picture; what lies there is laid out as it is seen zoomed.

#include <algorithm>

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"
#include "props/SceneClip.h"

namespace levels::level9 {

namespace {

// A place of the picture: its hotspot, and the tile it fills at home.
struct Place {
  PanoramaPlace hotspot;
  stage::Rect tile;
};

Place inTile(stage::Rect tile, double factor, std::string caption, std::string untilFlag = "", double later = 0) {
  return {{{tile.x + tile.w / 2, tile.y + tile.h / 2, factor}, std::move(caption), std::move(untilFlag), later}, tile};
}

// The places of the picture, one tile each of the 4 x 4 grid, two sharing a cell. Each zoom
// centres its place's tile; the two that zoom only twice lie in corners, so their zoom shows
// their tile whole in the middle of the room area, with bare wall beyond the picture's edges.
const std::vector<Place>& places() {
  static const std::vector<Place> all = {
      inTile(tileOf(0, 1), 5, "the dust heap"),
      inTile(tileOf(2, 0), 15, "the mirror", "openFlower", 6),
      inTile(tileOf(1, 0), 6, "the heater"),
      inTile(halfTileOf(0, 2, 0), 9, "the number box"),
      inTile(halfTileOf(0, 2, 1), 12, "the photo frame"),
      inTile(tileOf(1, 1), 6, "the basin"),
      inTile(tileOf(2, 1), 4, "the cupboard"),
      inTile(tileOf(3, 0), 5, "the lamp"),
      inTile(tileOf(3, 2), 14, "the paste box"),
      inTile(tileOf(3, 1), 14, "the wash cup", "openNumb", 9),
      inTile(tileOf(3, 3), 2, "the floor, right"),
      inTile(tileOf(1, 2), 6, "the cup"),
      inTile(tileOf(2, 2), 7, "the eight dials"),
      inTile(tileOf(0, 0), 2, "the door"),
      inTile(tileOf(0, 3), 7, "the tap box"),
      inTile(tileOf(1, 3), 5, "the mat"),
      inTile(tileOf(2, 3), 5, "the shelf"),
  };
  return all;
}

const std::vector<PanoramaPlace>& hotspots() {
  static const std::vector<PanoramaPlace> spots = [] {
    std::vector<PanoramaPlace> out;
    for (const Place& p : places()) out.push_back(p.hotspot);
    return out;
  }();
  return spots;
}

const Spot& at(int hotspot) { return hotspots()[hotspot - 1].spot; }

// A hotspot zooming by two factors shows its outer things laid out for the smaller one.
Spot wide(int hotspot) { return laterSpot(hotspots()[hotspot - 1]); }

// Its lock opened, the wash cup's place is zoomed onto by this factor, below its later one.
constexpr double kWashCupOpenedFactor = 6;
Spot washCupOpened() {
  Spot s = at(10);
  s.factor = kWashCupOpenedFactor;
  return s;
}

ChildDef lockAt(std::string name, std::string className, int hotspot, double X, double Y, double size = 1) {
  return grid.seenAt(place(std::move(name), std::move(className), 0, 0), at(hotspot), X, Y, size);
}

PropDef picture() {
  PropDef p = props::prop("Symbol8copy8_1522", "SceneClip", 0, 0, colour::wall, {});
  p.art = box(0, 0, kPictureW, kPictureH, colour::wall, "");
  for (int n = 1; n <= static_cast<int>(places().size()); ++n) {
    const Place& place = places()[n - 1];
    const PanoramaPlace& h = place.hotspot;
    // The part of the picture its widest zoom fills, within the place's tile, so the zoomed view
    // has a ground of its own. Unnamed: at home its hotspot names it, zoomed in its contents say
    // what it is.
    const double widest = h.laterFactor > 0 ? std::min(h.spot.factor, h.laterFactor) : h.spot.factor;
    const double halfW = kPictureW / widest / 2, halfH = kPictureH / widest / 2;
    const stage::Rect& t = place.tile;
    const double left = std::max(t.x, h.spot.x - halfW), right = std::min(t.x + t.w, h.spot.x + halfW);
    const double top = std::max(t.y, h.spot.y - halfH), bottom = std::min(t.y + t.h, h.spot.y + halfH);
    const double inset = 0.01 * std::min(right - left, bottom - top);
    ChildDef ground = piece("place" + std::to_string(n), (left + right) / 2, (top + bottom) / 2,
                            centred(right - left - 2 * inset, bottom - top - 2 * inset, colour::cell, ""));
    ground.art.lineWidth = 0;  // no edge to run through the tile's name at home
    p.children.push_back(std::move(ground));
  }
  auto add = [&p](ChildDef c) { p.children.push_back(std::move(c)); };
  add(grid.seenAt(place("dustt", "Symbol2copy19_1605", 0, 0), at(1), 420, 330));
  add(grid.seenAt(look.targetChild(1, 0, 0, "dust: use here"), at(1), 800, 330));
  add(lockAt("Vorlapuz6", "Vorlapuz6", 2, 573.5, 300));
  // Out of sight while the mirror zooms at 15, in full view at 6.
  add(grid.seenAt(place("mirrorfr", "Symbol18copy7_1623", 0, 0), wide(2), 973.5, 330));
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
  add(lockAt("Vorlapuz2", "Vorlapuz2", 10, 573.5, 220));
  // Below its lock, in view at all of the wash cup's factors; its find a finger's size at the
  // smallest, the zoom its lock's opening makes.
  add(grid.seenAt(place("washcup", "Symbol16copy_1609", 0, 0), washCupOpened(), 573.5, 450));
  add(grid.seenAt(look.itemChild(1, 0, 0), at(11), 573.5, 329.5));
  add(grid.seenAt(place("glowCup", "Symbol22copy14_1629", 0, 0), at(12), 470, 320));
  add(grid.seenAt(look.targetChild(9, 0, 0, "cup: use here"), at(12), 960, 320));
  add(lockAt("Vorlapuz5", "Vorlapuz5", 13, 573.5, 300, 0.85));
  // A little low in its zoom, so that at home the door stands clear of its tile's name.
  add(grid.seenAt(place("escapeway", "Symbol19copy6_1606", 0, 0), at(14), 470, 360));
  add(grid.seenAt(look.targetChild(8, 0, 0, "door: use here"), at(14), 720, 360));
  add(lockAt("VorlaSwaP1", "VorlaSwaP1", 15, 573.5, 220, 0.9));
  add(grid.seenAt(place("swapPuz", "Symbol6copy15_1530", 0, 0), at(15), 573.5, 450));
  add(grid.seenAt(place("mattes", "Symbol13copy10_1538", 0, 0), at(16), 573.5, 320));
  add(grid.seenAt(look.itemChild(4, 0, 0), at(17), 573.5, 329.5));
  props::sceneClip(p, {props::scenePickup(1), props::scenePickup(4), props::sceneTarget(1), props::sceneTarget(4),
                       props::sceneTarget(5), props::sceneTarget(6), props::sceneTarget(7), props::sceneTarget(9),
                       props::sceneTarget(8)});
  return p;
}

// At home each place reads as the tile it fills, named along its top, its contents seen small
// through it. A hotspot fills nothing: it is the tap area over the picture, standing on the
// point its zoom centres, its tile wherever that point lies in it.
stage::Art hotspotArt(const Place& place) {
  const Spot& s = place.hotspot.spot;
  const stage::Rect& t = place.tile;
  constexpr double kGap = 6;
  stage::Art art = box(0, 0, 0, 0, colour::hotspot, place.hotspot.caption);
  art.box = {t.x - s.x + kGap, t.y - s.y + kGap, t.w - 2 * kGap, t.h - 2 * kGap};
  art.fillAlpha = 0;
  art.lineWidth = 3;
  art.line = 0x3A6A9A;
  art.captionSize = t.w < kCellW ? 20 : 22;  // a half tile's name in two lines, clear of what it shows
  art.captionAtTop = true;
  return art;
}

// The heater's hotspot: once the heater glows and the view has zoomed out, its name carries the
// code the grille shows, readable at home; short enough to stay one line above the heater.
constexpr int kHeater = 3;
PropDef heaterHotspot() {
  const Place& heater = places()[kHeater - 1];
  PropDef p = props::prop("heaterHotspot", "StateCopy", 0, 0, colour::hotspot,
                          {heater.hotspot.caption, heater.hotspot.caption + ": 3 2 4 5"});
  p.art = hotspotArt(heater);
  return p;
}

ViewDef mainView() {
  ViewDef v = grid.mainView(colour::wall, "Symbol8copy8_1522");
  for (int n = 1; n <= static_cast<int>(places().size()); ++n) {
    const Place& place = places()[n - 1];
    const Spot& s = place.hotspot.spot;
    const std::string name = "hit" + std::to_string(n);
    ChildDef hit = n == kHeater ? engine::place(name, "heaterHotspot", s.x, s.y) : boxAt(name, s.x, s.y, 0, 0, colour::hotspot, "");
    if (n != kHeater) hit.art = hotspotArt(place);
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
  room.props.push_back(heaterHotspot());
  addPanoramaSpots(room, hotspots());
  for (size_t n = 1; n <= places().size(); ++n) room.panorama.spots[n - 1].place = places()[n - 1].tile;
  room.panorama.zoomOutFunction = "backfuc";
  room.panorama.forced = {{"aackfuc2", "openNumb", "vm2", 10, kWashCupOpenedFactor}, {"aackfuc3", "openFlower", "vm3", 2, 6}};
}

}  // namespace levels::level9

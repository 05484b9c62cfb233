// Room 8's views: the Panorama main view "bg1" with its 21 hotspots, and the four zoom views
// beside it, each with its own way back. Frame 1 plays on into "bg1".

#include <algorithm>

#include "levels/level8/Layout.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

// The places of the picture, a 6 x 4 grid; each zoom centres its place's tile. The places that
// zoom least lie in the bottom row between bare wall, or in the picture's top corners, so that
// their zooms show little of another place. The corner (hit3) zooms at 5, like the shelf beside it.
const std::vector<PanoramaPlace>& hotspots() {
  static const std::vector<PanoramaPlace> spots = {
      {grid.cell(3, 0, 5), "the shelf"},
      {grid.cell(1, 0, 6), "the small table"},
      {grid.cell(2, 0, 5), "the corner"},
      {grid.cell(0, 0, 7), "the box of symbols", "open5", 3},
      {grid.cell(5, 0, 4), "a cup on the floor"},
      {grid.cell(4, 0, 7), "the screwed plate"},
      {grid.cell(2, 3, 3), "the number lock"},
      {grid.cell(1, 1, 8), "the clock"},
      {grid.cell(4, 3, 3), "the picture tiles"},
      {grid.cell(3, 1, 5), "the shutter"},
      {grid.cell(4, 1, 7), "the rusty hatch"},
      {grid.cell(5, 1, 7), "the shape lock"},
      {grid.cell(0, 2, 10), "the little drawer"},
      {grid.cell(1, 2, 8), "the vacuum cleaner"},
      {grid.cell(2, 2, 8), "the colour lock"},
      {grid.cell(3, 2, 6), "the colour cupboard, open", "", 0, "open15"},
      {grid.cell(4, 2, 6), "the dusty painting"},
      {grid.cell(5, 2, 6), "writing on the wall"},
      {grid.cell(0, 1, 6), "a note on the wall"},
      {grid.cell(2, 1, 9), "the door"},
      {grid.cell(0, 3, 4), "the lamp box", "open22", 3},
  };
  return spots;
}

ChildDef backButton(std::string name, std::string caption) {
  return look.box(std::move(name), kBackX, kBackY, kBackW, kBackH, colour::button, std::move(caption));
}

ViewDef mainView() {
  ViewDef v = grid.mainView(colour::wall, "xdtfygu_1739");
  for (int n = 1; n <= static_cast<int>(hotspots().size()); ++n) {
    const PanoramaPlace& h = hotspots()[n - 1];
    // Over its tile, wherever in the tile the point its zoom centres lies.
    const stage::Rect t = tileOf(n);
    ChildDef hit = look.box("hit" + std::to_string(n), h.spot.x, h.spot.y, 0, 0, colour::hotspot, h.caption);
    hit.art.box = {t.x - h.spot.x + 8, t.y - h.spot.y + 8, t.w - 16, t.h - 16};
    hit.art.fillAlpha = 0.85;
    v.children.push_back(std::move(hit));
  }
  v.children.push_back(backButton("pback_btn", "zoom out"));
  return v;
}

// A zoom view: its title, what it holds, and its own back button to a freshly built "bg1".
ViewDef zoomView(std::string label, std::string title, std::vector<ChildDef> children, Actions steps = {},
                 bool startUp = false) {
  ViewDef v;
  v.label = std::move(label);
  v.startUp = startUp;
  v.art = box(0, 0, kPictureW, kPictureH, colour::cell, "");
  v.children.push_back(look.box("title", kMidX, 40, 700, 50, colour::cell, std::move(title)));
  for (auto& c : children) v.children.push_back(std::move(c));
  v.children.push_back(backButton("vback_btn", "back"));
  v.steps = std::move(steps);
  v.steps.push_back(click("vback_btn", {view("bg1")}));
  return v;
}

}  // namespace

const Spot& spotOf(int hotspot) { return hotspots().at(hotspot - 1).spot; }

Spot laterSpotOf(int hotspot) { return laterSpot(hotspots().at(hotspot - 1)); }

stage::Rect tileOf(int hotspot) {
  const Spot& s = spotOf(hotspot);
  const double w = s.factor <= 3 ? 2 * kCellW : kCellW;  // a place that zooms at 3 spreads into the bare wall beside it
  return {std::clamp(s.x - w / 2, 0.0, kPictureW - w), std::clamp(s.y - kCellH / 2, 0.0, kPictureH - kCellH), w, kCellH};
}

void addViews(RoomDef& room) {
  ViewDef first;
  first.label = "start";
  first.steps = {view("bg1")};
  room.views = {
      first,
      mainView(),
      zoomView("bg2", "the box of symbols, close up", {place("pzz1", "pzz1", kMidX, 340)}, {}, true),
      zoomView("bg3", "the lamp box, close up", {place("colorpzz2", "colorpzz2", kMidX, 340)}, {}, true),
      zoomView("bg4", "behind the shutter", {look.itemCalled(6, kMidX, 330, "jar")}, {pickup(6)}),
      zoomView("bg5", "the safe in the colour cupboard", {place("numpzz2", "numpzz2", kMidX, 340)}),
  };
  addPanoramaSpots(room, hotspots());
  for (size_t n = 1; n <= room.panorama.spots.size(); ++n) room.panorama.spots[n - 1].place = tileOf(static_cast<int>(n));
  // Three places lead on into a zoom view of their own while their lock is shut.
  room.panorama.spots[3].onSettle = {when({isnt("open5")}, {view("bg2")})};
  room.panorama.spots[15].onSettle = {when({isnt("open16")}, {view("bg5")})};
  room.panorama.spots[20].onSettle = {when({isnt("open22")}, {view("bg3")})};
  room.panorama.spots[17].onZoom = {set("openvartsk")};
}

}  // namespace levels::level8

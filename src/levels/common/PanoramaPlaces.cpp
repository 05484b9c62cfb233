/*
 * Converts positions in the zoomed room area to positions in the picture, and copies the places'
 * zoom factors and flags into a room's panorama.
 */
#include "levels/common/PanoramaPlaces.h"

#include "levels/common/Placeholders.h"

namespace levels::common {

engine::ChildDef PictureGrid::seenAt(engine::ChildDef child, const Spot& spot, double X, double Y, double size) const {
  // With w = 800, spot.x = 200 and factor 4, X = 600 gives 200 + (600 - 400) / 4 = 250, and size 1
  // gives scale 0.25. The factor must not be zero.
  child.x = spot.x + (X - w / 2) / spot.factor;
  child.y = spot.y + (Y - h / 2) / spot.factor;
  child.scale = size / spot.factor;
  return child;
}

engine::ViewDef PictureGrid::mainView(uint32_t wall, std::string pictureClass) const {
  engine::ViewDef v = bareMainView(wall, w, h);
  v.children.push_back(engine::place("baseImage", std::move(pictureClass), 0, 0));
  return v;
}

Spot laterSpot(const PanoramaPlace& place) {
  Spot s = place.spot;
  s.factor = place.laterFactor;
  return s;
}

void addPanoramaSpots(engine::RoomDef& room, const std::vector<PanoramaPlace>& places) {
  for (const PanoramaPlace& place : places) {
    engine::PanoramaSpot s;
    s.factor = place.spot.factor;
    s.untilFlag = place.untilFlag;
    s.laterFactor = place.laterFactor;
    s.shownWhile = place.shownWhile;
    room.panorama.spots.push_back(s);
  }
}

}  // namespace levels::common

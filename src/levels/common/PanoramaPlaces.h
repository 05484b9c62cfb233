#pragma once

// Where a Panorama room's hotspots point in its picture, and how what lies there is laid out as
// the player sees it once zoomed: a point (X, Y) of the zoomed room area, at the hotspot's
// factor, is a point of the picture near the hotspot, and a child placed there is scaled down by
// the factor so it shows at its drawn size.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace levels::common {

// Where a hotspot points in the picture, and how far it zooms there.
struct Spot {
  double x, y;
  double factor;
};

// A picture of w x h cut into a grid of columns x rows places.
struct PictureGrid {
  double w, h;
  int columns, rows;

  constexpr double cellW() const { return w / columns; }
  constexpr double cellH() const { return h / rows; }
  // The centre of place (column, row).
  constexpr Spot cell(int column, int row, double factor) const {
    return {(column + 0.5) * cellW(), (row + 0.5) * cellH(), factor};
  }
  // `child` placed where it shows at (X, Y) of the room area, `size` times its drawn size, once
  // the Panorama has zoomed onto `spot`.
  engine::ChildDef seenAt(engine::ChildDef child, const Spot& spot, double X, double Y, double size = 1) const;
  // The main view "bg1" of the picture's size: its wall and the picture, prop class
  // `pictureClass`, as "baseImage".
  engine::ViewDef mainView(uint32_t wall, std::string pictureClass) const;
};

// A hotspot of the picture: where it points, what it shows, the factor it zooms by once
// `untilFlag` is set, and the flag it is shown at home while (empty: always).
struct PanoramaPlace {
  Spot spot;
  std::string caption;
  std::string untilFlag = "";
  double laterFactor = 0;
  std::string shownWhile = "";
};

// The place's spot at its later factor.
Spot laterSpot(const PanoramaPlace& place);

// One Panorama spot per place, in order.
void addPanoramaSpots(engine::RoomDef& room, const std::vector<PanoramaPlace>& places);

}  // namespace levels::common

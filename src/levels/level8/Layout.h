#pragma once

// Placeholder look of room 8 and where its pieces stand. The Panorama picture is 1147 x 659 at
// home, a 6 x 4 grid of places; each hotspot zooms onto the centre of its place, and what lies
// there is laid out as the player sees it once zoomed: a point (X, Y) of the zoomed room area, at
// the hotspot's factor, is a point of the picture near the hotspot, and a child placed there is
// scaled down by the factor so it shows at its drawn size.

#include <cstdint>
#include <string>
#include <utility>

#include "levels/common/PanoramaPlaces.h"
#include "levels/common/Tables.h"
#include "stage/Geometry.h"

namespace levels::level8 {

constexpr double kPictureW = 1147, kPictureH = 659;
constexpr int kColumns = 6, kRows = 4;
constexpr double kCellW = kPictureW / kColumns, kCellH = kPictureH / kRows;
constexpr double kMidX = kPictureW / 2, kMidY = kPictureH / 2;

// The zoom-out and back buttons share the bottom-left corner, below the places' contents and
// within the room area the animation blocker covers.
constexpr double kBackX = 90, kBackY = 670, kBackW = 160, kBackH = 80;

// Where the door stands once zoomed, and its dial right of it (from the door's centre).
constexpr double kDoorX = 300, kDoorDialX = 480;

namespace colour {
using namespace common::colour;
constexpr uint32_t wall = 0xE4E9E0;
constexpr uint32_t cell = 0xD6DDD0;
}  // namespace colour

using common::fillRuns;

// Big enough to tap on a phone once zoomed, captioned in a player's words.
constexpr common::Look look = common::storageBarLook()
                                  .withWall(colour::wall)
                                  .withTap({200, 80})
                                  .withTarget({200, 80})
                                  .withItem({200, 80})
                                  .withCaptions(22, " - take");

// The picture's 6 x 4 grid of places.
constexpr common::PictureGrid grid{kPictureW, kPictureH, kColumns, kRows};

// Hotspot n's place and factor (its first factor where it has two), and, for the hotspots that
// zoom less once their lock is open, the same place at that later factor.
const Spot& spotOf(int hotspot);
Spot laterSpotOf(int hotspot);
// What hotspot n's place fills of the picture at home: the grid cell its spot lies in, two cells
// wide for a place that zooms at 3.
stage::Rect tileOf(int hotspot);

}  // namespace levels::level8

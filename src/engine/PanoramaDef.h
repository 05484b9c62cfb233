#pragma once

// The declared vocabulary of a Panorama main view: one picture that zooms onto the hotspot
// pressed and back. Part of RoomDef; a room without hotspots has no Panorama.

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace engine {

struct Action;
using Actions = std::vector<Action>;

// One zoom hotspot "hit"+n of the main view (n = its index + 1).
struct PanoramaSpot {
  double factor = 0;          // zoom factor; 0: none of its own, the start factor applies
  std::string untilFlag;      // once this room flag is set, `laterFactor` applies
  double laterFactor = 0;
  std::string shownWhile;     // shown at home only while this room flag is set (empty: always)
  stage::Rect place;          // the part of the picture its zoom shows, at scale 1 (empty: all of it)
  Actions onZoom;             // run at the press, in the room
  Actions onSettle;           // run when the zoom has settled, in the room
};

// A zoom that a room function forces: the picture moves at once onto hotspot `hotspot` at
// `scale` and the zoom-out button shows, at most once per room (guarded by `guard`).
struct ForcedZoom {
  std::string function;  // the room function that forces it ("aackfuc2")
  std::string flag;      // set on every call
  std::string guard;     // once-guard, a room flag
  int hotspot = 0;
  double scale = 6;
};

struct PanoramaDef {
  std::string picture = "baseImage";
  std::string zoomOutButton = "pback_btn";
  std::vector<PanoramaSpot> spots;  // hotspots "hit1".."hitN"
  double areaW = 1147, areaH = 659;  // the room area the zoomed point is centred in
  double startFactor = 3;            // `pnumm` each time the main view is shown
  double zoomMs = 1000, settleMs = 1000, zoomOutMs = 500;
  bool cancelSettleOnZoomOut = false;
  std::string zoomOutFunction;  // a room function that zooms out as the button does ("backfuc")
  // A room function that takes the picture home for the exit ("pbackfunf"): as the button does,
  // a pending settle step cancelled, but the hotspots stay hidden.
  std::string exitZoomOutFunction;
  std::vector<ForcedZoom> forced;

  bool present() const { return !spots.empty(); }
};

}  // namespace engine

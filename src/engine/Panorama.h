#pragma once

#include <optional>
#include <string>

#include "engine/PanoramaDef.h"
#include "stage/DisplayObject.h"
#include "stage/Geometry.h"

namespace engine {

class Room;

// Where a clip must stand so that `point` of it, at `scale`, lies at the middle of an area of
// areaW x areaH; with no point, the origin and the clip's size at scale 1. The clip is left as
// it was found.
struct CentringRecord {
  double x = 0, y = 0, width = 0, height = 0;
};
CentringRecord pcenterOn2(stage::DisplayObject& clip, std::optional<stage::Point> point, double scale = 1,
                          double areaW = 1147, double areaH = 659);

// The Panorama of a room's main view: the picture zooms onto a pressed hotspot and back. The
// picture, the hotspots "hit"+n and the zoom-out button are children of the room's main view,
// built afresh each time that view is shown; the Panorama wires them then. A zoom belongs to the
// picture it moves: once the main view is left, nothing of it acts on a later picture. All its
// work is owned by the room.
class Panorama {
 public:
  Panorama(Room& room, const PanoramaDef& def) : room_(room), def_(def) {}

  void wire();        // the main view's part: the start factor, the button, the hotspots
  void recordHome();  // the start-up's part: the picture's scale is its home scale
  void mainViewLeft();  // the room shows another view: a zoom under way is given up
  void phitfun(int n);
  void pbackfun();
  void pbackfunf();  // the exit's zoom-out
  bool call(const std::string& function);  // the zoom-out function and the forced zooms
  static bool provides(const PanoramaDef& def, const std::string& function);

  double pnumm() const { return pnumm_; }
  int pzhbg1() const { return pzhbg1_; }
  std::optional<std::string> field(const std::string& name) const;

 private:
  stage::DisplayObject* picture() const;
  stage::DisplayObject* hotspot(int n) const;
  stage::DisplayObject* button() const;
  double factorOf(int n) const;
  void showHotspots();
  void hideHotspots();
  void settle();
  void cancelSettle();
  void zoomOut(bool showHotspotsAtEnd);
  void forcedZoom(const ForcedZoom& zoom);
  void showOnly(stage::DisplayObject& pic, int hotspot);

  Room& room_;
  const PanoramaDef& def_;
  double pnumm_ = 3;
  int pzhbg1_ = 0;
  int pcto_ = 0;
  double sx_ = 1, sy_ = 1;
  // The zoom under way: its picture and where it ends, so that the settle step lands on the
  // tween's last value.
  std::weak_ptr<stage::DisplayObject> zoomed_;
  CentringRecord zoomTo_;
};

}  // namespace engine

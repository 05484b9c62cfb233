#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/SoftwareCanvas.h"
#include "engine/RoomFixture.h"
#include "levels/level8/Level8.h"
#include "levels/level9/Level9.h"
#include "stage/Caption.h"

namespace {

using enginetest::RoomFixture;

// The room area a Panorama's picture lies in, and what the stage has beside and below it: the
// strip left of the bar, and the stage below it on either side of the banner.
constexpr double kAreaW = 1147, kAreaH = 659;

struct ZoomCase {
  const char* room;
  std::function<std::shared_ptr<const engine::RoomDef>()> def;
  int hotspot;  // a zoom whose picture grows past the room area on every side
};

const ZoomCase kZooms[] = {
    {"room 8, the small table", levels::level8::roomDef, 2},
    {"room 8, the shutter", levels::level8::roomDef, 10},
    {"room 9, the cupboard", levels::level9::roomDef, 7},
    {"room 9, the mirror", levels::level9::roomDef, 2},
};

// Points just outside the room area, all round it, and just inside it.
std::vector<stage::Point> outside() {
  std::vector<stage::Point> out;
  for (double y = 5; y < 800; y += 45) out.push_back({kAreaW + 4, y});
  for (double x = 5; x < kAreaW; x += 45) out.push_back({x, kAreaH + 4});
  for (double x : {20.0, 150.0, 1060.0, 1140.0}) out.push_back({x, 760});
  return out;
}
std::vector<stage::Point> insideEdges() {
  std::vector<stage::Point> in;
  for (double y = 5; y < kAreaH; y += 45) {
    in.push_back({2, y});
    in.push_back({kAreaW - 2, y});
  }
  for (double x = 5; x < kAreaW; x += 45) {
    in.push_back({x, 2});
    in.push_back({x, kAreaH - 2});
  }
  return in;
}

std::string at(stage::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Mid-zoom, nothing of the picture takes a tap outside the room area, and the blocker takes every
// tap inside it.
TEST(PanoramaZoom, TapsOnTheEdgesOfTheRoomAreaNeverReachThePicture) {
  for (const ZoomCase& c : kZooms) {
    RoomFixture f(c.def());
    f.wait(600);
    ASSERT_EQ(f.tap("bgClip.hit" + std::to_string(c.hotspot)), "") << c.room;
    f.wait(500);
    stage::DisplayObject* picture = f.find("bgClip.baseImage");
    const stage::Rect grown = picture->stageBounds();
    ASSERT_TRUE(grown.x < 0 && grown.y < 0 && grown.x + grown.w > 1280 && grown.y + grown.h > 800) << c.room << " " << grown.x << " " << grown.y << " " << grown.w << " " << grown.h;
    for (stage::Point p : outside()) {
      stage::DisplayObject* hit = f.stage.hitTarget(p);
      EXPECT_FALSE(hit && picture->contains(hit)) << c.room << " at " << at(p) << ": " << hit->path();
    }
    for (stage::Point p : insideEdges()) {
      stage::DisplayObject* hit = f.stage.hitTarget(p);
      EXPECT_EQ(hit, f.find("bgClip.stop_mc")) << c.room << " at " << at(p) << ": " << (hit ? hit->path() : "nothing");
    }
  }
}

// Settled on a place, the zoom shows that place alone: nothing armed in the places around it,
// drawn there at another zoom's scale, takes a tap.
TEST(PanoramaZoom, ASettledZoomTakesTapsOnlyInItsOwnPlace) {
  for (auto def : {levels::level8::roomDef, levels::level9::roomDef}) {
    RoomFixture f(def());
    f.wait(600);
    const engine::PanoramaDef& pd = f.room->def().panorama;
    for (size_t n = 1; n <= pd.spots.size(); ++n) {
      const std::string hit = "bgClip.hit" + std::to_string(n);
      if (!f.find(hit)->effectivelyVisible()) continue;
      ASSERT_EQ(f.tap(hit), "") << f.room->def().className << " " << hit;
      f.wait(1100);
      if (f.room->viewLabel() != "bg1" && f.find("bgClip.vback_btn")) {  // led on into a close-up
        ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
        f.wait(100);
        continue;
      }
      stage::DisplayObject* picture = f.find("bgClip.baseImage");
      std::function<void(stage::DisplayObject&)> each = [&](stage::DisplayObject& o) {
        if (!o.visible) return;
        const stage::Point centre = o.stageBounds().centre();
        if (o.handCursor && !pd.spots[n - 1].place.contains(picture->stageToLocal(centre))) {
          stage::DisplayObject* got = f.stage.hitTarget(centre);
          EXPECT_FALSE(got && o.contains(got)) << f.room->def().className << " " << hit << ": " << o.path();
        }
        for (const auto& c : o.children()) each(*c);
      };
      each(*picture);
      ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
      f.wait(600);
    }
  }
}

// At home a miniature's own captions stay undrawn until a zoom makes them readable.
TEST(PanoramaZoom, AtHomeNoCaptionOfThePictureShowsUnder16Px) {
  for (auto def : {levels::level8::roomDef, levels::level9::roomDef}) {
    RoomFixture f(def());
    f.wait(600);
    std::function<void(stage::DisplayObject&)> each = [&](stage::DisplayObject& o) {
      if (!o.visible) return;
      if (auto c = stage::captionOf(o)) {
        EXPECT_GE(c->size, 16) << o.path() << " \"" << c->text << "\"";
      }
      for (const auto& child : o.children()) each(*child);
    };
    each(*f.find("bgClip.baseImage"));
  }
}

// Every pixel of the stage outside the room area is the same with the zooming picture shown and
// hidden.
TEST(PanoramaZoom, NothingOfThePictureDrawsOutsideTheRoomArea) {
  app::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.ready()) << canvas.problem();
  auto pixelsOutside = [&canvas](RoomFixture& f) {
    canvas.draw(f.stage);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(canvas.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (x >= kAreaW || y >= kAreaH) out.push_back(static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]);
    SDL_FreeSurface(s);
    return out;
  };
  for (const ZoomCase& c : kZooms) {
    RoomFixture f(c.def());
    f.wait(600);
    ASSERT_EQ(f.tap("bgClip.hit" + std::to_string(c.hotspot)), "") << c.room;
    f.wait(500);
    const std::vector<uint32_t> shown = pixelsOutside(f);
    f.find("bgClip.baseImage")->visible = false;
    EXPECT_TRUE(shown == pixelsOutside(f)) << c.room;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "levels/Fills.h"
#include "levels/Reachable.h"
#include "levels/Readable.h"
#include "levels/level8/Level8.h"

namespace {

using enginetest::RoomFixture;

// Room 8 started on its main view; the stand-in shell deals the picture tiles in order.
struct Room8 : RoomFixture {
  Room8() : RoomFixture(levels::level8::roomDef()) { wait(50); }

  void set(const std::vector<const char*>& flags) {
    for (const char* flag : flags) room->setFlag(flag);
  }
  void zoom(int hotspot) {
    ASSERT_EQ(tap("bgClip.hit" + std::to_string(hotspot)), "");
    wait(1100);
  }
  void zoomOut() {
    ASSERT_EQ(tap("bgClip.pback_btn"), "");
    wait(600);
  }
  // Leaves "bg1" for a zoom view and comes back to a freshly built picture.
  void rebuild() {
    room->showView("bg4");
    ASSERT_EQ(tap("bgClip.vback_btn"), "");
    wait(50);
  }
  void use(int item, const std::string& target) {
    if (!room->inBar(item)) room->addfun(item);
    ASSERT_EQ(tap("bgClip.storagedevice.stobj" + std::to_string(item)), "");
    ASSERT_EQ(tap(target), "");
  }
  bool shown(const std::string& path) const { return find(path) && find(path)->effectivelyVisible(); }
};

TEST(Level8Panorama, ThreePlacesLeadOnIntoTheirCloseUpWhileTheirLockIsShut) {
  struct Case {
    int hotspot;
    const char* flag;
    const char* view;
    double shutFactor, openFactor;
  } cases[] = {{4, "open5", "bg2", 7, 3}, {16, "open16", "bg5", 6, 6}, {21, "open22", "bg3", 4, 3}};
  for (const Case& c : cases) {
    Room8 f;
    f.set({"open15"});  // hit16 shows only once the colour cupboard is open
    f.rebuild();
    f.zoom(c.hotspot);
    EXPECT_EQ(f.view(), c.view) << c.hotspot;
    EXPECT_EQ(f.field("bgClip", "pnumm"), std::to_string(static_cast<int>(c.shutFactor))) << c.hotspot;
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
    f.wait(50);
    f.room->setFlag(c.flag);
    f.zoom(c.hotspot);
    EXPECT_EQ(f.view(), "bg1") << c.hotspot;
    EXPECT_EQ(f.field("bgClip", "pnumm"), std::to_string(static_cast<int>(c.openFactor))) << c.hotspot;
    EXPECT_TRUE(f.shown("bgClip.pback_btn"));
  }
}

// Shut, the colour cupboard takes no tap, but its tile still says what it is.
TEST(Level8Panorama, TheColourCupboardsHotspotFollowsItsFlag) {
  Room8 f;
  EXPECT_FALSE(f.shown("bgClip.hit16"));
  ASSERT_TRUE(f.shown("bgClip.baseImage.cupboardName"));
  EXPECT_EQ(f.find("bgClip.baseImage.cupboardName")->currentArt().caption, "the colour cupboard, locked");
  EXPECT_FALSE(f.find("bgClip.baseImage.cupboardName")->handCursor);
  f.zoom(1);
  f.zoomOut();
  EXPECT_FALSE(f.shown("bgClip.hit16"));
  f.set({"open15"});
  f.zoom(1);
  f.zoomOut();
  EXPECT_TRUE(f.shown("bgClip.hit16"));
  f.rebuild();
  EXPECT_TRUE(f.shown("bgClip.hit16"));
  EXPECT_FALSE(f.shown("bgClip.baseImage.cupboardName"));  // the hotspot names it now
  f.zoom(18);
  EXPECT_EQ(f.flag("openvartsk"), "true");
  EXPECT_EQ(f.field("bgClip", "pnumm"), "6");
}

TEST(Level8Props, TheCupOpensOnTheFirstTapAndGivesItsItemOnTheSecond) {
  Room8 f;
  f.zoom(5);
  ASSERT_EQ(f.tap("bgClip.baseImage.cup2.thing2"), "");
  EXPECT_EQ(f.frame("bgClip.baseImage.cup2"), 3);
  EXPECT_EQ(f.flag("th2"), "false");
  ASSERT_EQ(f.tap("bgClip.baseImage.cup2.thing2"), "");
  EXPECT_EQ(f.flag("th2"), "true");
  f.rebuild();
  EXPECT_EQ(f.frame("bgClip.baseImage.cup2"), 3);
  EXPECT_FALSE(f.shown("bgClip.baseImage.cup2.thing2"));
}

// Leaving "bg1" before item 21 is taken must not lose it: the rebuilt painting offers it again.
TEST(Level8Props, ThePaintingKeepsItsPhotoUntilItIsTaken) {
  Room8 f;
  f.zoom(17);
  f.use(11, "bgClip.baseImage.cupbrush.hitstobj11");
  EXPECT_FALSE(f.find("bgClip.stop_mc")->visible);  // no blocker for the brush
  f.wait(500);
  EXPECT_EQ(f.frame("bgClip.baseImage.cupbrush"), 3);
  f.rebuild();
  EXPECT_EQ(f.frame("bgClip.baseImage.cupbrush"), 3);
  f.zoom(17);
  ASSERT_EQ(f.tap("bgClip.baseImage.cupbrush.thing21"), "");
  EXPECT_EQ(f.flag("th21"), "true");
  f.zoomOut();
  f.rebuild();
  EXPECT_EQ(f.frame("bgClip.baseImage.cupbrush"), 4);
  EXPECT_EQ(f.find("bgClip.baseImage.cupbrush.thing21"), nullptr);
}

TEST(Level8Props, EachUseStageIsRestoredWhenThePictureIsBuiltAgain) {
  struct Case {
    std::vector<const char*> flags;
    const char* prop;
    int frame;
  } cases[] = {
      {{"use2"}, "cups", 6},        {{"use3"}, "cupt", 3},         {{"use3", "use1"}, "cupt", 12},
      {{"use20"}, "cupb", 12},      {{"use7"}, "cupf", 8},         {{"use13"}, "cupvacum", 10},
      {{"use13", "openvarv"}, "cupvacum", 11}, {{"use24"}, "cupdoor", 2}, {{"open3"}, "cupp1", 2},
      {{"open4"}, "cupimg", 2},     {{"open12"}, "cupimg4", 2},    {{"open5"}, "holder5", 2},
      {{"open22"}, "holder22", 2},  {{"open15"}, "cupcolor", 2},   {{"open15", "open16"}, "cupcolor.cuppzz2", 2},
  };
  for (const Case& c : cases) {
    Room8 f;
    for (const char* flag : c.flags) f.room->setFlag(flag);
    f.rebuild();
    EXPECT_EQ(f.frame(std::string("bgClip.baseImage.") + c.prop), c.frame) << c.prop;
  }
  Room8 f;
  f.set({"use3"});
  f.rebuild();
  EXPECT_FALSE(f.find("bgClip.stop_mc")->visible);
  EXPECT_TRUE(f.find("bgClip.baseImage.cupt.hitstobj1")->handCursor);
  // The handle in the door: its plate's target stays gone, off the dial that comes with it.
  Room8 door;
  door.set({"use24"});
  door.rebuild();
  EXPECT_FALSE(door.shown("bgClip.baseImage.hitstobj24"));
  EXPECT_TRUE(door.shown("bgClip.baseImage.cupdoor.rotation12"));
}

// The door's dial is the last lock: nowhere in the picture until the handle is in the door,
// then three turns as the notebook tells open it.
TEST(Level8Locks, TheDialTurnsOnlyOnceTheHandleIsInTheDoor) {
  Room8 f;
  f.room->addfun(14);
  f.room->icon(14)->gotoAndStop(2);  // the notebook read
  auto dialShown = [&f] {
    stage::DisplayObject* needle = f.find("bgClip.baseImage.**.rotation12.bigneedle");
    return needle && needle->effectivelyVisible();
  };
  for (int n = 1; n <= 21; ++n) {
    if (!f.shown("bgClip.hit" + std::to_string(n))) continue;
    f.zoom(n);
    EXPECT_FALSE(dialShown()) << "hit" << n;
    if (f.view() != "bg1") {
      ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
      f.wait(50);
      continue;
    }
    f.zoomOut();
  }
  EXPECT_EQ(f.flag("open30"), "false");

  f.zoom(20);
  f.use(13, "bgClip.baseImage.hitstobj24");
  ASSERT_TRUE(dialShown());
  stage::DisplayObject* needle = f.find("bgClip.baseImage.cupdoor.rotation12.bigneedle");
  ASSERT_NE(needle, nullptr);
  const stage::Point pivot = needle->parent()->localToStage({0, 0});
  // One drag through angles (degrees clockwise from straight up), 100 units from the pivot.
  auto turn = [&](std::vector<double> angles) {
    const stage::Point grab = needle->stageBounds().centre();
    ASSERT_EQ(f.stage.hitTarget(grab), needle);
    f.stage.pointerDown(grab);
    stage::Point last = grab;
    for (double a : angles) {
      last = {pivot.x + 100 * std::sin(a * M_PI / 180), pivot.y - 100 * std::cos(a * M_PI / 180)};
      f.stage.pointerMove(last);
    }
    f.stage.pointerUp(last);
    f.wait(600);
  };
  auto sweep = [](double from, double to) {
    std::vector<double> out;
    const double step = to > from ? 10 : -10;
    for (double a = from; (to - a) * step > 0; a += step) out.push_back(a);
    out.push_back(to);
    return out;
  };
  turn(sweep(0, 240));
  turn(sweep(0, -120));
  std::vector<double> third = sweep(0, 60);
  for (double a : sweep(60, -180)) third.push_back(a);
  turn(third);
  EXPECT_EQ(f.flag("open30"), "true");
  EXPECT_EQ(f.frame("bgClip.baseImage.cupdoor"), 3);
}

// A lock of a zoom view solved and left by its back button before its outcome: the outcome's
// "bg1" finds the player there already and still shows what the lock opened.
TEST(Level8Locks, AnOutcomeAfterTheBackButtonStillOpensItsCupboard) {
  struct Case {
    const char* view;
    const char* lock;
    std::vector<const char*> flags;  // the lock's precondition, and what its cupboard needs
    std::vector<int> presses;        // per dial, to reach the code
    const char* opened;              // the cupboard, on its open frame
    const char* find;                // what it now offers
  } cases[] = {
      {"bg2", "pzz1", {"use7"}, {2, 0, 1, 3}, "holder5", "holder5.thing8"},
      {"bg5", "numpzz2", {"openvartsk", "open15"}, {8, 3, 1, 5}, "cupcolor.cuppzz2", "cupcolor.cuppzz2.thing11"},
      {"bg3", "colorpzz2", {}, {1, 2, 4, 3}, "holder22", "holder22.thing13"},
  };
  for (const Case& c : cases) {
    Room8 f;
    f.set(c.flags);
    f.room->addfun(21);
    f.room->icon(21)->gotoAndStop(2);  // the photo seen: the lamp box's precondition
    f.room->showView(c.view);
    f.wait(150);  // the dials arm
    for (size_t k = 0; k < c.presses.size(); ++k)
      for (int i = 0; i < c.presses[k]; ++i)
        ASSERT_EQ(f.tap(std::string("bgClip.") + c.lock + ".s" + std::to_string(k + 1)), "") << c.lock;
    ASSERT_EQ(f.tap("bgClip.vback_btn"), "") << c.lock;
    f.wait(600);
    EXPECT_EQ(f.view(), "bg1") << c.lock;
    EXPECT_EQ(f.frame(std::string("bgClip.baseImage.") + c.opened), 2) << c.lock;
    EXPECT_TRUE(f.shown(std::string("bgClip.baseImage.") + c.find)) << c.lock;
    EXPECT_FALSE(f.shown("bgClip.stop_mc")) << c.lock;
  }
}

// Panel 3 opened twice runs two closes; the jar leaves the bar once and the rest stay in place.
TEST(Level8Panels, TwoClosesSpendTheJarOnce) {
  Room8 f;
  for (int item : {6, 8, 1}) f.room->addfun(item);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj6"), "");
  f.wait(600);
  ASSERT_EQ(f.tap("bgClip.panel3.close1"), "");
  f.wait(800);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj6"), "");
  f.wait(600);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj8"), "");
  ASSERT_EQ(f.tap("bgClip.panel3.hitstobj8"), "");
  f.wait(400);
  EXPECT_EQ(f.flag("openvar9"), "true");
  ASSERT_EQ(f.tap("bgClip.panel3.objj1.thing9"), "");
  ASSERT_EQ(f.tap("bgClip.panel3.close1"), "");
  f.wait(800);
  EXPECT_EQ(f.flag("fr2"), "true");
  EXPECT_FALSE(f.find("bgClip.storagedevice.stobj6")->visible);
  EXPECT_EQ(f.field("bgClip.storagedevice.stobj1", "refid"), "1");
  EXPECT_EQ(f.field("bgClip.storagedevice.stobj9", "refid"), "2");
}

TEST(Level8Panels, ThePaintsShowInTheBoxAndOnItsIconInAnyOrder) {
  Room8 f;
  f.room->addfun(15);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj15"), "");
  f.wait(600);
  for (int item : {18, 16}) f.use(item, "bgClip.panel6.hitstobj" + std::to_string(item));
  EXPECT_EQ(f.find("bgClip.panel6.colors1.obj18")->alpha, 1);
  EXPECT_FALSE(f.shown("bgClip.panel6.hitstobj18"));
  EXPECT_TRUE(f.shown("bgClip.panel6.hitstobj17"));
  ASSERT_EQ(f.tap("bgClip.panel6.close1"), "");
  f.wait(800);
  EXPECT_EQ(f.find("bgClip.storagedevice.stobj15.obj16")->alpha, 1);
  EXPECT_EQ(f.find("bgClip.storagedevice.stobj15.obj17")->alpha, 0.3);
  EXPECT_TRUE(f.find("bgClip.storagedevice.stobj15")->visible);
}

// Every armed child can be tapped at its centre, inside the room area and off the zoom-out and
// back buttons: at home, in every place zoomed, in the zoom views and in the panels, before play
// and with every cupboard opened.
TEST(Level8Layout, EveryArmedChildIsReachableAtItsCentre) {
  const std::vector<std::string> backs = {"pback_btn", "vback_btn"};
  auto inSight = [](stage::DisplayObject& o) {
    return leveltest::seenArea(o, {0, 0, 1147, 659}).contains(o.stageBounds().centre());
  };
  for (bool opened : {false, true}) {
    Room8 f;
    if (opened)
      f.set({"use3", "use20", "use13", "openvarv", "open3", "open4", "open12", "open5", "open22", "open15", "open16",
             "openvart", "use21", "use24"});
    f.rebuild();
    stage::DisplayObject* picture = f.find("bgClip.baseImage");
    std::set<std::string> underHotspots;
    std::function<void(stage::DisplayObject&)> all = [&](stage::DisplayObject& o) {
      underHotspots.insert(o.path());
      for (const auto& c : o.children()) all(*c);
    };
    all(*picture);
    EXPECT_EQ(leveltest::unreachable(f, *f.room, underHotspots, backs), "") << "home" << (opened ? ", opened" : "");
    for (int n = 1; n <= 21; ++n) {
      if (!f.shown("bgClip.hit" + std::to_string(n))) continue;
      f.zoom(n);
      f.wait(200);  // the locks arm
      const std::string where = "hit" + std::to_string(n) + (opened ? ", opened" : "");
      if (f.view() != "bg1") {
        EXPECT_EQ(leveltest::unreachable(f, *f.room, {}, backs), "") << where << " in " << f.view();
        ASSERT_EQ(f.tap("bgClip.vback_btn"), "");
        f.wait(50);
        continue;
      }
      EXPECT_EQ(leveltest::unreachable(f, *f.find("bgClip.baseImage"), {}, backs, inSight), "") << where;
      f.zoomOut();
    }
    f.room->showView("bg4");
    EXPECT_EQ(leveltest::unreachable(f, *f.room, {}, backs), "") << "bg4";
    f.rebuild();
    leveltest::eachPanel(
        f,
        [&](stage::DisplayObject& panel, const std::string& name) {
          EXPECT_EQ(leveltest::unreachable(f, panel, {}, backs), "") << name;
        },
        800);
  }
}

// The shape locks draw their shapes as shapes: every face of every dial is one shape, filling the
// dial.
TEST(Level8Look, TheShapeLocksDrawShapes) {
  struct Case {
    const char* view;
    const char* lock;
    int dials, faces;
  } cases[] = {
      {"bg2", "bgClip.pzz1", 4, 4},
      {"bg1", "bgClip.baseImage.imgpzz4", 9, 6},
  };
  for (const Case& c : cases) {
    Room8 f;
    f.room->showView(c.view);
    f.wait(50);
    for (int k = 1; k <= c.dials; ++k) {
      auto* dial = dynamic_cast<stage::Clip*>(f.find(c.lock + std::string(".s") + std::to_string(k)));
      ASSERT_TRUE(dial) << c.lock << " dial " << k;
      for (int face = 1; face <= c.faces; ++face) {
        dial->gotoAndStop(face);
        const stage::Art& art = dial->currentArt();
        const std::string& shape = art.caption;
        EXPECT_TRUE(!shape.empty() && static_cast<unsigned char>(shape[0]) >= 0x80 && leveltest::glyphs(shape) == 1)
            << c.lock << " dial " << k << " face " << face << ": \"" << shape << "\"";
        EXPECT_GE(art.captionSize, art.box.h / 2) << c.lock << " dial " << k << " face " << face;
      }
    }
  }
}

// The photo shows the lamp box's code as lamps lit in its colours: lamp k in the colour of dial k
// at its code, near enough to tell at a glance.
TEST(Level8Look, ThePhotosLampsShowTheLampBoxsColours) {
  Room8 f;
  f.room->addfun(21);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj21"), "");
  f.wait(600);
  ASSERT_EQ(f.tap("bgClip.panel7.content.zs1"), "");
  std::vector<stage::Art> lamps;
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(f.shown("bgClip.panel7.content.lamp" + std::to_string(k))) << "lamp " << k;
    lamps.push_back(f.find("bgClip.panel7.content.lamp" + std::to_string(k))->currentArt());
  }
  ASSERT_EQ(f.tap("bgClip.panel7.close1"), "");
  f.wait(800);
  f.room->showView("bg3");
  f.wait(50);
  const int code[] = {2, 3, 5, 4};
  for (int k = 1; k <= 4; ++k) {
    auto* dial = dynamic_cast<stage::Clip*>(f.find("bgClip.colorpzz2.s" + std::to_string(k)));
    ASSERT_TRUE(dial);
    dial->gotoAndStop(code[k - 1]);
    const stage::Art& face = dial->currentArt();
    const stage::Art& lamp = lamps[k - 1];
    EXPECT_EQ(lamp.caption, face.caption + " lamp") << "lamp " << k;
    EXPECT_TRUE(leveltest::sameColour(lamp.fill, face.fill)) << "lamp " << k << " " << std::hex << lamp.fill << " for " << face.fill;
  }
}

// Shut and open, stuck and freed, running: each state of the room's things shows by fill too.
TEST(Level8Look, EachStateShowsByFill) {
  const std::vector<leveltest::States> props = {
      {"Symbol3copy15_1765", 1, 2, 6},   // the plate
      {"Symbol4copy16_1854", 1, 4, 12},  // the clock
      {"Symbol6copy13_1789", 1, 2, 12},  // the shutter
      {"Symbol7copy11_1792", 1, 2, 8},   // the hatch
      {"Symbol18copy6_1816", 1, 2, 3},   // the painting
      {"Symbol12copy12_1845", 1, 2, 10}, // the vacuum cleaner
      {"Symbol2copy16_1763", 1, 0, 3},   // the cup
      {"Symbol19copy5_1823", 1, 0, 3},   // the door
      {"Symbol15copy4_1740", 1, 0, 2},   // the colour cupboard and its safe
      {"Symbol13copy8_1741", 1, 0, 2},
      {"Symbol25copy5_1785", 1, 0, 2},   // the drawers and boxes the locks open
      {"Symbol5copy13_1771", 1, 0, 2},
      {"_123_1810", 1, 0, 2},
      {"Symbol11copy10_1795", 1, 0, 2},
      {"Symbol14copy5_1832", 1, 0, 2},
      {"cv1_1948", 1, 0, 2},             // what the panels hold: notebook, casket, jar, scroll,
      {"Symbol10copy8_1839", 1, 0, 2},   // card, photo, envelope, tin
      {"Symbol1copy29_1957", 1, 2, 5},
      {"Symbol4copy14_1911", 1, 0, 3},
      {"pclue_1962", 1, 0, 2},
      {"ghgjh_1966", 1, 0, 2},
      {"Symbol33copy4_1981", 1, 0, 2},
      {"bjhnkji_1986", 1, 0, 2},
  };
  EXPECT_EQ(leveltest::statesSharingAFill(*levels::level8::roomDef(), props), "");
}

}  // namespace

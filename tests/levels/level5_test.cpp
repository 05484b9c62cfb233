#include <gtest/gtest.h>

#include <functional>

#include "engine/Recipes.h"
#include "engine/RoomFixture.h"
#include "levels/BuiltInLevels.h"
#include "levels/level5/Level5.h"
#include "levels/Reachable.h"
#include "levels/Readable.h"
#include "shell/ShellFixture.h"
#include "stage/Caption.h"

namespace {

using enginetest::RoomFixture;

// Room 5 started, with what a test needs at hand.
struct Room5 : RoomFixture {
  Room5() : RoomFixture(levels::level5::roomDef()) { wait(200); }  // past the first start
  bool shown(const std::string& path) { return find(path) && find(path)->visible; }
  std::vector<bool> dustHotspots() {
    return {shown("bgClip.hit1"), shown("bgClip.hit3"), shown("bgClip.hit8"), shown("bgClip.hit9")};
  }
};

TEST(Level5, ItemSixteenClearsTheDustHotspotsOnlyInTheMainView) {
  Room5 f;
  const std::vector<bool> all(4, true), none(4, false);
  f.room->addfun(16);
  f.room->addfun(4);
  ASSERT_EQ(f.tap("bgClip.inventory.obj16"), "");
  EXPECT_EQ(f.dustHotspots(), none);
  EXPECT_TRUE(f.shown("bgClip.hit2"));
  ASSERT_EQ(f.tap("bgClip.inventory.obj4"), "");  // another selection shows nothing again
  EXPECT_EQ(f.dustHotspots(), none);

  ASSERT_EQ(f.tap("bgClip.hit2"), "");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.dustHotspots(), all);  // a new entry with item 4 in hand

  ASSERT_EQ(f.tap("bgClip.hit2"), "");
  ASSERT_EQ(f.tap("bgClip.inventory.obj16"), "");  // in a zoom view it hides nothing
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.dustHotspots(), none);  // but entering the main view with it in hand does
  ASSERT_EQ(f.tap("bgClip.dust.hitobj5"), "");
  EXPECT_EQ(f.flag("use5"), "true");
}

// Opened, every view also reads as on a phone (fresh, the room check reads them).
TEST(Level5Layout, EveryArmedChildIsReachableAtItsCentre) {
  leveltest::ReadableOptions opensView;
  opensView.screen = {0, 0, 1150, 710};
  opensView.skip = [](const stage::DisplayObject& c) { return c.name == "inventory" || c.name.rfind("panel", 0) == 0; };
  for (bool opened : {false, true}) {
    Room5 f;
    if (opened) {
      for (const auto& group : {engine::names("use", 1, 14), engine::names("ph", 1, 19)})
        for (const auto& flag : group) f.room->setFlag(flag);
      for (const char* flag : {"opensymbol", "openbondage", "opennumber", "openshamboo", "openarrow",
                               "openpuzzle", "openwheel", "openclues", "waterclue"})
        f.room->setFlag(flag);
      f.room->showView("s1");  // so that the main view is entered again, restored
    }
    for (const engine::ViewDef& v : f.room->def().views) {
      if (v.label == "s37") continue;  // the escape view ends the level
      f.room->showView(v.label);
      f.wait(350);  // the locks arm their dials
      // The dust's target lies under four hotspots until item 16 is in hand.
      EXPECT_EQ(leveltest::unreachable(f, *f.room, {"bgClip.dust.hitobj5"}), "")
          << v.label << (opened ? ", opened" : "");
      if (opened) {
        EXPECT_EQ(leveltest::unreadable(*f.room, opensView), "") << v.label << ", opened";
      }
    }
    f.room->showView("bg1");
    f.wait(200);
    leveltest::eachPanel(f, [&f](stage::DisplayObject& panel, const std::string& name) {
      EXPECT_EQ(leveltest::unreachable(f, panel), "") << name;
    });
  }
}

TEST(Level5, BackReturnsToEachViewsReturnLabel) {
  Room5 f;
  struct Case {
    std::vector<std::string> taps;  // from the main view
    std::string view, back;
  } cases[] = {
      {{"bgClip.hit7", "bgClip.hita1"}, "s8", "bg1"},
      {{"bgClip.hit16", "bgClip.hita6"}, "s28", "bg1"},
      {{"bgClip.hit16", "bgClip.hitm"}, "s15", "bg1"},
  };
  for (const Case& c : cases) {
    for (const auto& t : c.taps) ASSERT_EQ(f.tap(t), "") << t;
    EXPECT_EQ(f.view(), c.view);
    ASSERT_EQ(f.tap("bgClip.backbtn"), "");
    EXPECT_EQ(f.view(), c.back) << c.view;
  }
  f.room->showView("s31");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.view(), "s30");
  f.room->showView("s33");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  EXPECT_EQ(f.view(), "s32");
}

// Dials already on 4, 5, 5 when the clue is found open nothing; a full turn of one dial (eight
// presses) brings it back to its symbol, and that press opens the wheels, with no interstitial.
TEST(Level5, WheelsOpenOnlyOnAPressAfterTheirClue) {
  Room5 f;
  f.room->showView("s20");
  f.wait(300);
  const int presses[] = {3, 4, 4};
  for (int k = 1; k <= 3; ++k)
    for (int p = 0; p < presses[k - 1]; ++p) ASSERT_EQ(f.tap("bgClip.wheels.z" + std::to_string(k)), "");
  f.room->setFlag("openclues");
  const int ads = f.shell->ads;
  for (int p = 0; p < 7; ++p) ASSERT_EQ(f.tap("bgClip.wheels.z2"), "");
  f.wait(600);
  EXPECT_EQ(f.flag("openwheel"), "false");
  ASSERT_EQ(f.tap("bgClip.wheels.z2"), "");
  f.wait(600);
  EXPECT_EQ(f.flag("openwheel"), "true");
  EXPECT_EQ(f.view(), "s19");
  EXPECT_EQ(f.shell->ads, ads);
}

// Left within the success delay, the wheels still open and take item 14, but the room stays
// where the player went.
TEST(Level5, WheelsSolvedAndLeftOpenWithoutPullingThePlayerBack) {
  Room5 f;
  f.room->addfun(14);
  f.room->setFlag("openclues");
  f.room->showView("s20");
  f.wait(300);
  const int presses[] = {3, 4, 4};
  for (int k = 1; k <= 3; ++k)
    for (int p = 0; p < presses[k - 1]; ++p) ASSERT_EQ(f.tap("bgClip.wheels.z" + std::to_string(k)), "");
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  const std::string view = f.view(), back = f.flag("backArray");
  f.wait(600);
  EXPECT_EQ(f.flag("openwheel"), "true");
  EXPECT_EQ(f.flag("fr3"), "true");
  EXPECT_EQ(f.view(), view);
  EXPECT_EQ(f.flag("backArray"), back);
}

// The mirror's and the dust's copies carry their models' target and link, never armed: a tap on
// them, with the model's item in hand, changes nothing.
// A copy's children take nothing, so they draw as something seen rather than as a button, and
// its view names the place where the model is worked, as the main view calls it.
TEST(Level5, StateCopiesCarryTheirModelsChildrenUnarmed) {
  struct Case {
    const char* view;
    const char* flag;  // the model's use, which sends the copy to its last frame
    int item;          // selected before the tap; 0: none
    const char* child;
    const char* workedAt;  // a caption of the main view
  };
  const Case cases[] = {
      {"s5", nullptr, 18, "bgClip.mirror.hitobj6", "the far wall"},
      {"s5", "use6", 0, "bgClip.mirror.shelf", "the far wall"},
      {"s26", nullptr, 16, "bgClip.dust.hitobj5", "the workshop"},
  };
  for (const Case& c : cases) {
    Room5 f;
    if (c.flag) f.room->setFlag(c.flag);
    if (c.item) f.room->addfun(c.item);
    f.room->showView(c.view);
    stage::DisplayObject* child = f.find(c.child);
    ASSERT_NE(child, nullptr) << c.child;
    EXPECT_FALSE(child->handCursor) << c.child;
    EXPECT_EQ(child->currentArt().lineWidth, 0) << c.child << " is drawn as a button";
    bool named = false;
    std::function<void(const stage::DisplayObject&)> walk = [&](const stage::DisplayObject& o) {
      if (!o.visible) return;
      if (auto shown = stage::captionOf(o)) named = named || shown->text.find(c.workedAt) != std::string::npos;
      for (const auto& k : o.children()) walk(*k);
    };
    walk(*f.find("bgClip"));
    EXPECT_TRUE(named) << c.view << " does not say the model is worked at " << c.workedAt;
    if (c.item) {
      ASSERT_EQ(f.tap("bgClip.inventory.obj" + std::to_string(c.item)), "");
    }
    ASSERT_EQ(f.tap(c.child), "");
    EXPECT_EQ(f.view(), c.view) << c.child;
    for (const char* unchanged : {"use5", "ph13"}) EXPECT_EQ(f.flag(unchanged), "false") << c.child;
    EXPECT_EQ(f.flag("use6"), c.flag ? "true" : "false") << c.child;
  }
}

// The water plays its step at the first showing after the wheels opened; later showings of
// either water jump to its end, and only the one in "s19" tells the number lock's code.
TEST(Level5, WaterRunsOnce) {
  Room5 f;
  f.room->setFlag("openwheel");
  f.room->showView("s1");
  f.room->showView("bg1");
  EXPECT_EQ(f.frame("bgClip.wheels.water"), 2);
  f.wait(300);
  EXPECT_EQ(f.frame("bgClip.wheels.water"), 3);
  EXPECT_EQ(f.flag("waterclue"), "false");
  f.room->showView("s19");
  EXPECT_EQ(f.frame("bgClip.wheels.water"), 3);
  EXPECT_EQ(f.flag("waterclue"), "true");
}

}  // namespace

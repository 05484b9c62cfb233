#include <gtest/gtest.h>

#include <functional>

#include "engine/RoomFixture.h"
#include "levels/BuiltInLevels.h"
#include "levels/Readable.h"
#include "levels/level3/Level3.h"
#include "shell/ShellFixture.h"

namespace {

using enginetest::RoomFixture;

// Room 3 started, with what a test needs at hand.
struct Room3 : RoomFixture {
  Room3() : RoomFixture(levels::level3::roomDef()) { wait(200); }  // past the first start

  stage::Clip* clip(const std::string& path) { return dynamic_cast<stage::Clip*>(find(path)); }
  void collectAndSelect(int item) {
    room->addfun(item);
    ASSERT_EQ(tap("bgClip.inventory.obj" + std::to_string(item)), "");
  }
  stage::Point centreOf(const std::string& path) { return find(path)->stageBounds().centre(); }
};

// The tilt step has two targets, each moved one frame per tilt while its own flag holds and it
// shows a frame of its range; a reading of exactly 0.3 g is no tilt.
TEST(Level3Tilt, MovesEachTargetWhileItsFlagHolds) {
  Room3 f;
  stage::Clip* gl = f.clip("bgClip.panel3_mc.glouse.gl");
  stage::Clip* pant = f.clip("bgClip.panel7_mc.pant");
  ASSERT_TRUE(gl && pant);
  gl->gotoAndStop(2);
  pant->gotoAndStop(3);
  struct Case {
    bool moble, moble1;
    double x;
    int gl, pant;
  } cases[] = {
      {false, false, 0.9, 2, 3},  // neither panel open
      {true, false, 0.3, 2, 3},   // on the threshold
      {true, false, -0.3, 2, 3},
      {true, false, 0.31, 3, 3},  // only the glove
      {false, true, -0.31, 3, 4}, // only the trousers
      {true, true, 0.5, 4, 5},    // both in one reading
      {true, true, 0.5, 5, 6},
      {true, true, -0.5, 5, 6},   // both on their last frame
  };
  for (const Case& c : cases) {
    f.room->setFlag("moble", c.moble);
    f.room->setFlag("moble1", c.moble1);
    f.stage.accelerometer(c.x, 0, 1);
    EXPECT_EQ(gl->currentFrame(), c.gl) << "tilt " << c.x;
    EXPECT_EQ(pant->currentFrame(), c.pant) << "tilt " << c.x;
  }
  // Steps still pending from the hurried frames come due; both end on their last frame.
  f.wait(1000);
  EXPECT_EQ(gl->currentFrame(), 5);
  EXPECT_EQ(pant->currentFrame(), 6);

  // Outside its range a target ignores tilts: the glove before its cuff is pulled, the
  // trousers before their second tap.
  gl->gotoAndStop(1);
  pant->gotoAndStop(2);
  f.stage.accelerometer(0.9, 0, 1);
  EXPECT_EQ(gl->currentFrame(), 1);
  EXPECT_EQ(pant->currentFrame(), 2);
}

TEST(Level3Tilt, FreesTheGloveOnlyWhileItsPanelIsOpen) {
  Room3 f;
  f.collectAndSelect(6);
  f.wait(600);
  ASSERT_EQ(f.tap("bgClip.panel3_mc.glouse.glouse2"), "");
  ASSERT_EQ(f.tap("bgClip.panel3_mc.close3"), "");
  f.wait(600);
  f.stage.accelerometer(0.9, 0, 1);
  EXPECT_EQ(f.frame("bgClip.panel3_mc.glouse.gl"), 2);  // panel closed: waits on frame 2
  ASSERT_EQ(f.tap("bgClip.inventory.obj6"), "");
  f.wait(600);
  f.stage.accelerometer(0.9, 0, 1);
  f.wait(700);
  EXPECT_EQ(f.frame("bgClip.panel3_mc.glouse.gl"), 5);
  EXPECT_EQ(f.tap("bgClip.panel3_mc.glouse.gl.object7"), "");
  EXPECT_EQ(f.flag("n7"), "true");
}

// The glass reacts to a press and, unless item 17 is selected, to the release that ends it.
TEST(Level3Glass, PressedWithoutItem17ShowsThePressedLookUntilTheRelease) {
  Room3 f;
  f.room->addfun(17);
  f.collectAndSelect(1);
  f.room->showView("s7");
  const stage::Point glass = f.centreOf("bgClip.glass.glass1");
  for (int round = 0; round < 2; ++round) {  // with item 1 selected, then with nothing
    f.stage.pointerDown(glass);
    EXPECT_EQ(f.frame("bgClip.glass"), 2);
    f.stage.pointerUp({10, 10});  // released anywhere
    EXPECT_EQ(f.frame("bgClip.glass"), 1);
  }
  // Item 17 selected and then another item: no longer accepted.
  ASSERT_EQ(f.tap("bgClip.inventory.obj17"), "");
  EXPECT_EQ(f.flag("stickvar"), "true");
  ASSERT_EQ(f.tap("bgClip.inventory.obj1"), "");
  EXPECT_EQ(f.flag("stickvar"), "false");
  EXPECT_EQ(f.tap("bgClip.glass.glass1"), "");
  f.wait(600);
  EXPECT_EQ(f.frame("bgClip.glass"), 1);
  EXPECT_EQ(f.shell->scoreCalls, 0);
  EXPECT_TRUE(f.shell->pages.empty());
  EXPECT_TRUE(f.find("bgClip.inventory.obj17")->visible);
}

TEST(Level3Glass, PressedWithItem17EndsTheLevelOnThePress) {
  Room3 f;
  f.room->showView("s7");
  f.collectAndSelect(17);
  f.stage.pointerDown(f.centreOf("bgClip.glass.glass1"));
  EXPECT_EQ(f.frame("bgClip.glass"), 3);
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_EQ(f.shell->incCalls, 1);
  EXPECT_FALSE(f.find("bgClip.inventory.obj17")->visible);
  EXPECT_EQ(f.field("bgClip.inventory.pos1", "free"), "0");
  EXPECT_TRUE(f.find("bgClip.inventory.pos1")->filters.empty());
  EXPECT_FALSE(f.find("bgClip.backbtn")->visible);
  f.stage.pointerUp({10, 10});
  EXPECT_EQ(f.frame("bgClip.glass"), 3);
  f.wait(499);
  EXPECT_TRUE(f.shell->pages.empty());
  f.wait(1);
  ASSERT_EQ(f.shell->pages.size(), 1u);
  EXPECT_EQ(f.shell->pages.back(), "escapepage");
}

TEST(Level3Glass, ReleaseListenerLeavesWithTheView) {
  Room3 f;
  f.room->showView("s7");
  stage::Ptr glass = f.find("bgClip.glass")->self();
  f.stage.pointerDown(f.centreOf("bgClip.glass.glass1"));
  EXPECT_TRUE(f.stage.hasListener(stage::EventType::Release, glass.get(), "release"));
  f.room->showView("s6");  // the view is left while the glass is held
  EXPECT_FALSE(f.stage.hasListener(stage::EventType::Release, glass.get(), "release"));
  f.stage.pointerUp({10, 10});
  EXPECT_EQ(std::static_pointer_cast<stage::Clip>(glass)->currentFrame(), 2);  // gone, untouched
  f.room->showView("s7");
  EXPECT_EQ(f.frame("bgClip.glass"), 1);
}

// The star drawer offers item 9 and, once it is taken, shows itself emptied on every later view.
TEST(Level3Holder, StarShowsItsEmptiedFrameOnceItsItemIsTaken) {
  Room3 f;
  f.room->setFlag("opendress");
  f.room->showView("s14");
  EXPECT_EQ(f.frame("bgClip.cupboard.star"), 2);
  ASSERT_EQ(f.tap("bgClip.cupboard.star.object9"), "");
  EXPECT_EQ(f.frame("bgClip.cupboard.star"), 2);
  EXPECT_FALSE(f.find("bgClip.cupboard.star.object9")->visible);
  for (const char* view : {"bg1", "s14", "s18"}) {
    f.room->showView(view);
    EXPECT_EQ(f.frame("bgClip.cupboard.star"), 3) << view;
  }
}

// Every child a view or a panel arms can be seen and is what a tap at its centre reaches, in the
// room area and clear of the back button, before play and once everything is opened.
std::string unreachable(Room3& f, stage::DisplayObject& under) {
  std::vector<stage::DisplayObject*> armed;
  std::function<void(stage::DisplayObject&)> collect = [&](stage::DisplayObject& o) {
    if (!o.visible) return;
    if (o.handCursor && o.name != "backbtn") armed.push_back(&o);
    for (const auto& c : o.children())  // the bar and the panels out of sight are not the view's
      if (c->name != "inventory" && (&o != f.room.get() || c->name.rfind("panel", 0) != 0)) collect(*c);
  };
  collect(under);
  std::string faults;
  for (stage::DisplayObject* o : armed) {
    const stage::Rect b = o->stageBounds();
    const stage::Point c = b.centre();
    stage::DisplayObject* hit = f.stage.hitTarget(c);
    if (!hit || !o->contains(hit)) faults += o->path() + " is covered; ";
    if (b.x < 0 || b.y < 0 || b.x + b.w > 1150 || b.y + b.h > 710) faults += o->path() + " leaves the room area; ";
    if (b.intersects(f.find("bgClip.backbtn") ? f.find("bgClip.backbtn")->stageBounds() : stage::Rect{}))
      faults += o->path() + " lies on the back button; ";
  }
  return faults;
}

TEST(Level3Layout, EveryArmedChildIsReachableAtItsCentre) {
  for (bool opened : {false, true}) {
    Room3 f;
    if (opened)
      for (const char* flag : {"use1", "use2", "ph1", "ph2", "ph3", "ph4", "ph5", "ph6", "ph12", "ph13", "ph15",
                               "use3", "opensinks", "ph16", "opensymbol", "opendress", "use6"})
        f.room->setFlag(flag);
    for (const engine::ViewDef& v : f.room->def().views) {
      f.room->showView(v.label);
      f.wait(350);  // the locks arm their dials
      EXPECT_EQ(unreachable(f, *f.room), "") << v.label << (opened ? ", opened" : "");
    }
    f.room->showView("bg1");
    f.wait(200);
    for (const engine::PanelDef& p : f.room->def().panels) {
      f.collectAndSelect(p.item);
      f.wait(600);
      stage::DisplayObject* panel = f.find("bgClip.panel" + std::to_string(p.number) + "_mc");
      EXPECT_EQ(unreachable(f, *panel), "") << "panel " << p.number;
      ASSERT_EQ(f.tap("bgClip.panel" + std::to_string(p.number) + "_mc.close" + std::to_string(p.number)), "");
      f.wait(600);
    }
  }
}

// Under the real shell: the glass's escape records room 3's time and score in the store and shows
// the score on the level-complete page.
struct Level3UnderTheShell : shell::testing::ShellFixture {};

TEST_F(Level3UnderTheShell, EscapeRecordsTheScoreInTheStore) {
  startAtTitle();
  levels::registerBuiltInLevels(stage.classes());
  shell->levelSelected("levl3");
  stage.advance(200);
  auto room = std::dynamic_pointer_cast<engine::Room>(shell->bgClip());
  ASSERT_TRUE(room);
  ASSERT_EQ(room->def().className, "level3");
  stage.advance(5000);
  room->addfun(17);
  room->showView("s7");
  tap("bgClip.inventory.obj17");
  tap("bgClip.glass.glass1");
  stage.advance(600);
  EXPECT_EQ(page(), "escapepage");
  EXPECT_EQ(device->store->get("timeCount3")->integer, 5);
  EXPECT_EQ(device->store->get("gameScore3")->integer, 1000000);  // 50000 / 5 x 100
  EXPECT_EQ(field("gameScore3"), "1000000");
}

// The note and the letter each keep their bar's name inside their panels, folded and unfolded.
TEST(Level3Panels, TheCluesCallTheirThingAsTheBarDoes) {
  struct Case {
    int item, panel;
    const char* unfold;  // the tap child of its clue
  };
  for (const Case c : {Case{5, 2, "clue1"}, Case{7, 4, "clues1"}}) {
    Room3 f;
    f.room->addfun(c.item);
    f.wait(100);
    const std::string name = f.find("bgClip.inventory.obj" + std::to_string(c.item))->currentArt().caption;
    const std::string clue = "bgClip.panel" + std::to_string(c.panel) + "_mc.clue";
    ASSERT_EQ(f.tap("bgClip.inventory.obj" + std::to_string(c.item)), "");
    f.wait(600);
    const auto says = [&](const std::string& path) { return f.find(path)->currentArt().caption; };
    EXPECT_EQ(says(clue).rfind(name + " - ", 0), 0u) << says(clue) << " for the " << name;
    EXPECT_EQ(says(clue + "." + c.unfold), "unfold the " + name);
    ASSERT_EQ(f.tap(clue + "." + c.unfold), "");
    EXPECT_EQ(says(clue).rfind(name + " - symbol", 0), 0u) << says(clue) << " for the " << name;
  }
}

// The photo's clue is recorded as it is collected: its panel shows the photo as its icon names it.
TEST(Level3Panels, ThePhotosPanelShowsWhatItsIconSays) {
  Room3 f;
  f.room->addfun(4);
  f.wait(100);
  const std::string says = f.find("bgClip.inventory.obj4")->currentArt().caption;
  ASSERT_EQ(f.tap("bgClip.inventory.obj4"), "");
  f.wait(600);
  const stage::DisplayObject* photo = f.find("bgClip.panel1_mc.photo");
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->effectivelyVisible());
  EXPECT_EQ(photo->currentArt().caption, says);
  EXPECT_EQ(leveltest::unreadable(*f.find("bgClip.panel1_mc")), "");
}

// An icon's parts say what its name does not: none repeats the name above it.
TEST(Level3Bar, NoIconRepeatsItsNameInItsParts) {
  Room3 f;
  for (int item = 1; item <= f.room->def().itemCount; ++item) f.room->addfun(item);
  f.wait(100);
  for (int item = 1; item <= f.room->def().itemCount; ++item) {
    stage::DisplayObject* icon = f.find("bgClip.inventory.obj" + std::to_string(item));
    const std::string name = icon->currentArt().caption;
    std::function<void(const stage::DisplayObject&)> walk = [&](const stage::DisplayObject& o) {
      for (const auto& c : o.children()) {
        EXPECT_TRUE(name.empty() || c->currentArt().caption != name) << c->path() << " says \"" << name << "\" again";
        walk(*c);
      }
    };
    walk(*icon);
  }
}

// Once opened, the bath shows open wherever it is seen, the main view included.
TEST(Level3Bath, ShowsOpenInEveryViewOnceOpened) {
  Room3 f;
  for (const char* flag : {"ph12", "ph13", "ph15"}) f.room->setFlag(flag);
  for (const char* view : {"s1", "s2", "s11", "bg1"}) {
    f.room->showView(view);
    f.wait(100);
    EXPECT_EQ(f.clip("bgClip.pathtub")->currentFrame(), 4) << view;
  }
}

}  // namespace

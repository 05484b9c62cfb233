#include <gtest/gtest.h>

#include <functional>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "levels/level1/Level1.h"
#include "levels/Readable.h"
#include "stage/Caption.h"
#include "stage/TextField.h"

namespace {

using enginetest::RoomFixture;

// Room 1 started (it starts at once), with what a test needs at hand.
struct Room1 : RoomFixture {
  Room1() : RoomFixture(levels::level1::roomDef()) { wait(50); }

  engine::InventoryBar& bar() { return room->inventory(); }
  std::vector<int> held() {
    std::vector<int> out;
    for (int k = 1; k <= bar().slotCount() && bar().slot(k).occupied; ++k) out.push_back(bar().slot(k).objId);
    return out;
  }
  void go(const std::string& label) { room->showView(label); }
  void ok(const std::string& path) { ASSERT_EQ(tap(path), ""); }
  void select(int item) { ok("bgClip.inventory.obj" + std::to_string(item)); }

  // The dark phase up to the last tissue: waste, cigarette, the first tissue in.
  void upToTheLastTissue() {
    go("zs4");
    ok("bgClip.dark.waste1");
    go("zs3");
    ok("bgClip.dark.tissueStand.tissue1");
    ok("bgClip.dark.tissueStand.tissue2");
    go("zs1");
    ok("bgClip.dark.thing1");
    go("zs2");
    select(2);
    ok("bgClip.dark.dustBin");
    select(1);
    ok("bgClip.dark.dustBin");
    wait(400);
    select(3);
    ok("bgClip.dark.dustBin");
  }
};

TEST(Level1Bar, SixSlotsAllShownAndNoPages) {
  Room1 f;
  EXPECT_EQ(f.bar().slotCount(), 6);
  EXPECT_FALSE(f.bar().paged());
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(f.find("bgClip.inventory.pos" + std::to_string(k))->stageBounds().w > 0);
  for (const char* arrow : {"bgClip.next_inv", "bgClip.prev_inv"}) {  // the room's, beside the bar
    ASSERT_TRUE(f.find(arrow)) << arrow;
    EXPECT_DOUBLE_EQ(f.find(arrow)->alpha, 0.6) << arrow;
  }
  EXPECT_FALSE(f.find("bgClip.inventory.next_hit")->visible);
}

// Collects, consumes and replacements on the bar (items given by their ids; "-N" consumes N).
TEST(Level1Bar, CollectConsumeAndReplacement) {
  struct Case {
    const char* what;
    std::vector<int> steps;
    std::vector<int> bar;
  };
  const Case cases[] = {
      {"consume slot 2 of 3: slot 3 moves down", {4, 5, 6, -5}, {4, 6}},
      {"consume slot 1 of 5: all move down one", {4, 5, 6, 9, 12, -4}, {5, 6, 9, 12}},
      {"item 7 takes item 5 out first", {4, 5, 6, 7}, {4, 6, 7}},
      {"item 13 takes item 11 out first", {11, 13}, {13}},
      {"a seventh item finds no slot", {4, 5, 6, 8, 9, 10, 12}, {4, 5, 6, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    Room1 f;
    for (int s : c.steps) s > 0 ? f.room->addfun(s) : f.room->consume(-s);
    EXPECT_EQ(f.held(), c.bar) << c.what;
    for (size_t k = 0; k < c.bar.size(); ++k)
      EXPECT_EQ(f.room->icon(c.bar[k])->refid, static_cast<int>(k + 1)) << c.what;
  }
}

TEST(Level1Bar, StackedPiecesShareOneSlotAndTheTagCountsTissues) {
  Room1 f;
  f.go("zs3");
  f.ok("bgClip.dark.tissueStand.tissue1");
  f.go("zs1");
  f.ok("bgClip.dark.thing1");
  f.go("zs3");
  stage::Point icon3 = f.find("bgClip.inventory.obj3")->stageBounds().centre();
  f.stage.pointerMove(icon3);
  auto* text = dynamic_cast<stage::TextField*>(f.find("bgClip.nameMc.nameText"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(f.find("bgClip.nameMc")->visible);
  EXPECT_EQ(text->text, "1tissue");
  f.stage.pointerMove({10, 10});
  EXPECT_FALSE(f.find("bgClip.nameMc")->visible);
  f.ok("bgClip.dark.tissueStand.tissue2");
  EXPECT_EQ(f.held(), (std::vector<int>{3, 1}));
  f.stage.pointerMove(icon3);
  EXPECT_EQ(text->text, "2tissues");
  f.stage.pointerMove(f.find("bgClip.inventory.obj1")->stageBounds().centre());
  EXPECT_FALSE(f.find("bgClip.nameMc")->visible);

  f.go("zs4");
  for (int k = 1; k <= 9; ++k) f.ok("bgClip.dark.waste" + std::to_string(k));
  EXPECT_EQ(f.flag("wasteCount"), "9");
  EXPECT_EQ(f.held(), (std::vector<int>{3, 1, 2}));
  // Pieces left on a later visit stay, but do not react.
  Room1 g;
  g.go("zs4");
  g.ok("bgClip.dark.waste1");
  g.go("bg1");
  g.go("zs4");
  EXPECT_TRUE(g.find("bgClip.dark.waste2")->visible);
  EXPECT_FALSE(g.find("bgClip.dark.waste2")->handCursor);
}

TEST(Level1Dark, OneTissueAtATimeAndTheLightsComeOnEvenIfTheBinIsLeft) {
  Room1 f;
  f.upToTheLastTissue();
  EXPECT_EQ(f.frame("bgClip.dark.dustBin"), 5);
  EXPECT_EQ(f.flag("tissueCount"), "1");
  EXPECT_EQ(f.flag("dummy"), "4");  // the same tap did not put the second tissue in
  EXPECT_EQ(f.held(), (std::vector<int>{3}));
  f.select(3);
  f.ok("bgClip.dark.dustBin");
  EXPECT_EQ(f.frame("bgClip.dark.dustBin"), 6);
  EXPECT_EQ(f.shell->ads, 1);
  EXPECT_TRUE(f.held().empty());
  f.ok("bgClip.bck_btn");  // leaving the bin before its last steps
  f.wait(650);
  EXPECT_EQ(f.flag("lightsOn"), "true");
  EXPECT_EQ(f.view(), "bg1");
  EXPECT_EQ(f.frame("bgClip.view1"), 2);
}

// Screens reached in an order of the player's own: every caption of the view reads at the size it
// asks for, and what looks like something to take or use takes a tap.
std::string shrunk(stage::DisplayObject& under) {
  std::string out;
  std::function<void(stage::DisplayObject&)> walk = [&](stage::DisplayObject& o) {
    if (!o.visible || o.name == "inventory") return;
    if (auto c = stage::captionOf(o); c && c->size < c->asked - 1e-9) out += o.path() + " \"" + c->text + "\"; ";
    for (const auto& child : o.children()) walk(*child);
  };
  walk(under);
  return out;
}

TEST(Level1Looks, WhatIsLeftOrSpentLooksLikeIt) {
  struct Case {
    const char* what;
    std::function<void(Room1&)> play;
  };
  const Case cases[] = {
      {"the floor again after one waste piece", [](Room1& f) {
         f.go("zs4");
         f.ok("bgClip.dark.waste3");
         f.go("bg1");
         f.go("zs4");
       }},
      {"the lit floor with waste left, the plunger still there", [](Room1& f) {
         f.upToTheLastTissue();
         f.select(3);
         f.ok("bgClip.dark.dustBin");
         f.wait(700);
         f.go("zs4");
       }},
      {"the lit bathroom, whose basket is only seen", [](Room1& f) {
         f.upToTheLastTissue();
         f.select(3);
         f.ok("bgClip.dark.dustBin");
         f.wait(700);
       }},
      {"the tag over two tissues", [](Room1& f) {
         f.go("zs3");
         f.ok("bgClip.dark.tissueStand.tissue1");
         f.ok("bgClip.dark.tissueStand.tissue2");
         f.stage.pointerMove(f.find("bgClip.inventory.obj3")->stageBounds().centre());
       }},
      {"the soap dish", [](Room1& f) {
         f.room->setFlag("lightsOn");
         f.go("zs7");
       }},
      {"the closed dustbin", [](Room1& f) {
         f.upToTheLastTissue();
         f.select(3);
         f.ok("bgClip.dark.dustBin");
         f.wait(700);
         f.go("zs2");
       }},
  };
  for (const Case& c : cases) {
    Room1 f;
    c.play(f);
    EXPECT_EQ(leveltest::looksTappableUntapped(*f.room), "") << c.what;
    EXPECT_EQ(leveltest::unreadable(*f.room), "") << c.what;
    EXPECT_EQ(shrunk(*f.room), "") << c.what;
  }
  // Nothing goes into the closed dustbin any more: it offers no slot.
  Room1 f;
  f.upToTheLastTissue();
  f.select(3);
  f.ok("bgClip.dark.dustBin");
  f.wait(700);
  f.go("zs2");
  auto* slot = f.find("bgClip.dark.dustBin.tissueHit");
  EXPECT_TRUE(!slot || !slot->visible);
}

// A whole prop that takes an item says so while it waits for one, as the room's smaller use
// targets do.
TEST(Level1Looks, APropThatTakesAnItemSaysSo) {
  struct Case {
    const char* what;
    std::vector<const char*> flags;
    const char* view;
    const char* target;
  };
  const Case cases[] = {
      {"the empty dustbin", {}, "zs2", "bgClip.dark.dustBin"},
      {"the dustbin with the waste in", {"d1"}, "zs2", "bgClip.dark.dustBin"},
      {"the dustbin with the cigarette in", {"d1", "d2"}, "zs2", "bgClip.dark.dustBin"},
      {"the clogged bathtub", {"lightsOn"}, "zs5", "bgClip.bathTub"},
      {"the drained bathtub", {"lightsOn", "d4"}, "zs5", "bgClip.bathTub"},
      {"the steamed mirror", {"lightsOn"}, "zs15", "bgClip.mirror"},
      {"the shampooed mirror", {"lightsOn", "d17", "dummyVar18"}, "zs15", "bgClip.mirror"},
  };
  for (const Case& c : cases) {
    Room1 f;
    for (const char* flag : c.flags) f.room->setFlag(flag);
    f.go(c.view);
    f.wait(600);
    const stage::DisplayObject* target = f.find(c.target);
    ASSERT_NE(target, nullptr) << c.what;
    ASSERT_TRUE(target->handCursor) << c.what << " takes no item";
    EXPECT_NE(target->currentArt().caption.find("use"), std::string::npos) << c.what << ": " << target->currentArt().caption;
  }
}

// The sound and pause buttons do nothing when tapped, so neither is drawn as a button.
TEST(Level1Looks, ButtonsThatDoNothingDrawAsNoButton) {
  Room1 f;
  for (const char* path : {"bgClip.sound_btn", "bgClip.pause_btn"}) {
    if (f.find(path)->handCursor) f.ok(path);
    f.wait(10);
    EXPECT_EQ(f.view(), "bg1") << path;
    EXPECT_FALSE(leveltest::buttonFill(f.find(path)->currentArt().fill)) << path << " looks like a button";
  }
}

TEST(Level1Dark, StepsOutOfOrderChangeNothing) {
  Room1 f;
  f.go("zs1");
  f.ok("bgClip.dark.thing1");
  f.go("zs2");
  f.select(1);
  f.ok("bgClip.dark.dustBin");  // the cigarette before the waste
  EXPECT_EQ(f.flag("d2"), "false");
  EXPECT_EQ(f.held(), (std::vector<int>{1}));
}

TEST(Level1Navigation, MainViewsSwitchAndBackLeadsToTheMainViewOfTheTable) {
  Room1 f;
  EXPECT_EQ(f.flag("nextArray"), "[bg2]");
  f.ok("bgClip.nextRoom");
  EXPECT_EQ(f.view(), "bg2");
  EXPECT_EQ(f.flag("nextArray"), "[bg1]");
  f.ok("bgClip.prevRoom");
  EXPECT_EQ(f.view(), "bg1");
  f.room->setFlag("lightsOn");
  f.go("zs8");
  f.ok("bgClip.puzHit2");
  EXPECT_EQ(f.view(), "zs9");
  f.ok("bgClip.bck_btn");
  EXPECT_EQ(f.view(), "bg2");
  EXPECT_EQ(f.shell->counterStarts, 1);
}

struct LockCase {
  const char* view;
  const char* dial;
  const char* gate;
  std::vector<int> taps;  // dial numbers tapped, in order
  double checkAfterMs;
  const char* solved;
  const char* success;
};

TEST(Level1Locks, EachOpensOnItsCodeOnlyWithItsGate) {
  const LockCase cases[] = {
      {"zs9", "scissor", "d6", {1, 3, 3}, 300, "d7", "zs8"},
      {"zs11", "blade", "d8", {1, 1, 3}, 100, "d9", "zs10"},
      {"zs14", "bottle", "d11", {1, 1, 2}, 300, "d12", "zs13"},
      {"zs19", "firstAidObj", "dummyVar8", {1, 1, 2, 2, 3, 3}, 300, "d13", "zs18"},
  };
  for (const LockCase& c : cases)
    for (bool gate : {true, false}) {
      Room1 f;
      f.room->setFlag("lightsOn");
      if (gate) f.room->setFlag(c.gate);
      f.go(c.view);
      for (int k : c.taps) f.ok(std::string("bgClip.") + c.dial + std::to_string(k));
      f.wait(c.checkAfterMs - 10);
      EXPECT_EQ(f.flag(c.solved), "false") << c.view;
      f.wait(20);
      EXPECT_EQ(f.flag(c.solved), gate ? "true" : "false") << c.view << (gate ? "" : " without its gate");
      EXPECT_EQ(f.view(), gate ? c.success : c.view) << c.view;
      EXPECT_EQ(f.shell->ads, 0);
    }
}

TEST(Level1Locks, ADialStepsOntoItsTargetAgainOnceTheGateHolds) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.go("zs9");
  f.ok("bgClip.scissor1");  // on its target, but the tub is not clean yet
  f.room->setFlag("d6");
  f.ok("bgClip.scissor3");
  f.ok("bgClip.scissor3");
  f.wait(400);
  EXPECT_EQ(f.flag("d7"), "false");
  for (int t = 0; t < 3; ++t) f.ok("bgClip.scissor1");  // round again onto frame 2
  f.wait(400);
  EXPECT_EQ(f.flag("d7"), "true");
  EXPECT_EQ(f.frame("bgClip.scissorDraw"), 2);
}

// The dials come back on frame 1, but a dial's flag outlives the view: what the dials show when
// the lock is shown again is what the lock tests.
TEST(Level1Locks, ADialThatCountsShowsItsTargetWhenTheLockIsShownAgain) {
  struct Case {
    const char* view;
    const char* dial;
    const char* gate;
    int taps;    // on dial 1, onto its target
    int target;
  };
  const Case cases[] = {
      {"zs9", "scissor", "d6", 1, 2},
      {"zs11", "blade", "d8", 2, 3},
      {"zs14", "bottle", "d11", 2, 3},
      {"zs19", "firstAidObj", "dummyVar8", 2, 3},
  };
  for (const Case& c : cases) {
    Room1 f;
    f.room->setFlag("lightsOn");
    f.room->setFlag(c.gate);
    f.go(c.view);
    const std::string dial1 = std::string("bgClip.") + c.dial + "1";
    for (int t = 0; t < c.taps; ++t) f.ok(dial1);
    f.wait(400);
    f.go("bg1");
    f.go(c.view);
    EXPECT_EQ(f.frame(dial1), c.target) << c.view;
    EXPECT_EQ(f.frame(std::string("bgClip.") + c.dial + "3"), 1) << c.view;
  }
  // The scissors then open on what the dials show: 2, 1, 3.
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->setFlag("d6");
  f.go("zs9");
  f.ok("bgClip.scissor1");
  f.go("bg2");
  f.go("zs9");
  f.ok("bgClip.scissor3");
  f.wait(400);
  EXPECT_EQ(f.flag("d7"), "false");
  EXPECT_EQ((std::vector<int>{f.frame("bgClip.scissor1"), f.frame("bgClip.scissor2"), f.frame("bgClip.scissor3")}),
            (std::vector<int>{2, 1, 2}));
  f.ok("bgClip.scissor3");
  f.wait(400);
  EXPECT_EQ(f.flag("d7"), "true");
}

TEST(Level1Use, TheSelectionStaysThroughAUseAndOnlyTheGlowGoes) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(4);
  f.go("zs5");
  f.select(4);
  EXPECT_FALSE(f.room->icon(4)->filters.empty());
  f.ok("bgClip.bathTub");
  EXPECT_EQ(f.frame("bgClip.bathTub"), 2);
  EXPECT_EQ(f.flag("d4"), "true");
  EXPECT_TRUE(f.held().empty());
  EXPECT_EQ(f.flag("dummy"), "4");
  EXPECT_TRUE(f.bar().slot(1).filters.empty());
  EXPECT_EQ(f.shell->ads, 1);
  f.ok("bgClip.bathTub");
  EXPECT_EQ(f.shell->ads, 1);
}

TEST(Level1Use, ALitHotspotEndsTheSelection) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(4);
  f.go("bg2");
  f.go("bg1");
  f.select(4);
  f.ok("bgClip.view1.bg1_hit7");
  EXPECT_EQ(f.view(), "zs7");
  EXPECT_EQ(f.flag("dummy"), "0");
}

// Main view 1 clears the selected id but not its glow; the next use tap takes the glow away.
TEST(Level1Use, AUseTapWithNothingSelectedStillClearsTheGlows) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(4);
  f.go("zs5");
  f.select(4);
  f.go("bg1");
  ASSERT_EQ(f.flag("dummy"), "0");
  ASSERT_FALSE(f.room->icon(4)->filters.empty());
  f.go("zs5");
  f.ok("bgClip.bathTub");
  EXPECT_EQ(f.frame("bgClip.bathTub"), 1);
  EXPECT_TRUE(f.room->icon(4)->filters.empty());
  EXPECT_TRUE(f.bar().slot(1).filters.empty());
}

// The dustbin's frames take the glow off the slots only: the selected icon keeps its own.
TEST(Level1Dark, TheDustbinClearsTheSlotsGlowsOnly) {
  for (const char* stage : {"d1", "d2", "dummyVar1"}) {
    Room1 f;
    f.room->addfun(1);
    f.select(1);
    f.room->setFlag(stage);
    f.go("zs2");
    EXPECT_TRUE(f.bar().slot(1).filters.empty()) << stage;
    EXPECT_FALSE(f.room->icon(1)->filters.empty()) << stage;
  }
}

TEST(Level1Panels, TheBidetsPanelTradesItsItemsOnClose) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(8);
  f.room->addfun(9);
  f.select(9);
  f.wait(600);
  EXPECT_EQ(f.flag("dummyVar47"), "true");
  f.ok("bgClip.panelMc9.bidet");
  f.select(8);  // a panel is open: only selected
  f.ok("bgClip.panelMc9.bidet.bidet1");
  EXPECT_EQ(f.frame("bgClip.panelMc9.bidet"), 2);  // the bidet's own tap follows the use
  EXPECT_EQ(f.held(), (std::vector<int>{9}));
  f.wait(350);
  EXPECT_EQ(f.frame("bgClip.panelMc9.bidet"), 4);
  f.ok("bgClip.panelMc9.bidet.thing10");
  EXPECT_EQ(f.held(), (std::vector<int>{9, 10}));
  f.ok("bgClip.panelMc9.closeMc9");
  EXPECT_EQ(f.held(), (std::vector<int>{10}));
  EXPECT_EQ(f.flag("dummyVar47"), "false");
}

// Once the tweezers have bared the cloth, no tap on the bidet takes it away before it is taken.
TEST(Level1Panels, TheClothStaysOnTheBidetUntilItIsTaken) {
  for (const char* tapped : {"bgClip.panelMc9.bidet.bidet1", "bgClip.panelMc9.bidet"}) {
    Room1 f;
    f.room->setFlag("lightsOn");
    f.room->addfun(8);
    f.room->addfun(9);
    f.select(9);
    f.wait(600);
    f.ok("bgClip.panelMc9.bidet");
    f.select(8);
    f.ok("bgClip.panelMc9.bidet.bidet1");
    f.wait(400);
    ASSERT_EQ(f.frame("bgClip.panelMc9.bidet"), 4);
    f.ok(tapped);
    f.ok(tapped);
    f.wait(500);
    EXPECT_EQ(f.frame("bgClip.panelMc9.bidet"), 4) << tapped;
    f.ok("bgClip.panelMc9.bidet.thing10");
    EXPECT_EQ(f.flag("temp10"), "true") << tapped;
    EXPECT_EQ(f.held(), (std::vector<int>{9, 10})) << tapped;
    EXPECT_EQ(f.frame("bgClip.panelMc9.bidet"), 2) << tapped;  // at rest once the cloth is taken
  }
}

TEST(Level1Panels, TheRazorBladeLeavesOnlyOnACloseAfterTheMatIsCut) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(12);
  f.room->addfun(13);
  f.select(12);
  f.wait(600);
  f.select(13);
  f.ok("bgClip.panelMc12.footMat");
  f.ok("bgClip.panelMc12.closeMc12");  // before the mat is cut
  EXPECT_EQ(f.held(), (std::vector<int>{12, 13}));
  f.wait(400);
  EXPECT_EQ(f.flag("d11"), "true");
  f.select(12);
  f.wait(600);
  f.ok("bgClip.panelMc12.closeMc12");
  EXPECT_EQ(f.held(), (std::vector<int>{12}));
}

TEST(Level1Fan, ScrewRunsHideTheBackButtonAndNeedTheToolTappedAgain) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(19);
  f.go("zs20");
  f.select(19);
  f.ok("bgClip.screwHit1");
  EXPECT_FALSE(f.find("bgClip.bck_btn")->visible);
  f.wait(650);
  EXPECT_EQ(f.flag("dummyVar13"), "true");
  EXPECT_EQ(f.flag("dummy"), "1");
  EXPECT_FALSE(f.find("bgClip.screwHit1")->visible) << "a screw taken out leaves nothing to use an item on";
  f.go("zs20");
  EXPECT_FALSE(f.find("bgClip.screwHit1")->visible) << "nor when the fan is shown again";
  f.ok("bgClip.screwHit2");  // the nail file is no longer selected
  f.wait(1000);
  EXPECT_EQ(f.flag("dummyVar14"), "false");
  for (int k = 2; k <= 4; ++k) {
    f.select(19);
    f.ok("bgClip.screwHit" + std::to_string(k));
    f.wait(1000);
  }
  f.wait(400);
  EXPECT_EQ(f.frame("bgClip.exhaustFan"), 15);
  EXPECT_EQ(f.shell->scoreCalls, 1);
  EXPECT_TRUE(f.held().empty());
  EXPECT_FALSE(f.find("bgClip.bck_btn")->visible);
  f.wait(500);
  EXPECT_EQ(f.shell->pages, (std::vector<std::string>{"escapepage"}));
}

// Each run rests on its last frame until the next screw is tapped: only a running screw is said to
// be turning, whichever order the screws come out in.
TEST(Level1Fan, ACaptionSaysAScrewTurnsOnlyWhileOneDoes) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.room->addfun(19);
  f.go("zs20");
  const auto says = [&f] { return f.find("bgClip.exhaustFan")->currentArt().caption; };
  for (int screw : {3, 1, 4}) {  // rests on frames 10, 4 and 14
    f.select(19);
    f.ok("bgClip.screwHit" + std::to_string(screw));
    f.wait(100);
    EXPECT_NE(says().find("turning"), std::string::npos) << "screw " << screw << " running";
    f.wait(1500);
    EXPECT_EQ(says().find("turning"), std::string::npos) << "screw " << screw << " out: " << says();
  }
  f.select(19);
  f.ok("bgClip.screwHit2");
  f.wait(700);  // rests on frame 7, then the fan check opens it
  EXPECT_EQ(says().find("turning"), std::string::npos) << says();
}

// The towel hook that says a note is on it shows the note, in the zoom views and in the lit far side.
TEST(Level1Scenes, TheTowelHookShowsTheNoteItsCaptionNames) {
  Room1 f;
  f.room->setFlag("lightsOn");
  f.go("zs13");
  for (const char* view : {"zs13", "zs5", "bg2"}) {
    if (std::string(view) != "zs13") f.go(view);
    f.wait(50);
    const std::string hook = std::string(view) == "bg2" ? "bgClip.view2.thing20" : "bgClip.thing20";
    ASSERT_NE(f.find(hook), nullptr) << view;
    EXPECT_EQ(f.find(hook)->currentArt().caption, "towel hook - a note") << view;
    ASSERT_NE(f.find(hook + ".note"), nullptr) << view;
    EXPECT_TRUE(f.find(hook + ".note")->effectivelyVisible()) << view;
  }
}

TEST(Level1Home, NoKeepsEverythingYesResetsAndGoesToTheTitle) {
  Room1 f;
  f.wait(3000);
  EXPECT_EQ(f.flag("timeCount"), "3");
  f.ok("bgClip.home_btn");
  f.wait(800);
  f.ok("bgClip.home_mc.no_btn");
  f.wait(2000);
  EXPECT_EQ(f.flag("timeCount"), "5");
  EXPECT_TRUE(f.shell->pages.empty());
  f.ok("bgClip.home_btn");
  f.wait(800);
  f.ok("bgClip.home_mc.no_btn");
  f.ok("bgClip.home_mc.no_btn");  // a second "no" before the dialog has gone: still one clock
  f.wait(2000);
  EXPECT_EQ(f.flag("timeCount"), "7");
  f.room->setFlag("d4");
  f.ok("bgClip.home_btn");
  f.wait(800);
  f.ok("bgClip.home_mc.yes_btn");
  EXPECT_EQ(f.shell->pages, (std::vector<std::string>{"playPage"}));
  EXPECT_EQ(f.flag("d4"), "false");
  EXPECT_EQ(f.flag("timeCount"), "0");
  const int before = f.shell->timeCount[1];
  f.wait(2000);
  EXPECT_EQ(f.shell->timeCount[1], before + 2);  // the level's counter keeps running
}

// Every child that a view arms can be seen and is what a tap at its centre reaches, in the room
// area, in the dark, once lit, and once every container is open.
std::string unreachable(Room1& f) {
  std::vector<stage::DisplayObject*> armed;
  std::function<void(stage::DisplayObject&)> collect = [&](stage::DisplayObject& o) {
    if (!o.visible) return;
    if (o.handCursor) armed.push_back(&o);
    for (const auto& c : o.children())  // the bar, the panels and the dialog out of sight are not the view's
      if (c->name != "inventory" && c->name.rfind("panelMc", 0) != 0 && c->name != "home_mc") collect(*c);
  };
  collect(*f.room);
  std::string faults;
  for (stage::DisplayObject* o : armed) {
    const stage::Rect b = o->stageBounds();
    stage::DisplayObject* hit = f.stage.hitTarget(b.centre());
    if (!hit || !o->contains(hit)) faults += o->path() + " is covered by " + (hit ? hit->path() : "nothing") + "; ";
    if (b.x < 0 || b.y < 0 || b.x + b.w > 1150 || b.y + b.h > 710) faults += o->path() + " leaves the room area; ";
  }
  return faults;
}

TEST(Level1Layout, EveryArmedChildIsReachableAtItsCentre) {
  const std::vector<std::vector<std::string>> stages = {
      {},
      {"lightsOn", "dummyVar1", "d1", "d2", "d3"},
      {"lightsOn", "dummyVar1", "d1", "d2", "d3", "d4", "d6", "d7", "d9", "d12", "d13", "d15", "d17", "dummyVar8",
       "dummyVar9", "dummyVar19", "dummyVar20"},
  };
  for (size_t s = 0; s < stages.size(); ++s) {
    Room1 f;
    for (const auto& flag : stages[s]) f.room->setFlag(flag);
    for (const engine::ViewDef& v : f.room->def().views) {
      f.go(v.label == "bg1" ? "bg2" : "bg1");
      f.go(v.label);
      EXPECT_EQ(unreachable(f), "") << v.label << ", stage " << s;
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <array>

#include "engine/RoomFixture.h"
#include "engine/Recipes.h"
#include "levels/Fills.h"
#include "levels/Reachable.h"
#include "levels/Readable.h"
#include "levels/level9/Level9.h"
#include "puzzles/ChasePuzzle.h"
#include "puzzles/DialLock.h"
#include "puzzles/SwapPuzzle.h"

namespace {

using enginetest::RoomFixture;

// Room 9 started; the stand-in shell draws its random orders in order.
struct Room9 : RoomFixture {
  Room9() : RoomFixture(levels::level9::roomDef()) { wait(600); }  // past the start and the sensor's arming
  std::string text(const std::string& path) {
    auto v = find(path)->field("text");
    return v ? *v : "none";
  }
  // A press on piece "button"+k, wherever its holder stands.
  void collectPiece(int k, const std::string& holder, int frame) {
    dynamic_cast<stage::Clip*>(find(holder))->gotoAndStop(frame);
    stage::Event press;
    find(holder + ".button" + std::to_string(k))->dispatch(press);
  }
  void placePiece(int k) {
    ASSERT_EQ(tap("bgClip.inventory.obj3"), "");
    room->hitfunction(4 + k);
  }
};

TEST(Level9Pieces, ShareOneSlotAndCountUpAndDown) {
  Room9 f;
  f.room->addfun(4);
  f.collectPiece(3, "bgClip.baseImage.mattes", 2);
  EXPECT_EQ(f.field("bgClip.inventory.obj3", "refid"), "2");
  EXPECT_EQ(f.text("bgClip.inventory.obj3.bols_txt"), "1");
  f.placePiece(1);  // not all held yet: no rule
  EXPECT_EQ(f.flag("use5"), "false");
  f.collectPiece(4, "bgClip.panel1_mc.bottle", 6);
  f.collectPiece(5, "bgClip.baseImage.photoframe", 2);
  EXPECT_FALSE(f.find("bgClip.baseImage.photoframe.button5")->visible);
  EXPECT_EQ(f.field("bgClip.inventory.obj3", "refid"), "2");
  EXPECT_EQ(f.field("bgClip.inventory.pos3", "free"), "0");
  EXPECT_EQ(f.text("bgClip.inventory.obj3.bols_txt"), "3");
  EXPECT_EQ(f.flag("ggvar"), "true");
  f.placePiece(2);
  f.placePiece(1);
  EXPECT_EQ(f.text("bgClip.inventory.obj3.bols_txt"), "1");
  EXPECT_FALSE(f.find("bgClip.stop_mc")->visible);  // two pieces: no blocker
  EXPECT_EQ(f.frame("bgClip.baseImage.heater"), 1);
  f.placePiece(3);
  EXPECT_FALSE(f.find("bgClip.inventory.obj3")->visible);
  EXPECT_EQ(f.field("bgClip.inventory.pos2", "free"), "0");
  EXPECT_TRUE(f.find("bgClip.stop_mc")->visible);
  EXPECT_EQ(f.frame("bgClip.baseImage.heater"), 2);
  f.wait(2000);
  EXPECT_EQ(f.frame("bgClip.baseImage.heater"), 7);
  EXPECT_FALSE(f.find("bgClip.stop_mc")->visible);
}

// A shake needs a reading above +0.2 and one below -0.2 on any axis, in any order and from any
// updates; it opens the bottle only while it is corked, and frame 6 disarms the sensor.
TEST(Level9Shake, BothHalvesOpenTheCorkedBottle) {
  struct Case {
    std::vector<std::array<double, 3>> readings;
    int frame;
  } cases[] = {
      {{{0.3, 0, 0}}, 1},
      {{{0.2, -0.2, 0}}, 1},                  // the thresholds themselves are no shake
      {{{0, 0.3, 0}, {0, 0, 0}, {0, 0, -0.3}}, 6},
      {{{0.3, -0.3, 0}}, 6},
      {{{-0.5, 0, 0}, {0, 0, 0.5}}, 6},
  };
  for (const Case& c : cases) {
    Room9 f;
    for (auto& r : c.readings) f.stage.accelerometer(r[0], r[1], r[2]);
    f.wait(200);
    EXPECT_EQ(f.frame("bgClip.panel1_mc.bottle"), c.frame);
    EXPECT_EQ(f.flag("ph1"), "false");
  }
  Room9 f;
  f.stage.accelerometer(0.5, -0.5, 0);
  f.wait(200);
  f.stage.accelerometer(0.5, 0, 0);  // disarmed at frame 6: not even half a shake is kept
  EXPECT_EQ(f.frame("bgClip.panel1_mc.bottle"), 6);
  EXPECT_EQ(f.flag("shake1"), "false");
}

TEST(Level9Panels, ExtraCloseHandlersSpendTheBottleOnce) {
  Room9 f;
  f.room->addfun(1);
  f.room->addfun(4);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(f.tap("bgClip.inventory.obj1"), "");
    f.wait(600);
    if (round == 1) {
      ASSERT_EQ(f.tap("bgClip.panel1_mc.bottle.shapp"), "");
      ASSERT_EQ(f.tap("bgClip.panel1_mc.bottle.button4"), "");
    }
    ASSERT_EQ(f.tap("bgClip.panel1_mc.close1"), "");
    f.wait(600);
  }
  EXPECT_EQ(f.flag("a3"), "true");
  EXPECT_FALSE(f.find("bgClip.inventory.obj1")->visible);
  EXPECT_EQ(f.field("bgClip.inventory.obj4", "refid"), "1");  // item 4 moved down, held once
  EXPECT_EQ(f.field("bgClip.inventory.obj3", "refid"), "2");
  EXPECT_EQ(f.field("bgClip.inventory.pos3", "free"), "0");
}

// The chase board: the stand-in shell keeps the unvisited tiles in order, so tile 2, then 3, ...
// is lit in turn.
TEST(Level9Chase, EightCarriedMovesSolveTheBoard) {
  Room9 f;
  f.room->run({engine::goTo("baseImage.glowCup", 2)}, *f.room);
  auto* board = dynamic_cast<puzzles::ChasePuzzle*>(f.find("bgClip.baseImage.glowCup.board"));
  ASSERT_TRUE(board);
  EXPECT_EQ(board->tile(1).currentFrame(), 2);
  EXPECT_FALSE(board->tile(2).handCursor);  // no tile reacts before the first tick
  f.wait(1000);
  EXPECT_EQ(board->tile(2).filters.size(), 1u);
  board->press(2);  // the lit tile without the marker: nothing
  EXPECT_EQ(board->visits(), 0);
  EXPECT_FALSE(board->held());
  int marker = 1;
  for (int target = 2; target <= 9; ++target) {
    board->press(marker);
    EXPECT_TRUE(board->held());
    board->press(target == 2 ? 3 : 1);  // not the target: the marker stays held
    EXPECT_TRUE(board->held());
    board->press(target);
    EXPECT_FALSE(board->held());
    EXPECT_EQ(board->tile(marker).currentFrame(), 1);
    EXPECT_EQ(board->tile(target).currentFrame(), 2);
    marker = target;
    if (target < 9) f.wait(1000);
  }
  EXPECT_EQ(board->visits(), 8);
  EXPECT_EQ(f.shell->ads, 1);
  EXPECT_EQ(f.flag("openGlow"), "false");
  board->press(9);  // picked up again, but nothing is left to visit
  EXPECT_TRUE(board->held());
  f.wait(2000);  // no tick runs on the empty list
  EXPECT_EQ(f.flag("openGlow"), "true");
  EXPECT_EQ(f.frame("bgClip.baseImage.glowCup"), 3);
  EXPECT_FALSE(board->tile(3).handCursor);
  EXPECT_EQ(board->tile(9).filters.size(), 1u);  // the last light stays
}

// Vorlapuz5 needs its clue and sets openTapp at the solving press; the tap box opens once the
// second swap, which needs openTapp, is solved too.
TEST(Level9Locks, TheTapBoxNeedsBothLocks) {
  Room9 f;
  // Solving the dials opens nothing in sight of them: the box says they lock it too.
  EXPECT_NE(f.find("bgClip.baseImage.swapPuz")->currentArt().caption.find("eight dials"), std::string::npos);
  f.room->addfun(7);
  auto* dials = dynamic_cast<puzzles::DialLock*>(f.find("bgClip.baseImage.Vorlapuz5"));
  auto* tiles = dynamic_cast<puzzles::SwapPuzzle*>(f.find("bgClip.baseImage.VorlaSwaP1"));
  ASSERT_TRUE(dials && tiles);
  tiles->press(1);  // on its target from the start, but openTapp does not hold yet
  EXPECT_FALSE(tiles->solved());
  tiles->press(1);
  for (int k = 1; k <= 8; ++k) dials->dial(k).gotoAndStop(k + 1);
  for (int n = 0; n < 9; ++n) dials->press(1);  // on target, but no clue yet
  EXPECT_FALSE(dials->solved());
  f.room->setFlag("ph7");
  for (int n = 0; n < 9; ++n) dials->press(1);  // a full turn brings dial 1 back
  EXPECT_TRUE(dials->solved());
  EXPECT_EQ(f.flag("openTapp"), "true");
  f.wait(300);
  EXPECT_EQ(f.flag("openTwo"), "false");
  // The box now says only its tiles hold it.
  const std::string& caption = f.find("bgClip.baseImage.swapPuz")->currentArt().caption;
  EXPECT_EQ(caption.find("dials"), std::string::npos) << caption;
  EXPECT_NE(caption.find("tiles"), std::string::npos) << caption;
  tiles->press(4);  // a pick solves it now
  EXPECT_TRUE(tiles->solved());
  EXPECT_EQ(tiles->tile(4).filters.size(), 1u);
  EXPECT_EQ(f.shell->ads, 2);
  f.wait(300);
  EXPECT_EQ(f.flag("openTwo"), "true");
  EXPECT_EQ(f.frame("bgClip.baseImage.swapPuz"), 2);
  EXPECT_FALSE(f.find("bgClip.inventory.obj7")->visible);
}

// A solved dial lock shows no hand on its dials, then or when its view is built again.
TEST(Level9Locks, ASolvedLockLetsGoOfItsDials) {
  Room9 f;
  f.room->setFlag("use1");
  auto* lock = dynamic_cast<puzzles::DialLock*>(f.find("bgClip.baseImage.Vorlapuz2"));
  ASSERT_TRUE(lock);
  const std::vector<int> code = {4, 2, 5, 3};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(lock->dial(k).handCursor);
    for (int turn = 1; turn < code[k - 1]; ++turn) lock->press(k);
  }
  ASSERT_TRUE(lock->solved());
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(lock->dial(k).handCursor) << "dial " << k;
  f.wait(1000);
  f.room->showViewAnew(f.room->viewLabel());
  f.wait(300);
  lock = dynamic_cast<puzzles::DialLock*>(f.find("bgClip.baseImage.Vorlapuz2"));
  ASSERT_TRUE(lock);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(lock->dial(k).handCursor) << "dial " << k << ", built again";
}

// At home each place's name, in every state its tile shows, stands clear of what the picture shows
// there (the warm heater's name carries its code, the door stands in the tile below its name),
// fresh and with everything open.
TEST(Level9Home, EachPlacesNameStandsClearOfItsPicture) {
  std::string faults;
  for (bool opened : {false, true}) {
    Room9 f;
    if (opened)
      for (const std::string& flag : f.room->def().flags) f.room->setFlag(flag);
    f.room->showViewAnew(f.room->viewLabel());
    f.wait(450);
    std::vector<std::pair<std::string, stage::Rect>> drawn;  // what the picture paints, but the places' grounds
    std::function<void(const stage::DisplayObject&)> walk = [&](const stage::DisplayObject& o) {
      if (!o.visible || o.alpha <= 0) return;
      if (const stage::Rect painted = leveltest::paintedArea(o); !painted.empty() && o.name.rfind("place", 0) != 0)
        drawn.push_back({o.path(), painted});
      for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& child : f.find("bgClip.baseImage")->children()) walk(*child);
    for (size_t n = 1; n <= f.room->def().panorama.spots.size(); ++n) {
      stage::DisplayObject* hit = f.find("bgClip.hit" + std::to_string(n));
      auto* states = dynamic_cast<stage::Clip*>(hit);
      for (int frame = 1; frame <= (states ? states->totalFrames() : 1); ++frame) {
        if (states) states->gotoAndStop(frame);
        const auto caption = stage::captionOf(*hit);
        ASSERT_TRUE(caption) << "hit" << n;
        for (const auto& [path, area] : drawn)
          if (area.intersects(caption->area))
            faults += "  \"" + caption->text + "\" lies over " + path + (opened ? ", opened" : "") + "\n";
      }
    }
  }
  EXPECT_EQ(faults, "");
}

// The count of heater pieces held reads inside its icon, below the icon's name, as it goes up and
// down.
TEST(Level9Pieces, TheCountReadsInsideItsIcon) {
  Room9 f;
  f.collectPiece(3, "bgClip.baseImage.mattes", 2);
  for (int held = 1; held <= 3; ++held) {
    if (held == 2) f.collectPiece(4, "bgClip.panel1_mc.bottle", 6);
    if (held == 3) f.collectPiece(5, "bgClip.baseImage.photoframe", 2);
    const stage::DisplayObject* icon = f.find("bgClip.inventory.obj3");
    const auto name = stage::captionOf(*icon), count = stage::captionOf(*f.find("bgClip.inventory.obj3.bols_txt"));
    ASSERT_TRUE(name && count);
    EXPECT_EQ(count->text, std::to_string(held));
    EXPECT_TRUE(leveltest::encloses(leveltest::paintedArea(*icon), leveltest::paintedArea(*f.find("bgClip.inventory.obj3.bols_txt"))))
        << held << " held";
    EXPECT_FALSE(name->area.intersects(count->area)) << held << " held";
  }
}

// Zoomed on each place, every armed child of the place in sight is what a tap at its centre
// reaches, clear of the zoom-out button: shut, and with every container of the picture open and
// every prop at its last state.
TEST(Level9Layout, EveryArmedChildIsReachableAtItsCentre) {
  auto inSight = [](stage::DisplayObject& o) {
    return leveltest::seenArea(o, {0, 0, 1147, 659}).contains(o.stageBounds().centre());
  };
  for (bool opened : {false, true}) {
    Room9 f;
    if (opened)
      for (const auto& [prop, last] : std::vector<std::pair<const char*, int>>{
               {"dustt", 6}, {"washpassion", 8}, {"lampp", 4}, {"heater", 7}, {"escapeway", 5}, {"glowCup", 3},
               {"pastebox", 5}, {"mattes", 2}, {"cupboard", 2}, {"washcup", 2}, {"mirrorfr", 2}, {"photoframe", 2},
               {"swapPuz", 2}, {"boxCup", 2}}) {
        auto* clip = dynamic_cast<stage::Clip*>(f.find(std::string("bgClip.baseImage.") + prop));
        ASSERT_TRUE(clip) << prop;
        clip->gotoAndStop(last);
      }
    f.wait(1000);
    for (int n = 1; n <= 17; ++n) {
      if (!f.find("bgClip.hit" + std::to_string(n))->effectivelyVisible()) continue;
      ASSERT_EQ(f.tap("bgClip.hit" + std::to_string(n)), "");
      f.wait(1100);
      EXPECT_EQ(leveltest::unreachable(f, *f.find("bgClip.baseImage"), {}, {"pback_btn"}, inSight), "")
          << "hit" << n << (opened ? ", opened" : "");
      ASSERT_EQ(f.tap("bgClip.pback_btn"), "");
      f.wait(600);
    }
    leveltest::eachPanel(
        f, [&](stage::DisplayObject& panel, const std::string& name) {
          EXPECT_EQ(leveltest::unreachable(f, panel, {}, {"pback_btn"}), "") << name;
        },
        800);
  }
}

// Locked and open, cold and glowing, on its way: each state of the room's things shows by fill too.
TEST(Level9Look, EachStateShowsByFill) {
  const std::vector<leveltest::States> props = {
      {"Symbol2copy19_1605", 1, 2, 6},   // the dust
      {"Symbol7copy12_1541", 1, 5, 8},   // the basin
      {"Symbol12copy13_1593", 1, 2, 4},  // the lamp
      {"Symbol15copy5_1646", 1, 2, 7},   // the heater and its three places
      {"heaterPlace1", 1, 0, 2},
      {"heaterPlace2", 1, 0, 2},
      {"heaterPlace3", 1, 0, 2},
      {"Symbol19copy6_1606", 1, 2, 5},   // the door
      {"Symbol22copy14_1629", 1, 0, 3},  // the cup
      {"Symbol3copy21_1553", 1, 2, 5},   // the paste box
      {"Symbol13copy10_1538", 1, 0, 2},  // the mat
      {"ADFzsdgf_1523", 1, 0, 2},        // the containers the locks open
      {"Symbol16copy_1609", 1, 0, 2},
      {"Symbol18copy7_1623", 1, 0, 2},
      {"Symbol23copy_1637", 1, 0, 2},
      {"Symbol6copy15_1530", 1, 0, 2},
      {"numberBox_8", 1, 0, 2},
      {"ip_1711", 1, 2, 6},              // what the panels hold: bottle, hook box, note, cards, pipe
      {"yhtu_1731", 1, 2, 3},
      {"kyuk_1722", 1, 0, 2},
      {"k7i_1725", 1, 0, 2},
      {"f54y_1728", 1, 0, 2},
      {"_3rf_1735", 1, 0, 2},
  };
  EXPECT_EQ(leveltest::statesSharingAFill(*levels::level9::roomDef(), props), "");
}

}  // namespace

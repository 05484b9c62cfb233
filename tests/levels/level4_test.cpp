// Room 4: the boxes that hold one brush among them, the symbol lock read before
// every clue is found, the door, and the layout of every view and panel.

#include <gtest/gtest.h>

#include "engine/Recipes.h"
#include "engine/RoomFixture.h"
#include "levels/Reachable.h"
#include "levels/Readable.h"
#include "levels/level4/Level4.h"
#include "stage/Caption.h"

namespace {

using enginetest::RoomFixture;

// Room 4 started, with what a test needs at hand.
struct Room4 : RoomFixture {
  Room4() : RoomFixture(levels::level4::roomDef()) { wait(200); }  // past the first start
  std::string box(int k) const { return "bgClip.boxes.box" + std::to_string(k); }
};

struct BoxCase {
  const char* name;
  const char* steps;  // 1-3: tap that box; w: wait 200 ms; s: wait 50 ms; l: leave the boxes and come back
  int holder;         // the box that ends up holding the brush
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class BoxOrders : public ::testing::TestWithParam<BoxCase> {};

// Whatever the order, the timing and the comings and goings, exactly one box holds the brush,
// and it can be taken.
TEST_P(BoxOrders, PutTheBrushInExactlyOneBox) {
  const BoxCase& c = GetParam();
  Room4 f;
  ASSERT_EQ(f.tap("bgClip.hit3"), "");
  for (const char* s = c.steps; *s; ++s) {
    if (*s == 'w')
      f.wait(200);
    else if (*s == 's')
      f.wait(50);
    else if (*s == 'l') {
      ASSERT_EQ(f.tap("bgClip.backbtn"), "");
      ASSERT_EQ(f.tap("bgClip.hit3"), "");
    } else {
      ASSERT_EQ(f.tap(f.box(*s - '0') + ".boxa" + std::string(1, *s)), "") << c.name;
    }
  }
  f.wait(200);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(f.frame(f.box(k)), k == c.holder ? 3 : 5) << c.name << ", box " << k;
    EXPECT_EQ(f.flag("tool" + std::to_string(2 * k - 1)), k == c.holder ? "true" : "false") << c.name;
  }
  ASSERT_EQ(f.tap(f.box(c.holder) + ".object7"), "") << c.name;
  EXPECT_TRUE(f.room->inBar(7));
  ASSERT_EQ(f.tap("bgClip.backbtn"), "");
  ASSERT_EQ(f.tap("bgClip.hit3"), "");  // shown again: the boxes keep their looks, the brush is gone
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.frame(f.box(k)), k == c.holder ? 3 : 5) << c.name;
  EXPECT_FALSE(f.find(f.box(c.holder) + ".object7")->visible);
}

INSTANTIATE_TEST_SUITE_P(Table, BoxOrders,
                         ::testing::Values(BoxCase{"first to last", "1w2w3", 3}, BoxCase{"last to first", "3w2w1", 1},
                                           BoxCase{"two three one", "2w3w1", 1},
                                           BoxCase{"the last two within 100 ms", "1w2s3", 3},
                                           BoxCase{"all three within 100 ms", "1s2s3", 3},
                                           BoxCase{"the third left before its opening ends", "1w2w3l3", 3},
                                           BoxCase{"the first left before its opening ends", "1lw2w3w1", 1},
                                           BoxCase{"left with two openings pending", "1w2s3lw3w2", 2}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// With two clues found the symbol lock has two entries to read: no setting of its dials opens it.
TEST(Level4, SymbolLockStaysShutBeforeTheThirdClue) {
  Room4 f;
  f.room->recordClue("pusharr", 2, nullptr);
  f.room->recordClue("pusharr", 1, nullptr);
  f.room->showView("s8");
  f.wait(300);
  for (int turn = 0; turn < 27; ++turn) {  // every setting once, as an odometer
    for (int k = 3; k >= 1; --k) {
      ASSERT_EQ(f.tap("bgClip.puzz.z" + std::to_string(k)), "");
      if (f.frame("bgClip.puzz.z" + std::to_string(k)) != 1) break;
    }
  }
  f.wait(600);
  EXPECT_EQ(f.flag("opensymbol"), "false");
  EXPECT_EQ(f.shell->ads, 0);
  f.room->recordClue("pusharr", 3, nullptr);  // the third clue: the next press that shows 2 1 3 opens it
  f.room->showView("s8");
  f.wait(300);
  for (const char* dial : {"z1", "z3", "z3"}) ASSERT_EQ(f.tap(std::string("bgClip.puzz.") + dial), "");
  f.wait(600);
  EXPECT_EQ(f.flag("opensymbol"), "true");
}

// The dust, swept first, bares its order number as large as the soap and the paper show theirs,
// wherever the room shows it: close up, in the main view and on the far wall.
TEST(Level4, SweptDustShowsItsOrderNumberLarge) {
  Room4 f;
  f.room->addfun(7);
  f.room->showView("s5");
  ASSERT_EQ(f.tap("bgClip.inventory.obj7"), "");
  ASSERT_EQ(f.tap("bgClip.dust.hitobj2"), "");
  f.wait(2000);
  for (const char* view : {"s5", "bg1", "s22"}) {
    f.room->showView(view);
    f.wait(50);
    stage::DisplayObject* number = f.find("bgClip.dust.txt_mc1");
    ASSERT_NE(number, nullptr) << view;
    auto caption = stage::captionOf(*number);
    ASSERT_TRUE(caption && number->effectivelyVisible()) << view;
    EXPECT_EQ(caption->text, "1") << view;
    EXPECT_GE(caption->size, 36) << view;  // the soap's and the paper's: 20 px at twice the scale
  }
}

// A tap on the door does nothing until the bath is drained, and sets no flag of its own.
TEST(Level4, DoorOpensOnlyOnceTheBathIsDrained) {
  Room4 f;
  f.room->showView("s10");
  ASSERT_EQ(f.tap("bgClip.door.doorf"), "");
  f.wait(600);
  EXPECT_EQ(f.frame("bgClip.door"), 1);
  EXPECT_EQ(f.shell->scoreCalls, 0);
  f.room->setFlag("openweel");
  ASSERT_EQ(f.tap("bgClip.door.doorf"), "");
  EXPECT_EQ(f.frame("bgClip.door"), 2);
  EXPECT_FALSE(f.room->knows("ph8"));
  f.wait(600);
  EXPECT_EQ(f.shell->pages, std::vector<std::string>{"escapepage"});
}

// What room 4 draws itself: not the bar, the panels out of sight, the blockers, the dial locks'
// parts or the engine's back and close buttons.
bool notRoomFours(const stage::DisplayObject& o) {
  return o.name == "inventory" || o.name.rfind("panel", 0) == 0 || o.name == "stop_mc" || o.name == "puzz" ||
         o.name == "puss";
}

TEST(Level4Layout, EveryArmedChildIsReachableAtItsCentreAndReadable) {
  leveltest::ReadableOptions views, panels;
  views.skip = notRoomFours;
  views.sizeGiven = {"bgClip.backbtn"};
  for (int n = 1; n <= 6; ++n)
    panels.sizeGiven.insert("bgClip.panel" + std::to_string(n) + "_mc.close" + std::to_string(n));
  for (bool opened : {false, true}) {
    Room4 f;
    if (opened) {
      for (const auto& group : {engine::names("use", 1, 7), engine::names("ph", 12, 18), engine::names("tool", 1, 1)})
        for (const auto& flag : group) f.room->setFlag(flag);
      for (const char* flag : {"ph1", "ph3", "ph4", "ph6", "phn", "openclue", "numclues", "opensymbol", "opentowel",
                               "openpuz", "openweel"})
        f.room->setFlag(flag);
      f.room->setFlag("tool4");
      f.room->setFlag("tool6");
      f.room->showView("s1");  // so that the main view is entered again, restored
    }
    for (const engine::ViewDef& v : f.room->def().views) {
      f.room->showView(v.label);
      f.wait(350);  // the locks arm their dials
      EXPECT_EQ(leveltest::unreachable(f, *f.room), "") << v.label << (opened ? ", opened" : "");
      EXPECT_EQ(leveltest::unreadable(*f.room, views), "") << v.label << (opened ? ", opened" : "");
    }
    f.room->showView("bg1");
    f.wait(200);
    leveltest::eachPanel(f, [&](stage::DisplayObject& panel, const std::string& name) {
      // The panel's prop on each of its frames (a timed frame may have moved on by the check).
      for (const auto& child : panel.children()) {
        auto* prop = dynamic_cast<stage::Clip*>(child.get());
        for (int frame = 1; prop && frame <= prop->totalFrames(); ++frame) {
          prop->gotoAndStop(frame);
          f.wait(350);
          EXPECT_EQ(leveltest::unreachable(f, panel), "") << name << ", frame " << frame;
          EXPECT_EQ(leveltest::unreadable(panel, panels), "") << name << ", frame " << frame;
        }
      }
    });
  }
}

}  // namespace

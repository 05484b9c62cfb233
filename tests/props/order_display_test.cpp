#include <gtest/gtest.h>

#include "engine/RoomFixture.h"
#include "props/Kinds.h"
#include "props/OrderDisplay.h"

namespace {

using namespace engine;
using enginetest::RoomFixture;

// One view with the three settings of the kind side by side: an open working display, its
// display copy and an emptied one, all showing record "rec" and holding item 7.
std::shared_ptr<RoomDef> displayRoom() {
  auto r = std::make_shared<RoomDef>();
  r->className = "displays";
  r->level = 3;
  r->itemCount = 7;
  r->flags = names("n", 1, 7);
  r->flags.push_back("lock");
  r->records = {{"rec", {"g1", "g2", "g3"}, "count", {"o1", "o2", "o3"}}};
  r->zoomarr = {"", "s1"};
  r->functions["tweeningFunc3"] = {page("escapepage")};

  ViewDef bg1;
  bg1.label = "bg1";
  bg1.main = true;
  bg1.children = {piece("hit1", 100, 100, centred(80, 40, 0xFFFFFF, "to s1"))};
  ViewDef s1;
  s1.label = "s1";
  s1.returnLabel = "bg1";
  s1.children = {place("working", "working", 200, 300), place("copy", "copy", 600, 300),
                 place("emptied", "emptied", 1000, 300)};
  s1.steps = {when({is("lock")}, {goTo("working", 2), goTo("copy", 2), goTo("emptied", 2)})};
  r->views = {bg1, s1};

  PropDef digit = props::prop("digit", "", 40, 30, 0xFFFFFF, {"clue 1", "clue 2", "clue 3"});
  auto display = [](std::string className, bool working, bool emptied) {
    PropDef p = props::prop(className, "OrderDisplay", 300, 200, 0xDDDDDD, {"shut", "open", "empty"});
    const int digitFrame = emptied ? 3 : 2;
    for (int k = 1; k <= 3; ++k)
      p.children.push_back(place("d" + std::to_string(k), "digit", (k - 2) * 60, -50, digitFrame, digitFrame));
    p.children.push_back(piece("object7", 0, 50, centred(100, 40, 0xA6E3A1, "item 7"), 2, 2));
    props::orderDisplay(p, engine::EngineVariant{}, {"rec", {"d1", "d2", "d3"}, 7, working, emptied, "lock"});
    return p;
  };
  r->props = {digit, display("working", true, false), display("copy", false, false),
              display("emptied", true, true)};
  return r;
}

struct Displays : RoomFixture {
  Displays() : RoomFixture(displayRoom()) { wait(200); }
  void record(std::vector<int> clues) {
    for (int c : clues) room->recordClue("rec", c, nullptr);
  }
  void showAgain() {
    room->showView("bg1");
    room->showView("s1");
  }
  std::vector<int> digits(const std::string& display) {
    return {frame("bgClip." + display + ".d1"), frame("bgClip." + display + ".d2"),
            frame("bgClip." + display + ".d3")};
  }
  stage::DisplayObject* pickup(const std::string& display) { return find("bgClip." + display + ".object7"); }
};

TEST(OrderDisplay, StaysClosedUntilItsViewOpensIt) {
  Displays f;
  f.record({3, 1, 2});
  f.room->showView("s1");
  for (const char* d : {"working", "copy", "emptied"}) EXPECT_EQ(f.frame(std::string("bgClip.") + d), 1) << d;
}

TEST(OrderDisplay, OpenShowsTheRecordAndOffersOnlyFromTheWorkingCopy) {
  Displays f;
  f.record({3, 1, 2});
  f.room->setFlag("lock");
  f.room->showView("s1");
  EXPECT_EQ(f.digits("working"), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(f.digits("copy"), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(f.pickup("copy")->visible);
  EXPECT_FALSE(f.pickup("copy")->handCursor);
  f.stage.pointerDown(f.pickup("copy")->stageBounds().centre());
  EXPECT_EQ(f.flag("n7"), "false");  // the copy only shows the item

  // The emptied display waits for its item on the open frame, without digits.
  EXPECT_EQ(f.frame("bgClip.emptied"), 2);
  ASSERT_EQ(f.tap("bgClip.emptied.object7"), "");
  EXPECT_EQ(f.flag("n7"), "true");
  EXPECT_EQ(f.frame("bgClip.emptied"), 2);  // until the view is shown again

  f.showAgain();
  EXPECT_EQ(f.frame("bgClip.emptied"), 3);
  EXPECT_EQ(f.digits("emptied"), (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(f.pickup("working")->visible);  // taken elsewhere, hidden in every copy
  EXPECT_FALSE(f.pickup("copy")->visible);
  EXPECT_EQ(f.digits("working"), (std::vector<int>{3, 1, 2}));  // taking the item changes no digit
}

TEST(OrderDisplay, DigitsFollowTheLockFlagAndTheEntriesThere) {
  struct Case {
    bool lock;
    std::vector<int> clues;
    std::vector<int> digits;
  } cases[] = {
      {true, {2, 3, 1}, {2, 3, 1}},
      {false, {2, 3, 1}, {1, 1, 1}},  // sent open without its lock's flag: no digits
      {true, {2}, {2, 1, 1}},         // an entry not recorded leaves its digit alone
  };
  for (const Case& c : cases) {
    Displays f;
    f.record(c.clues);
    f.room->setFlag("lock", c.lock);
    f.room->showView("s1");
    f.room->run({goTo("working", 2)}, *f.room);
    EXPECT_EQ(f.digits("working"), c.digits) << "lock " << c.lock << ", " << c.clues.size() << " entries";
  }
}

}  // namespace

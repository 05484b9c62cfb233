// The storage-bar engine is the standard engine under other names and settings; these cases
// cover what differs: names, the page-0 arrow rule and start dimming, glows, panel motion, the
// start after every showing of the main view, 400 ms steps and delays that outlive their view.

#include <gtest/gtest.h>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "engine/Variants.h"

namespace {

using enginetest::RoomFixture;

// Builds a fresh tiny room for each test, so a change to one definition never reaches another
// test. The rename looks only at the direct children of each view; a "hitobj1" nested deeper would
// keep its name.
std::shared_ptr<engine::RoomDef> storageRoom() {
  auto r = enginetest::tinyRoom();
  engine::useStorageBarEngine(*r);
  for (auto& v : r->views)
    for (auto& c : v.children)
      if (c.name == "hitobj1") c.name = "hitstobj1";
  return r;
}

// Ends in a dot, so a child's name can be appended directly to make a full path.
const char* kBar = "bgClip.storagedevice.";

TEST(StorageBar, PiecesGoByTheVariantsNames) {
  RoomFixture f(storageRoom());
  f.wait(20);
  f.room->addfun(3);
  // The link between slot and item is checked from both ends: item 3, collected first, takes slot
  // 1, so pos1 holds "3" and stobj3 holds "1".
  EXPECT_EQ(f.field(std::string(kBar) + "pos1", "objectId"), "3");
  EXPECT_EQ(f.field(std::string(kBar) + "stobj3", "refid"), "1");
  EXPECT_EQ(f.flag("th3"), "true");
  EXPECT_EQ(f.flag("gamestart"), "true");
  for (const char* path : {"bgClip.storagedevice.nhit", "bgClip.storagedevice.phit", "bgClip.panel_stop_mc",
                           "bgClip.panel1.close1", "bgClip.stop_mc"})
    EXPECT_NE(f.find(path), nullptr) << path;
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  EXPECT_NE(f.find("bgClip.back_btn"), nullptr);
  EXPECT_EQ(f.flag("backarray"), "[bg1]");
  // The use target goes by its variant name too.
  f.room->addfun(2);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj2"), "");
  ASSERT_EQ(f.tap("bgClip.hitstobj1"), "");
  EXPECT_EQ(f.flag("used"), "true");
}

// One row of the arrow table: the actions to take, then the state expected once all of them are
// done.
struct ArrowCase {
  const char* name;
  int collect;
  // Item numbers, consumed only after the whole collection is in the bar.
  std::vector<int> consume;
  const char* pages;  // n: next, p: previous
  double nextAlpha;
  bool nextBlocked;
  double prevAlpha;
};

// googletest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it, it would dump the struct's raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class StorageArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(StorageArrows, FollowThePageRules) {
  const ArrowCase& c = GetParam();
  RoomFixture f(storageRoom());
  f.wait(20);
  // Collects items 1 to `collect` in order, so `{6, {2}}` fills six places and then takes item 2
  // out, leaving five.
  for (int n = 1; n <= c.collect; ++n) f.room->addfun(n);
  for (int n : c.consume) f.room->consume(n);
  for (const char* p = c.pages; *p; ++p)
    ASSERT_EQ(f.tap(std::string(kBar) + (*p == 'n' ? "next_inv" : "prev_inv")), "") << c.name;
  engine::InventoryBar& bar = f.room->inventory();
  EXPECT_DOUBLE_EQ(bar.nextArrow().alpha, c.nextAlpha) << c.name;
  EXPECT_EQ(f.find(std::string(kBar) + "nhit")->visible, c.nextBlocked) << c.name;
  EXPECT_DOUBLE_EQ(bar.prevArrow().alpha, c.prevAlpha) << c.name;
}

// An alpha of 0.58 is the start dimming and 0.5 the dimming set by the page rules. With seven
// items, "n" lights the previous arrow to 1 and "np" dims it to 0.5, not back to 0.58.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageArrows,
    ::testing::Values(ArrowCase{"start", 0, {}, "", 0.58, true, 0.58},
                      ArrowCase{"four items leave the start dimming", 4, {}, "", 0.58, true, 0.58},
                      ArrowCase{"the fifth dims to half", 5, {}, "", 0.5, true, 0.58},
                      ArrowCase{"the sixth enables", 6, {}, "", 1, false, 0.58},
                      ArrowCase{"consuming one of six disables", 6, {2}, "", 0.5, true, 0.58},
                      ArrowCase{"page 1 with slot 11 empty", 7, {}, "n", 0.5, true, 1},
                      ArrowCase{"back on page 0", 7, {}, "np", 1, false, 0.5}),
    [](const auto& info) {
      // googletest accepts only letters, digits and underscores in a parameter name, and names
      // must be unique: "the sixth enables" becomes "the_sixth_enables". The cast matters because
      // isalnum is undefined for negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(StorageBar, GlowsOfItemAndSlotDiffer) {
  RoomFixture f(storageRoom());
  f.wait(20);
  f.room->addfun(5);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj5"), "");
  const auto& item = f.room->icon(5)->filters;
  // Item 5 is the only one collected, so it sits in slot 1, not slot 5.
  const auto& slot = f.room->inventory().slot(1).filters;
  // The sizes are asserted, not just expected, because indexing an empty vector below would be
  // undefined.
  ASSERT_EQ(item.size(), 1u);
  ASSERT_EQ(slot.size(), 1u);
  EXPECT_EQ(item[0].blurX, 5);
  EXPECT_EQ(item[0].strength, 4);
  EXPECT_EQ(item[0].quality, 4);
  EXPECT_EQ(slot[0].blurX, 7);
  EXPECT_EQ(slot[0].strength, 5);
  EXPECT_EQ(slot[0].quality, 5);
}

TEST(StorageBar, PanelSlidesInHalfASecondAndOutInOne) {
  RoomFixture f(storageRoom());
  f.wait(20);
  f.room->addfun(1);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj1"), "");
  f.wait(520);
  // The pointer is kept through the close, so the later checks follow the same panel object on its
  // way out.
  auto* panel = f.find("bgClip.panel1");
  EXPECT_DOUBLE_EQ(panel->x, 557);
  EXPECT_DOUBLE_EQ(panel->y, 309);
  ASSERT_EQ(f.tap("bgClip.panel1.close1"), "");
  // Half a second, enough for the way in, must leave the panel short of its resting place; the
  // next wait brings the total to 1020 ms, just past the full second.
  f.wait(500);
  EXPECT_LT(panel->y, 1406.3);
  f.wait(520);
  EXPECT_DOUBLE_EQ(panel->x, 594.15);
  EXPECT_DOUBLE_EQ(panel->y, 1406.3);
  EXPECT_TRUE(f.find("bgClip.storagedevice.stobj1")->visible);
}

TEST(StorageBar, EachShowingOfTheMainViewStartsAgainTenMsLater) {
  RoomFixture f(storageRoom());
  // 9 ms and then 1 ms pin the start to the tenth millisecond.
  f.wait(9);
  EXPECT_EQ(f.flag("gamestart"), "false");
  f.wait(1);
  EXPECT_EQ(f.flag("gamestart"), "true");
  f.room->addfun(1);
  ASSERT_EQ(f.tap("bgClip.storagedevice.stobj1"), "");  // the panel opens
  ASSERT_TRUE(f.find("bgClip.panel_stop_mc")->visible);
  // The panel is never closed by its button, so the blocker going down and panelvar1 reading
  // "true" must come from the second start. The counter still starts only once.
  f.room->showView("s1");
  f.room->showView("bg1");
  f.wait(10);
  EXPECT_FALSE(f.find("bgClip.panel_stop_mc")->visible);
  EXPECT_EQ(f.flag("panelvar1"), "true");
  EXPECT_EQ(f.shell->counterStarts, 1);
}

TEST(StorageBar, StepsTakeFourHundredMsAndRunOnAfterTheirViewIsLeft) {
  RoomFixture f(storageRoom());
  f.wait(20);
  ASSERT_EQ(f.tap("bgClip.hit1"), "");
  ASSERT_EQ(f.tap("bgClip.stepper.go"), "");
  // Stops 1 ms short of the step's end. The frame has to be read before the back button is tapped,
  // while the stepper can still be found; the last millisecond then completes the 400.
  f.wait(399);
  EXPECT_EQ(f.frame("bgClip.stepper"), 2);
  ASSERT_EQ(f.tap("bgClip.back_btn"), "");  // the stepper leaves the stage mid-step
  f.wait(1);
  EXPECT_EQ(f.flag("stepped"), "true");
}

}  // namespace

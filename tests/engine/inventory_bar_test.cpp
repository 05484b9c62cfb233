#include <gtest/gtest.h>

#include <cmath>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "engine/Variants.h"

namespace {

using enginetest::RoomFixture;

// The bar's invariant: occupied slots form one block from slot 1, each holding an icon that
// names it and stands on it. Returns the block's length, or -1.
int block(const engine::Room& room) {
  engine::InventoryBar& bar = room.inventory();
  int k = 1;
  while (k <= 30 && bar.slot(k).occupied) {
    engine::Prop* icon = bar.icon(bar.slot(k).objId);
    if (!icon || icon->refid != k || icon->x != bar.slot(k).x || icon->y != bar.slot(k).y) return -1;
    ++k;
  }
  for (int rest = k; rest <= 30; ++rest)
    if (bar.slot(rest).occupied) return -1;
  return k - 1;
}

struct BarCase {
  const char* name;
  const char* ops;  // c: collect the next item, xN: consume item N, n: next page, p: previous page
  int block;
  int page;
  double nextAlpha;
  bool nextBlocked;
  double prevAlpha;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class BarRules : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarRules, CompactionAndArrows) {
  const BarCase& c = GetParam();
  RoomFixture f(enginetest::tinyRoom());
  f.wait(200);
  int nextItem = 1;
  for (const char* p = c.ops; *p;) {
    const char op = *p++;
    if (op == 'c') f.room->addfun(nextItem++);
    if (op == 'n') {
      ASSERT_EQ(f.tap("bgClip.inventory.next_inv"), "") << c.name;
    }
    if (op == 'p') {
      ASSERT_EQ(f.tap("bgClip.inventory.prev_inv"), "") << c.name;
    }
    if (op == 'x') {
      int n = 0;
      while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
      f.room->consume(n);
    }
    ASSERT_GE(block(*f.room), 0) << c.name << " after " << op;
  }
  engine::InventoryBar& bar = f.room->inventory();
  EXPECT_EQ(block(*f.room), c.block) << c.name;
  EXPECT_EQ(bar.scount1, c.page) << c.name;
  EXPECT_DOUBLE_EQ(bar.nextArrow().alpha, c.nextAlpha) << c.name;
  EXPECT_EQ(f.find("bgClip.inventory.next_hit")->visible, c.nextBlocked) << c.name;
  EXPECT_DOUBLE_EQ(bar.prevArrow().alpha, c.prevAlpha) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BarRules,
    ::testing::Values(
        BarCase{"five items keep the next arrow off", "ccccc", 5, 0, 0.5, true, 0.5},
        BarCase{"the sixth item enables the next arrow", "cccccc", 6, 0, 1, false, 0.5},
        BarCase{"consuming one of six disables it again", "ccccccx3", 5, 0, 0.5, true, 0.5},
        BarCase{"a gap in the middle closes", "cccccx2", 4, 0, 0.5, true, 0.5},
        BarCase{"page 1 with slot 11 held", "ccccccccccc" "n", 11, 1, 1, false, 1},
        BarCase{"page 1 with slot 11 empty", "cccccccccc" "n", 10, 1, 0.5, true, 1},
        BarCase{"page 2 arrived with slot 16 empty", "ccccccccccccccc" "nn", 15, 2, 0.58, true, 1},
        BarCase{"a compaction on page 2 that fills slot 16", "ccccccccccccccc" "nnc", 16, 2, 1, false, 1},
        BarCase{"page 3 keeps the next arrow off", "cccccccccccccccccccc" "nnn", 20, 3, 0.58, true, 1},
        BarCase{"back to page 0", "ccccccc" "np", 7, 0, 1, false, 0.5},
        BarCase{"collected while a later page shows", "cccccc" "nx1x2c" "p", 5, 0, 0.5, true, 0.5},
        BarCase{"consuming twice frees one slot", "ccccx2x2", 3, 0, 0.5, true, 0.5}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(InventoryBar, ItemCollectedOnALaterPageWaitsParked) {
  RoomFixture f(enginetest::tinyRoom());
  f.wait(200);
  for (int n = 1; n <= 6; ++n) f.room->addfun(n);
  ASSERT_EQ(f.tap("bgClip.inventory.next_inv"), "");
  f.room->consume(1);
  f.room->consume(2);
  f.room->addfun(7);  // first empty slot is 5, on the page before the one shown
  engine::InventoryBar& bar = f.room->inventory();
  EXPECT_EQ(bar.slot(5).objId, 7);
  EXPECT_DOUBLE_EQ(bar.icon(7)->y, engine::layout::kParkY);
  ASSERT_EQ(f.tap("bgClip.inventory.prev_inv"), "");
  EXPECT_DOUBLE_EQ(bar.icon(7)->y, bar.ypos[5]);
  EXPECT_EQ(f.tap("bgClip.inventory.obj7"), "");
}

TEST(InventoryBar, ADisabledArrowIsCoveredByItsBlocker) {
  RoomFixture f(enginetest::tinyRoom());
  f.wait(200);
  EXPECT_NE(f.tap("bgClip.inventory.next_inv").find("next_hit"), std::string::npos);
}

// An item collected between the room's appearing and its first start keeps its slot: the start
// empties only the slots that hold nothing, and arms the icon like any other.
TEST(InventoryBar, APickupBeforeTheFirstStartKeepsItsSlot) {
  auto standard = enginetest::tinyRoom();
  auto storage = enginetest::tinyRoom();
  engine::useStorageBarEngine(*storage);
  for (const auto& def : {standard, storage}) {
    RoomFixture f(def);
    const std::string bar = "bgClip." + def->engine.bar + "." + def->engine.iconPrefix;
    f.room->addfun(8);
    f.wait(150);
    ASSERT_EQ(f.flag(def->engine.startedField), "true") << def->engine.bar;
    f.room->addfun(2);
    EXPECT_EQ(block(*f.room), 2) << def->engine.bar;
    EXPECT_EQ(f.room->inventory().slot(1).objId, 8) << def->engine.bar;
    EXPECT_EQ(f.room->inventory().slot(2).objId, 2) << def->engine.bar;
    ASSERT_EQ(f.tap(bar + "8"), "") << def->engine.bar;
    EXPECT_EQ(f.flag("dummy"), "8") << def->engine.bar;
  }
}

// The selection's white glow lies around the icon on its slot and around the slot on the bar:
// both must be far from white for it to stand out, in every engine variant.
TEST(BarLook, TheSelectionGlowStandsOutOnTheSlotAndTheBar) {
  auto luma = [](uint32_t rgb) {
    return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
  };
  const std::pair<const char*, engine::EngineVariant> variants[] = {
      {"standard", engine::standardEngine()}, {"six slots", engine::sixSlotEngine()},
      {"storage bar", engine::storageBarEngine()}};
  for (const auto& [name, variant] : variants) {
    engine::InventoryBar bar(variant);
    for (uint32_t glow : {variant.iconGlow.colour, variant.slotGlow.colour}) {
      EXPECT_GT(std::abs(luma(glow) - luma(bar.slot(1).art.fill)), 120) << name << ": on the slot";
      EXPECT_GT(std::abs(luma(glow) - luma(bar.art.fill)), 120) << name << ": on the bar";
    }
  }
}

}  // namespace

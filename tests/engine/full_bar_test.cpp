// A full bar closes a gap wherever it opens, in each engine variant: the first slot, the one
// before the last and the last.
#include <gtest/gtest.h>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "engine/TinyRoom.h"
#include "engine/Variants.h"
#include "levels/level1/Level1.h"

namespace {

using enginetest::RoomFixture;

struct Variant {
  const char* name;
  void (*apply)(engine::RoomDef&);
};

const Variant kVariants[] = {
    {"standard", [](engine::RoomDef&) {}},
    {"storage bar", [](engine::RoomDef& r) {
       engine::useStorageBarEngine(r);
       for (auto& v : r.views)
         for (auto& c : v.children)
           if (c.name == "hitobj1") c.name = "hitstobj1";
     }},
    {"six slots", [](engine::RoomDef& r) { r.engine = levels::level1::roomDef()->engine; }},
};

// Each gap gets a room of its own, so the bar is full again before the next item is consumed.
TEST(FullBar, AGapAnywhereClosesInEveryVariant) {
  for (const Variant& v : kVariants) {
    auto def = enginetest::tinyRoom();
    // The variant goes in first because the slot count is read from its engine; itemCount then
    // follows, giving one item per slot.
    v.apply(*def);
    const int slots = def->engine.slots;
    def->itemCount = slots;
    for (int gap : {1, slots - 1, slots}) {
      SCOPED_TRACE(std::string(v.name) + ", gap in slot " + std::to_string(gap));
      RoomFixture f(def);
      f.wait(200);
      for (int item = 1; item <= slots; ++item) f.room->addfun(item);
      engine::InventoryBar& bar = f.room->inventory();
      // Without a full bar, an empty last slot at the end would not show that anything had moved.
      ASSERT_TRUE(bar.slot(slots).occupied);
      f.room->consume(gap);  // item k sits in slot k
      for (int k = 1; k < slots; ++k) {
        // With six slots and the gap at 5, slots 1 to 4 keep their items, slot 5 takes item 6 and
        // slot 6 ends empty. With the gap at 6, no item moves.
        const int expected = k < gap ? k : k + 1;
        EXPECT_TRUE(bar.slot(k).occupied) << "slot " << k;
        EXPECT_EQ(bar.slot(k).objId, expected) << "slot " << k;
        engine::Prop* icon = bar.icon(expected);
        ASSERT_NE(icon, nullptr);
        // The icon has to follow its item: its refid names the new slot and its position matches
        // that slot's.
        EXPECT_EQ(icon->refid, k);
        EXPECT_EQ(icon->x, bar.slot(k).x);
        EXPECT_EQ(icon->y, bar.slot(k).y);
      }
      EXPECT_FALSE(bar.slot(slots).occupied);
      EXPECT_EQ(bar.slot(slots).objId, 0);
    }
  }
}

}  // namespace

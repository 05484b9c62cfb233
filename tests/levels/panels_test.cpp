// Examine panels in every engine variant, played in orders the walkthroughs do not take.

#include <gtest/gtest.h>

#include "engine/RoomFixture.h"
#include "levels/level1/Level1.h"
#include "levels/level4/Level4.h"
#include "levels/level6/Level6.h"
#include "levels/level8/Level8.h"

namespace {

using enginetest::RoomFixture;

struct TwoPanels {
  const char* name;
  std::shared_ptr<const engine::RoomDef> (*def)();
  int first, second;  // items that open panels
  const char* firstClose;
  const char* secondPanel;
  const char* secondClose;
  const char* blocker;
};

const TwoPanels kVariants[] = {
    {"standard", levels::level4::roomDef, 2, 3, "bgClip.panel2_mc.close2", "bgClip.panel3_mc",
     "bgClip.panel3_mc.close3", "bgClip.panel_stop"},
    {"sixSlot", levels::level1::roomDef, 5, 12, "bgClip.panelMc5.closeMc5", "bgClip.panelMc12",
     "bgClip.panelMc12.closeMc12", "bgClip.stopPanel"},
    {"storageBar", levels::level6::roomDef, 4, 8, "bgClip.panel1.close1", "bgClip.panel2", "bgClip.panel2.close2",
     "bgClip.panel_stop_mc"},
    {"panoramaStorageBar", levels::level8::roomDef, 14, 9, "bgClip.panel1.close1", "bgClip.panel4",
     "bgClip.panel4.close1", "bgClip.panel_stop_mc"},
};

void PrintTo(const TwoPanels& v, std::ostream* out) { *out << v.name; }

std::string icon(const RoomFixture& f, int item) {
  const engine::EngineVariant& v = f.room->def().engine;
  return "bgClip." + v.bar + "." + v.iconPrefix + std::to_string(item);
}

class PanelRace : public ::testing::TestWithParam<TwoPanels> {};

// A second tap on a close while its panel slides out, after another panel has opened, leaves the
// other one open: its blocker, its flag and its own close stay as they were.
TEST_P(PanelRace, ACloseActsOnlyWhileItsOwnPanelIsOpen) {
  const TwoPanels& v = GetParam();
  RoomFixture f(v.def());
  f.wait(200);
  f.room->addfun(v.first);
  f.room->addfun(v.second);
  ASSERT_EQ(f.tap(icon(f, v.first)), "");
  f.wait(600);
  ASSERT_EQ(f.tap(v.firstClose), "");
  f.wait(f.room->def().engine.panelCloseDelayMs + 50);
  ASSERT_EQ(f.flag("panelvar1"), "false");
  ASSERT_EQ(f.tap(icon(f, v.second)), "");
  ASSERT_EQ(f.flag("panelvar1"), "true");
  ASSERT_EQ(f.tap(v.firstClose), "");
  f.wait(f.room->def().engine.panelCloseDelayMs + 1100);
  EXPECT_EQ(f.flag("panelvar1"), "true");
  EXPECT_TRUE(f.find(v.blocker)->visible);
  EXPECT_TRUE(f.shell->ophide().visible);
  EXPECT_DOUBLE_EQ(f.find(v.secondPanel)->y, f.room->def().engine.panelIn.y);
  ASSERT_EQ(f.tap(v.secondClose), "");
  f.wait(f.room->def().engine.panelCloseDelayMs + 50);
  EXPECT_EQ(f.flag("panelvar1"), "false");
  EXPECT_FALSE(f.find(v.blocker)->visible);
}

INSTANTIATE_TEST_SUITE_P(Variants, PanelRace, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

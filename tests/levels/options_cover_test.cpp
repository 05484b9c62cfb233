// While an examine panel is open the shell lays its "options - not now" cover over its options
// button, reaching into the room area: nothing of the room may lie half under it.

#include <gtest/gtest.h>

#include "engine/Room.h"
#include "levels/BuiltInLevels.h"
#include "levels/Readable.h"
#include "shell/ShellFixture.h"

namespace {

struct PanelRoom {
  const char* level;  // the level select's name of it
  int item;           // an item whose examine panel the test opens
};

void PrintTo(const PanelRoom& r, std::ostream* out) { *out << r.level; }

const PanelRoom kRooms[] = {{"levl1", 9}, {"levl2", 8}, {"levl3", 5}};

struct OptionsCover : shell::testing::ShellGame, ::testing::TestWithParam<PanelRoom> {
  // The room under the real shell, started, holding the item whose panel the test opens.
  std::shared_ptr<engine::Room> startedHoldingTheItem() {
    startAtTitle();
    levels::registerBuiltInLevels(stage.classes());
    shell->levelSelected(GetParam().level);
    stage.advance(300);
    auto room = std::dynamic_pointer_cast<engine::Room>(shell->bgClip());
    if (room) room->addfun(GetParam().item);
    return room;
  }
  void tapTheItem(const engine::Room& room) {
    const engine::EngineVariant& e = room.def().engine;
    tap("bgClip." + e.bar + "." + e.iconPrefix + std::to_string(GetParam().item));
  }
};

TEST_P(OptionsCover, LiesOverNothingOfTheRoomWhileAPanelIsOpen) {
  auto room = startedHoldingTheItem();
  ASSERT_TRUE(room);
  const engine::EngineVariant& e = room->def().engine;
  stage.advance(100);
  for (int tries = 0; tries < 2 && !room->panelOpen(); ++tries) {  // a first tap may only select
    tapTheItem(*room);
    stage.advance(700);
  }
  ASSERT_TRUE(room->panelOpen());
  stage::DisplayObject* cover = stage.find("ophide");
  ASSERT_TRUE(cover && cover->effectivelyVisible());

  leveltest::ReadableOptions options;
  options.rules = leveltest::kClearOfOverlays;
  options.screen = {0, 0, 1150, 710};  // the room area
  options.overlays = {{"the options cover", cover->stageBounds()}};
  options.skip = [&e](const stage::DisplayObject& child) { return child.name == e.bar; };
  EXPECT_EQ(leveltest::unreadable(*room, options), "");
}

// The room's start-up runs a moment after its main view shows and uncovers the options; a panel
// opened in that moment keeps them covered.
TEST_P(OptionsCover, StaysOverAPanelOpenedAsTheMainViewShows) {
  auto room = startedHoldingTheItem();
  ASSERT_TRUE(room);
  std::string mainView, zoomView;
  for (const engine::ViewDef& v : room->def().views) {
    if (v.main) mainView = v.label;
    else if (zoomView.empty()) zoomView = v.label;
  }
  ASSERT_FALSE(mainView.empty() || zoomView.empty());
  room->showView(zoomView);
  stage.advance(300);
  room->showView(mainView);
  for (int tries = 0; tries < 2 && !room->panelOpen(); ++tries) {  // a first tap may only select
    tapTheItem(*room);
    stage.advance(10);
  }
  ASSERT_TRUE(room->panelOpen());
  stage.advance(room->def().startDelayMs + 300);
  ASSERT_TRUE(room->panelOpen());
  stage::DisplayObject* cover = stage.find("ophide");
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->effectivelyVisible());
}

INSTANTIATE_TEST_SUITE_P(Rooms, OptionsCover, ::testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace

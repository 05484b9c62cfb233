// The screens a player acts on in a walkthrough, not only the fresh and the fully opened ones:
// before each act every caption reads and whatever looks tappable takes a tap.

#include <gtest/gtest.h>

#include <set>

#include "engine/ScriptPlayer.h"
#include "levels/BuiltInLevels.h"
#include "levels/Packaged.h"
#include "levels/Readable.h"

namespace {

struct Walkthrough {
  const char* room;
  const char* script;
};

const Walkthrough kWalkthroughs[] = {
    {"level1", "level1"}, {"level1", "level1_orders"}, {"level2", "level2"},
    {"level2", "level2_orders"}, {"level3", "level3"}, {"level3", "level3_alt"},
    {"level4", "level4"}, {"level4", "level4_orders"}, {"level5", "level5"},
    {"level5", "level5_orders"}, {"level6", "level6"}, {"level6", "level6_orders"}, {"level7", "level7"}, {"level7", "level7_orders"},
    {"level8", "level8"}, {"level8", "level8_seed7"}, {"level8", "level8_handle_first"}, {"level9", "level9"},
    {"level9", "level9_shake"}, {"level9", "level9_orders"},
    {"level10", "level10"}, {"level10", "level10_orders"}, {"level11", "level11"}, {"level11", "level11_orders"},
};

void PrintTo(const Walkthrough& w, std::ostream* out) { *out << w.script; }

class WalkthroughScreens : public ::testing::TestWithParam<Walkthrough> {};

TEST_P(WalkthroughScreens, ReadAndLookAsTheyAct) {
  const Walkthrough& w = GetParam();
  std::shared_ptr<const engine::RoomDef> def;
  for (const auto& d : levels::builtInRooms())
    if (d->className == w.room) def = d;
  if (std::string(w.room) == "level10") def = leveltest::packaged<10>();
  if (std::string(w.room) == "level11") def = leveltest::packaged<11>();
  ASSERT_TRUE(def) << w.room;
  enginetest::RoomFixture f(def);
  // What an open panel lies over is not read meanwhile; the rest of the rules hold.
  leveltest::ReadableOptions options;
  options.rules = leveltest::kAllRules & ~leveltest::kCaptionCovered & ~leveltest::kClearOfOverlays;
  const leveltest::ReadableOptions home = leveltest::panoramaHome(options), picture = leveltest::panoramaPicture(options);
  std::set<std::string> reported;  // each fault once, at the first screen showing it
  const std::string played = enginetest::playScript(
      f, std::string(ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/") + w.script + ".script", [&](const std::string& where) {
        const bool atHome = leveltest::atPanoramaHome(*f.room);
        std::string faults = leveltest::unreadable(*f.room, atHome ? home : options) +
                             leveltest::looksTappableUntapped(*f.room, atHome ? home : options);
        if (stage::DisplayObject* shown = f.find("bgClip.baseImage"); atHome && shown)
          faults += leveltest::unreadable(*shown, picture);
        for (size_t from = 0, to; from < faults.size(); from = to + 2) {
          to = faults.find("; ", from);
          const std::string fault = faults.substr(from, to - from);
          if (reported.insert(fault).second) ADD_FAILURE() << where << fault;
        }
      });
  EXPECT_EQ(played, "");
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkthroughScreens, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace

// The downloadable rooms as a player sees them: the pictures of each view, the gate's tiles, the
// flower bed's states.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/RoomFixture.h"
#include "levels/Packaged.h"
#include "levels/Readable.h"
#include "stage/Caption.h"

namespace {

struct Packaged : enginetest::RoomFixture {
  explicit Packaged(std::shared_ptr<const engine::RoomDef> def) : RoomFixture(std::move(def)) { wait(200); }
  void show(const std::string& view) {
    room->showView(view);
    wait(50);
  }
  const stage::Art& look(const std::string& path) const { return find(path)->currentArt(); }
};

// Every view, fresh and with every flag set: no two of its pictures overlap unless one lies
// within the other (a lock on its gate, a can on its bench).
TEST(PackagedRooms, NoPictureOfAViewOverlapsAnother) {
  struct Room {
    const char* name;
    std::shared_ptr<const engine::RoomDef> (*def)();
  };
  for (const Room& r : {Room{"room 10", leveltest::packaged<10>}, Room{"room 11", leveltest::packaged<11>}}) {
    for (bool opened : {false, true}) {
      Packaged p(r.def());
      if (opened)
        for (const std::string& f : p.room->def().flags) p.room->setFlag(f);
      for (const engine::ViewDef& view : p.room->def().views) {
        p.show(view.label);
        std::vector<std::pair<std::string, stage::Rect>> pictures;
        for (const engine::ChildDef& child : view.children) {
          stage::DisplayObject* o = p.room->childByName(child.name).get();
          if (!o || !o->effectivelyVisible()) continue;
          const stage::Rect area = leveltest::paintedArea(*o);
          if (!area.empty()) pictures.push_back({child.name, area});
        }
        for (size_t i = 0; i < pictures.size(); ++i)
          for (size_t j = i + 1; j < pictures.size(); ++j) {
            const auto &a = pictures[i].second, &b = pictures[j].second;
            EXPECT_FALSE(a.intersects(b) && !leveltest::encloses(a, b) && !leveltest::encloses(b, a))
                << r.name << (opened ? " opened" : " fresh") << ", view " << view.label << ": " << pictures[i].first
                << " and " << pictures[j].first << " overlap";
          }
      }
    }
  }
}

// A frame that offers an item keeps its caption once the item is taken, so the caption does not
// say the item is there.
TEST(PackagedRooms, NoCaptionNamesTheItemItsFrameOffers) {
  for (const auto& def : {leveltest::packaged<10>(), leveltest::packaged<11>()}) {
    std::map<int, std::string> itemNames;
    for (const engine::ItemDef& item : def->items) itemNames[item.id] = item.art.caption;
    std::function<void(const engine::PropDef&, int, const engine::Actions&)> check =
        [&](const engine::PropDef& prop, int frame, const engine::Actions& actions) {
          for (const engine::Action& a : actions) {
            check(prop, frame, a.then);
            check(prop, frame, a.otherwise);
            if (a.op != engine::Op::Pickup || frame > static_cast<int>(prop.captions.size())) continue;
            const std::string& caption = prop.captions[frame - 1];
            EXPECT_EQ(caption.find(itemNames[a.value]), std::string::npos)
                << def->className << " " << prop.className << " frame " << frame << ": \"" << caption
                << "\" still reads so once the " << itemNames[a.value] << " is taken";
          }
        };
    for (const engine::PropDef& prop : def->props)
      for (const auto& [frame, actions] : prop.script) check(prop, frame, actions);
  }
}

// Each state a prop rests in shows by its own fill, not by its caption alone; the frames it only
// passes through on a timed step may share one.
TEST(PackagedRooms, EachStateAPropRestsInHasItsOwnFill) {
  std::function<bool(const engine::Actions&)> steps = [&](const engine::Actions& actions) {
    for (const engine::Action& a : actions)
      if (a.op == engine::Op::Step || steps(a.then) || steps(a.otherwise)) return true;
    return false;
  };
  for (const auto& def : {leveltest::packaged<10>(), leveltest::packaged<11>()})
    for (const engine::PropDef& prop : def->props) {
      std::map<uint32_t, int> restingIn;  // fill -> the first frame resting in it
      for (int frame = 1; frame <= prop.frameCount; ++frame) {
        auto script = prop.script.find(frame);
        if (script != prop.script.end() && steps(script->second)) continue;
        const uint32_t fill = frame <= static_cast<int>(prop.fills.size()) ? prop.fills[frame - 1] : prop.art.fill;
        auto [at, fresh] = restingIn.insert({fill, frame});
        EXPECT_TRUE(fresh) << def->className << " " << prop.className << ": frames " << at->second << " and " << frame
                           << " share their fill";
      }
    }
}

// A lock opened by its last tap stays open when the player leaves its view before it has shown
// itself open.
TEST(PackagedRooms, ALockSolvedAndLeftAtOnceStaysSolved) {
  {
    Packaged p(leveltest::packaged<10>());
    p.show("s2");
    p.wait(400);
    for (auto [dial, taps] : {std::pair{1, 3}, {2, 1}, {3, 4}})
      for (int t = 0; t < taps; ++t) ASSERT_EQ(p.tap("bgClip.cabinet.lock.z" + std::to_string(dial)), "");
    ASSERT_EQ(p.tap("bgClip.backbtn"), "");
    p.wait(1000);
    EXPECT_EQ(p.flag("cabinetOpen"), "true");
    p.show("s2");
    EXPECT_EQ(p.frame("bgClip.cabinet"), 2);
  }
  {
    Packaged p(leveltest::packaged<11>());
    p.room->setFlag("watered");
    ASSERT_EQ(p.tap("bgClip.gate.lock.r1"), "");
    ASSERT_EQ(p.tap("bgClip.gate.lock.r3"), "");
    ASSERT_EQ(p.tap("bgClip.hit1"), "");
    p.wait(1000);
    EXPECT_EQ(p.flag("gateOpen"), "true");
    ASSERT_EQ(p.tap("bgClip.backbtn"), "");
    p.wait(100);
    EXPECT_EQ(p.frame("bgClip.gate"), 2);
  }
}

// A picked tile shows it is picked before the second tap swaps it.
TEST(Room11Gate, APickedTileLightsUntilTheSwap) {
  Packaged p(leveltest::packaged<11>());
  auto lit = [&](int k) { return !p.find("bgClip.gate.lock.r" + std::to_string(k))->filters.empty(); };
  ASSERT_EQ(p.tap("bgClip.gate.lock.r1"), "");
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(3));
  ASSERT_EQ(p.tap("bgClip.gate.lock.r3"), "");
  EXPECT_FALSE(lit(1));
  EXPECT_FALSE(lit(3));
  EXPECT_EQ(p.frame("bgClip.gate.lock.r1"), 3);
}

// Each state of the bed has its own colour, and in bloom its three flowers stand on it, left to
// right, in the order the gate's tiles must take.
TEST(Room11FlowerBed, EachStateShowsByItsFillAndTheBloomDrawsItsFlowers) {
  Packaged p(leveltest::packaged<11>());
  std::set<uint32_t> fills;
  for (const char* flag : {"", "sown", "watered"}) {
    if (*flag) p.room->setFlag(flag);
    p.show("bg1");
    p.show("s3");
    fills.insert(p.look("bgClip.bed").fill);
  }
  EXPECT_EQ(fills.size(), 3u) << "bare, sown and in bloom share a fill";

  ASSERT_EQ(p.frame("bgClip.bed"), 6);
  std::vector<std::pair<double, std::string>> flowers;
  for (const auto& child : p.find("bgClip.bed")->children())
    if (auto caption = stage::captionOf(*child); caption && child->effectivelyVisible())
      flowers.push_back({caption->area.centre().x, caption->text});
  std::sort(flowers.begin(), flowers.end());
  std::vector<std::string> read;
  for (const auto& f : flowers) read.push_back(f.second);
  EXPECT_EQ(read, (std::vector<std::string>{"star flower", "sun flower", "moon flower"}));
}

}  // namespace

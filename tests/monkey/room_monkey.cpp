// Random taps over a built-in room, built with AddressSanitizer and UndefinedBehaviorSanitizer:
// after every tap the occupied slots form one block from slot 1, every held icon shows (but under
// an open panel or an animation) and at most one icon and one slot glow. A room that reaches its
// escape ("escapepage" or "scorepage") is replaced by a new one, as the shell does, with its work
// dropped. The monkey never taps a room's way back to the title page, so a run stays in its room
// and gets deep; any other page asked for is a fault.
//
// Usage: monkey_rooms ROOM [SECONDS] [SEED]   (ROOM: a class name of the table below)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/InventoryBar.h"
#include "engine/Prop.h"
#include "engine/RoomFixture.h"
#include "engine/package/Package.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"
#include "levels/level6/Level6.h"
#include "levels/level7/Level7.h"
#include "levels/level8/Level8.h"
#include "levels/Packaged.h"
#include "levels/level9/Level9.h"
#include "puzzles/StandardPuzzles.h"

namespace {

using enginetest::RoomFixture;

struct RoomTables {
  const char* className;
  std::shared_ptr<const engine::RoomDef> (*def)();
  const char* wayOut = nullptr;  // path below the room of the button that leaves it
};
const RoomTables kRooms[] = {
    {"level1", levels::level1::roomDef, "home_mc.yes_btn"},
    {"level2", levels::level2::roomDef},
    {"level3", levels::level3::roomDef},
    {"level4", levels::level4::roomDef},
    {"level5", levels::level5::roomDef},
    {"level6", levels::level6::roomDef},
    {"level7", levels::level7::roomDef},
    {"level8", levels::level8::roomDef},
    {"level9", levels::level9::roomDef},
    {"level10", leveltest::packaged<10>},
    {"level11", leveltest::packaged<11>},
};

void tappables(stage::DisplayObject& obj, std::vector<stage::DisplayObject*>& out) {
  if (!obj.visible) return;
  if (obj.handCursor) out.push_back(&obj);
  for (const auto& c : obj.children()) tappables(*c, out);
}

bool leavesTheRoom(const RoomFixture& f, const stage::DisplayObject* hit, const char* wayOut) {
  const stage::DisplayObject* button = wayOut ? f.find(std::string("bgClip.") + wayOut) : nullptr;
  return button && hit && button->contains(hit);
}

bool isEscape(const std::string& page) { return page == "escapepage" || page == "scorepage"; }

std::string broken(const engine::Room& room) {
  engine::InventoryBar& bar = room.inventory();
  int k = 1;
  const int slots = bar.slotCount();
  for (; k <= slots && bar.slot(k).occupied; ++k) {
    engine::Prop* icon = bar.icon(bar.slot(k).objId);
    if (!icon || icon->refid != k) return "slot " + std::to_string(k) + " and its icon disagree";
    if (icon->x != bar.slot(k).x || icon->y != bar.slot(k).y) return "icon off its slot " + std::to_string(k);
  }
  for (int rest = k; rest <= slots; ++rest)
    if (bar.slot(rest).occupied) return "slot " + std::to_string(rest) + " held after a gap";
  // An item's icon hides while it is held only while a panel is open or an animation runs.
  const bool animating = room.childByName("stop_mc") && room.childByName("stop_mc")->visible;
  for (int s = 1; s < k && !room.panelOpen() && !animating; ++s)
    if (!bar.icon(bar.slot(s).objId)->visible) return "slot " + std::to_string(s) + " holds a hidden icon";
  int icons = 0, glowingSlots = 0;
  for (int n = 1; n <= room.def().itemCount; ++n) icons += !bar.icon(n)->filters.empty();
  for (int s = 1; s <= slots; ++s) glowingSlots += !bar.slot(s).filters.empty();
  if (icons > 1 || glowingSlots > 1)
    return std::to_string(icons) + " icons and " + std::to_string(glowingSlots) + " slots glow";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string className = argc > 1 ? argv[1] : "";
  std::shared_ptr<const engine::RoomDef> def;
  const char* wayOut = nullptr;
  for (const RoomTables& r : kRooms)
    if (className == r.className) {
      def = r.def();
      wayOut = r.wayOut;
    }
  if (!def) {
    std::fprintf(stderr, "usage: monkey_rooms ROOM [SECONDS] [SEED]; ROOM is one of:");
    for (const RoomTables& r : kRooms) std::fprintf(stderr, " %s", r.className);
    std::fprintf(stderr, "\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 30;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 7;
  std::mt19937 rng(seed);
  RoomFixture f(def);
  f.wait(200);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long taps = 0, escapes = 0;
  while (std::chrono::steady_clock::now() < until) {
    const int roll = static_cast<int>(rng() % 100);
    stage::Point p;
    if (roll < 80) {
      std::vector<stage::DisplayObject*> candidates;
      tappables(*f.room, candidates);
      if (candidates.empty()) continue;
      p = candidates[rng() % candidates.size()]->stageBounds().centre();
    } else if (roll < 95) {
      p = {static_cast<double>(rng() % 1280), static_cast<double>(rng() % 800)};
    } else {
      f.stage.accelerometer((static_cast<int>(rng() % 21) - 10) / 10.0, 0, 1);
    }
    if (roll < 95) {
      if (leavesTheRoom(f, f.stage.hitTarget(p), wayOut)) continue;
      f.stage.pointerDown(p);
      f.stage.pointerUp(p);
      ++taps;
    }
    if (rng() % 4 == 0) f.wait(rng() % 700);
    if (std::string fault = broken(*f.room); !fault.empty()) {
      std::fprintf(stderr, "monkey %s: seed %u, tap %ld, view %s: %s\n", className.c_str(), seed, taps,
                   f.view().c_str(), fault.c_str());
      return 1;
    }
    for (const std::string& page : f.shell->pages)
      if (!isEscape(page)) {
        std::fprintf(stderr, "monkey %s: seed %u, tap %ld, view %s: the room sent the shell to \"%s\"\n",
                     className.c_str(), seed, taps, f.view().c_str(), page.c_str());
        return 1;
      }
    if (!f.shell->pages.empty()) {
      // The escape: the next start replaces the room, as the shell does.
      ++escapes;
      f.shell->pages.clear();
      f.stage.dropWorkOf(*f.room);
      f.room->removeFromParent();
      f.room = std::make_shared<engine::Room>(def, &puzzles::standardPuzzles());
      f.room->name = "bgClip";
      f.shell->room = f.room;
      f.shell->addChild(f.room);
      f.wait(200);
    }
  }
  std::printf("monkey %s: seed %u, %ld taps, %ld escapes, no fault\n", className.c_str(), seed, taps, escapes);
  return 0;
}

/*
 * Builds rooms that are ready to run and the tap scripts that exercise them. Room sources are
 * factories: startedRoom calls one and brings its fixture past start-up with items in the bar.
 * panelSlide and panoramaZoom then read the live fixture and its definition to derive a TapCycle,
 * which startCycle plays on that fixture's stage. A cycle builder that finds nothing to tap
 * returns an empty cycle, and startCycle answers that with 0 and schedules nothing.
 */
#include "BenchRooms.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/InventoryBar.h"
#include "engine/package/Package.h"
#include "levels/BuiltInLevels.h"
#include "puzzles/StandardPuzzles.h"
#include "stage/ClassRegistry.h"

namespace bench {

namespace {

constexpr int kDownloadedLevels[] = {10, 11};
constexpr int kItemsInBar = 5;  // a page of the paged bar

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return in ? out.str() : std::string();
}

}  // namespace

std::vector<RoomSource> registeredRooms(std::vector<std::string>& problems) {
  auto registry = std::make_shared<stage::ClassRegistry>();
  levels::registerBuiltInLevels(*registry);
  std::vector<RoomSource> rooms;
  for (const std::string& name : registry->names()) {
    // This instance only proves the type and gives the level; the factory below makes a fresh room
    // on each call.
    auto probe = std::dynamic_pointer_cast<engine::Room>(registry->make(name));
    if (!probe) {
      problems.push_back(name + ": not a room of the engine");
      continue;
    }
    // The lambda holds the registry by shared pointer, so the source still works after this
    // function returns.
    rooms.push_back({probe->def().level, name,
                     [registry, name] { return std::dynamic_pointer_cast<engine::Room>(registry->make(name)); }});
  }
  std::sort(rooms.begin(), rooms.end(), [](const RoomSource& a, const RoomSource& b) { return a.level < b.level; });
  for (int level : kDownloadedLevels) {
    const std::string file = std::string(BENCH_SOURCE_DIR) + "/content/level" + std::to_string(level) + ".json";
    const std::string bytes = readFile(file);
    // A package that throws costs only its own room: the problem is noted and the loop goes on.
    try {
      auto def = engine::package::readAndCheck(bytes, level, puzzles::standardPuzzles());
      rooms.push_back({level, def->className,
                       [def] { return std::make_shared<engine::Room>(def, &puzzles::standardPuzzles()); }});
    } catch (const std::exception& e) {
      problems.push_back(file + ": " + e.what());
    }
  }
  return rooms;
}

std::unique_ptr<enginetest::RoomFixture> startedRoom(const RoomSource& source) {
  auto f = std::make_unique<enginetest::RoomFixture>(source.make());
  f->wait(500);  // the start-up and its steps
  // A room with 3 items stores 1 to 3, one with 8 stores 1 to 5.
  const int items = std::min(kItemsInBar, f->room->def().itemCount);
  for (int item = 1; item <= items; ++item) f->room->store(item);
  f->wait(100);
  return f;
}

int startCycle(enginetest::RoomFixture& f, const TapCycle& cycle) {
  if (cycle.taps.empty()) return 0;
  enginetest::RoomFixture* fixture = &f;  // the room owns the work, and the fixture owns the room
  // The cycle is captured by copy, but its counters are shared pointers, so the caller's TapCycle
  // sees the failures.
  auto tap = [fixture, cycle](const std::string& path) {
    if (std::string error = fixture->tap(path); !error.empty()) {
      ++*cycle.failures;
      *cycle.lastFailure = error;
    }
  };
  return f.stage.interval(cycle.periodMs, [fixture, cycle, tap] {
    for (const auto& [at, path] : cycle.taps) {
      if (at <= 0) {
        tap(path);
        continue;
      }
      // A C++17 lambda cannot capture a structured binding, so the delayed tap gets its own named
      // copy.
      const std::string p = path;
      fixture->stage.delay(at, [tap, p] { tap(p); }, fixture->room, stage::IfDetached::Drop);
    }
  }, f.room);
}

TapCycle panelSlide(enginetest::RoomFixture& f) {
  const engine::RoomDef& def = f.room->def();
  const engine::EngineVariant& v = def.engine;
  for (const engine::PanelDef& p : def.panels) {
    // Stored before the lookup, since the icon is searched for in the bar; the item stays there
    // even if this panel is passed over.
    f.room->store(p.item);
    const std::string icon = "bgClip." + v.bar + ".**." + v.iconPrefix + std::to_string(p.item);
    const std::string panel = "bgClip." + v.panelPrefix + std::to_string(p.number) + v.panelSuffix;
    const std::string close = panel + ".**." + (v.closeName.empty() ? v.closePrefix + std::to_string(p.number) : v.closeName);
    if (!f.find(icon) || !f.find(close)) continue;
    TapCycle c;
    // With a slide-in of 300 ms and frames of 40 ms, the close tap would come at 380 ms.
    const double in = v.panelIn.ms + 2 * stage::Stage::kFrameMs;
    c.taps = {{0, icon}, {in, close}};
    // Spans the whole way out as well, so the next period's icon tap meets a closed panel.
    c.periodMs = in + v.panelCloseDelayMs + v.panelOut.ms + 2 * stage::Stage::kFrameMs;
    return c;
  }
  return {};
}

TapCycle panoramaZoom(enginetest::RoomFixture& f) {
  const engine::PanoramaDef& p = f.room->def().panorama;
  for (size_t n = 1; n <= p.spots.size(); ++n) {
    const std::string hit = "bgClip.hit" + std::to_string(n);
    stage::DisplayObject* spot = f.find(hit);
    // Hotspots that are hidden at the moment are passed over, as a tap has to hit something shown.
    if (!spot || !spot->effectivelyVisible()) continue;
    TapCycle c;
    const double settled = std::max(p.zoomMs, p.settleMs) + 2 * stage::Stage::kFrameMs;  // the button is back
    c.taps = {{0, hit}, {settled, "bgClip." + p.zoomOutButton}};
    c.periodMs = settled + p.zoomOutMs + 6 * stage::Stage::kFrameMs;
    return c;
  }
  return {};
}

const engine::ViewDef* mainViewOf(const engine::RoomDef& def) {
  for (const engine::ViewDef& v : def.views)
    if (v.main) return &v;
  return def.views.empty() ? nullptr : &def.views.front();
}

}  // namespace bench

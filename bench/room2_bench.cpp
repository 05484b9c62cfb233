// Room 2: built with its first view shown; its walkthrough at top speed on the virtual clock; and
// one frame of its busiest view through the stage's update and software render, against the floor
// of the same frame's SDL calls replayed (the room 2 row of room_frames_bench, one frame repeated).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/engine/ScriptPlayer.h"
#include "app/SoftwareCanvas.h"
#include "app/TextCache.h"
#include "levels/BuiltInLevels.h"
#include "levels/level2/Level2.h"
#include "support/BenchRooms.h"
#include "support/DrawRecorder.h"
#include "support/FrameTiming.h"

namespace {

std::string sourceFile(const std::string& relative) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/../" + relative;
}

void BM_Room2BuildAndFirstView(benchmark::State& state) {
  stage::Stage stage;
  auto shell = std::make_shared<enginetest::FakeShell>();
  stage.setRoot(shell);
  levels::registerBuiltInLevels(stage.classes());
  for (auto _ : state) {
    stage::ClipPtr room = stage.classes().make("level2");
    room->name = "bgClip";
    shell->room = room;
    shell->addChild(room);  // frame 1: the main view's children built, its script run
    benchmark::DoNotOptimize(room->currentFrame());
    state.PauseTiming();
    stage.dropWorkOf(*room);
    room->removeFromParent();
    room.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Room2BuildAndFirstView)->Unit(benchmark::kMicrosecond);

void BM_Room2Walkthrough(benchmark::State& state) {
  const std::string script = sourceFile("tests/walkthroughs/level2.script");
  auto def = levels::level2::roomDef();
  double virtualMs = 0;
  for (auto _ : state) {
    enginetest::RoomFixture f(def);
    if (std::string failed = enginetest::playScript(f, script); !failed.empty()) {
      state.SkipWithError(failed.c_str());
      return;
    }
    virtualMs = f.stage.now();
  }
  state.counters["virtual_ms"] = virtualMs;
  state.counters["speedup"] =
      benchmark::Counter(virtualMs / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Room2Walkthrough)->Unit(benchmark::kMillisecond);

// Room 2's busiest view, as room_frames_bench finds and measures it: the stage's update plus the
// software render of a frame, against the floor of the same frame's SDL calls replayed.
// Without a canvas or room 2, the benchmark is skipped with why.
std::unique_ptr<enginetest::RoomFixture> busiestView(benchmark::State& state, app::SoftwareCanvas& canvas,
                                                     int& primitives) {
  if (!canvas.ready()) {
    state.SkipWithError(canvas.problem().c_str());
    return nullptr;
  }
  canvas.renderer()->texts().setNewPerFrame(app::TextCache::kNewPerFrameInARun);  // as the window draws
  std::vector<std::string> problems;
  for (const bench::RoomSource& source : bench::registeredRooms(problems))
    if (source.level == 2) return bench::roomShowing(source, bench::busiestView(source, canvas, primitives));
  state.SkipWithError("no room 2");
  return nullptr;
}

void BM_Room2BusiestFrame(benchmark::State& state) {
  app::SoftwareCanvas canvas;
  int primitives = 0;
  auto f = busiestView(state, canvas, primitives);
  if (!f) return;
  for (auto _ : state) {
    f->stage.advance(stage::Stage::kFrameMs);
    canvas.draw(f->stage);
  }
  state.counters["primitives"] = primitives;
}
BENCHMARK(BM_Room2BusiestFrame)->Unit(benchmark::kMicrosecond);

// The floor: that frame's SDL calls, recorded as the game made them, replayed by a plain loop.
void BM_Room2FloorFrame(benchmark::State& state) {
  app::SoftwareCanvas canvas;
  int primitives = 0;
  auto f = busiestView(state, canvas, primitives);
  if (!f) return;
  bench::Recording rec;
  f->stage.advance(stage::Stage::kFrameMs);
  canvas.draw(f->stage);
  rec.stop();
  if (rec.frames().empty()) {
    state.SkipWithError("no frame recorded");
    return;
  }
  for (auto _ : state) rec.frames().front().replay();
  state.counters["primitives"] = rec.frames().front().primitives();
}
BENCHMARK(BM_Room2FloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

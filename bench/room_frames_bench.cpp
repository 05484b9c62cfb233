// One frame of every room's busiest view, of the Panorama at home and zooming, and of a panel
// sliding in and out: the stage's update plus the software render, against the floor of the same
// frames' SDL calls replayed by a plain loop, in the same run. Goal: at most 1.2x the floor.
// Beside each room, the peak resident memory of the headless game playing its walkthrough.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/BenchRooms.h"
#include "support/FrameTiming.h"
#include "support/Resident.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSteadyFrames = 60;  // a second of a view standing (its own animations run on)
constexpr double kGoal = 1.2;

struct Row {
  std::string room, what;
  bench::FrameFigures figures;
  double residentMiB = -1;
  bool reference = false;  // not a frame a player sees: no goal
};

std::string walkthroughOf(int level) {
  const std::string script = std::string(BENCH_SOURCE_DIR) + "/tests/walkthroughs/level" + std::to_string(level) + ".script";
  return std::filesystem::exists(script) ? script : "";
}

Row steadyRow(const bench::RoomSource& source, const std::string& view, const std::string& what, app::SoftwareCanvas& canvas) {
  Row row{"room " + std::to_string(source.level), what, {}, -1};
  auto f = bench::roomShowing(source, view);
  row.figures = bench::measureFrames(*f, canvas, kSteadyFrames, kRounds);
  return row;
}

Row cycleRow(const bench::RoomSource& source, bench::TapCycle (*cycleOf)(enginetest::RoomFixture&), const std::string& what,
             app::SoftwareCanvas& canvas) {
  Row row{"room " + std::to_string(source.level), what, {}, -1};
  auto f = bench::startedRoom(source);
  bench::TapCycle cycle = cycleOf(*f);
  if (cycle.taps.empty()) {
    row.figures.problem = "nothing to tap";
    return row;
  }
  const int frames = static_cast<int>(std::ceil(cycle.periodMs / stage::Stage::kFrameMs));
  cycle.periodMs = frames * stage::Stage::kFrameMs;  // whole frames, so every period draws the same
  bench::startCycle(*f, cycle);
  f->wait(cycle.periodMs);
  row.figures = bench::measureFrames(*f, canvas, frames, kRounds);
  if (*cycle.failures > 0) row.figures.problem = std::to_string(*cycle.failures) + " taps missed: " + *cycle.lastFailure;
  return row;
}

void print(const std::vector<Row>& rows) {
  std::printf("\n%-8s %-34s %6s %7s %10s %10s %7s %5s %9s\n", "room", "frame", "prims", "new tex", "game us", "floor us",
              "ratio", "same", "game MiB");
  for (const Row& r : rows) {
    const bench::FrameFigures& f = r.figures;
    if (!f.problem.empty() && f.floorUs <= 0) {
      std::printf("%-8s %-34s   (%s)\n", r.room.c_str(), r.what.c_str(), f.problem.c_str());
      continue;
    }
    char resident[16] = "-";
    if (r.residentMiB >= 0) std::snprintf(resident, sizeof resident, "%.1f", r.residentMiB);
    std::printf("%-8s %-34s %6.0f %7.1f %10.1f %10.1f %6.2fx %5s %9s%s\n", r.room.c_str(), r.what.c_str(), f.primitives,
                f.texturesMade, f.gameUs, f.floorUs, f.ratio(), f.samePicture ? "yes" : "NO", resident,
                r.reference ? "  (for reference)" : f.ratio() > kGoal ? "  above the goal" : "");
    if (!f.problem.empty()) std::printf("         %s\n", f.problem.c_str());
  }
  std::printf("\ngoal: every ratio at most %.1fx. prims: drawing calls per frame; new tex: text textures made per\n"
              "frame; floor: the same frames' SDL calls replayed; same: a replayed frame gives the game's pixels\n"
              "(NO: the floor misses some call). Frames are drawn as the window draws them, at most %d new\n"
              "text textures a frame; \"every text exact\" draws as screenshots do.\n"
              "game MiB: peak resident memory of the headless game playing the room's walkthrough.\n"
              "The window's frame costs are in window_frames_bench; its memory after every room in window_soak_bench.\n",
              kGoal, app::TextCache::kNewPerFrameInARun);
}

}  // namespace

// An argument picks the rows whose name holds it ("zoom", "room 2 "), as when profiling one.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  auto wanted = [&](int level, const std::string& what) {
    return only.empty() || ("room " + std::to_string(level) + " " + what).find(only) != std::string::npos;
  };
  app::SoftwareCanvas canvas, exactCanvas;
  if (!bench::canvasAsTheWindowDraws(canvas)) return 0;
  const std::vector<bench::RoomSource> rooms = bench::roomsSayingSkips();

  std::vector<Row> rows;
  for (const bench::RoomSource& source : rooms) {
    if (!wanted(source.level, "busiest view")) continue;
    int primitives = 0;
    const std::string view = bench::busiestView(source, canvas, primitives);
    Row row = steadyRow(source, view, "busiest view " + view, canvas);
    if (const std::string script = walkthroughOf(source.level); !script.empty() && source.level < 10)
      row.residentMiB = bench::peakResidentMiB(GAME_BINARY, script);
    rows.push_back(row);
    std::fprintf(stderr, "%s measured\n", row.room.c_str());
  }
  for (const bench::RoomSource& source : rooms) {
    const auto probe = bench::startedRoom(source);
    if (!probe->room->def().panorama.present()) continue;
    const engine::ViewDef* home = bench::mainViewOf(probe->room->def());
    if (wanted(source.level, "Panorama home view"))
      rows.push_back(steadyRow(source, home ? home->label : "", "Panorama home view", canvas));
    if (wanted(source.level, "Panorama zoom in, settle, out"))
      rows.push_back(cycleRow(source, &bench::panoramaZoom, "Panorama zoom in, settle, out", canvas));
    if (wanted(source.level, "Panorama zoom, every text exact")) {
      rows.push_back(cycleRow(source, &bench::panoramaZoom, "Panorama zoom, every text exact", exactCanvas));
      rows.back().reference = true;
    }
  }
  for (const bench::RoomSource& source : rooms) {
    const auto probe = bench::startedRoom(source);
    if (bench::panelSlide(*probe).taps.empty()) continue;
    if (wanted(source.level, "panel sliding in, closed, out"))
      rows.push_back(cycleRow(source, &bench::panelSlide, "panel sliding in, closed, out", canvas));
    break;
  }
  print(rows);
  return 0;
}

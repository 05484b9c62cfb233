// What laying captions out costs in a frame: every room's busiest view with a page of its bar
// full and the Panorama at home, each a whole frame (the stage's update plus the software render)
// beside the layouts of the captions and texts that frame draws, made alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/BenchRooms.h"
#include "support/DrawRecorder.h"
#include "support/FrameTiming.h"
#include "stage/Caption.h"
#include "stage/TextField.h"

namespace {

constexpr int kRounds = 7;
constexpr int kFrames = 60;

struct Row {
  std::string room, what;
  double frameUs = 0, ownUs = 0, layoutUs = 0;  // ownUs: the frame with its drawing calls reaching no pixels
  int layouts = 0;  // per frame
  double made = 0;  // per frame, by the renderer: what its cache did not hold
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The layouts a frame asks for, as the renderer walks the tree: each shown object's caption big
// enough to draw, and each text field (its box, when it has none, and its lines). What the
// renderer culls off the output is counted too, so this is the most a frame lays out.
struct LayoutWalk {
  int count = 0;
  double sink = 0;  // keeps the layouts from being optimised away

  void visit(const stage::DisplayObject& obj, const stage::Matrix& parent, double alpha, double least) {
    if (!obj.visible) return;
    alpha *= obj.alpha;
    if (alpha <= 0.002) return;
    for (const auto& f : obj.filters)
      if (f.knockout) return;
    const stage::Matrix m = parent * obj.localMatrix();
    const double scale = std::hypot(m.c, m.d);
    least = std::max(least, obj.leastCaption);
    const stage::Art& art = obj.currentArt();
    if (art.hasBox() && !stage::shownCaption(art).empty() &&
        art.captionSize * scale >= std::max(stage::kSmallestCaption, least)) {
      sink += stage::captionLayout(art).size;
      ++count;
    }
    if (auto* t = dynamic_cast<const stage::TextField*>(&obj); t && !t->text.empty()) {
      sink += t->ownHitBox().w + t->layout().size;
      count += art.box.empty() && !(t->boxWidth > 0 && t->boxHeight > 0) ? 2 : 1;
    }
    for (const auto& child : obj.children()) visit(*child, m, alpha, least);
  }
};

// Per frame, the median of the rounds: `frames` drawn on, or the layout walk made alone.
double medianUs(const std::function<void()>& frame) {
  std::vector<double> rounds;
  for (int r = 0; r < kRounds; ++r) {
    const double t0 = bench::threadCpuUs();
    for (int i = 0; i < kFrames; ++i) frame();
    rounds.push_back((bench::threadCpuUs() - t0) / kFrames);
  }
  return median(rounds);
}

Row measure(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas, const std::string& room, const std::string& what) {
  Row row{room, what};
  auto frame = [&] {
    f.stage.advance(stage::Stage::kFrameMs);
    canvas.draw(f.stage);
  };
  for (int i = 0; i < kFrames; ++i) frame();
  const uint64_t madeBefore = canvas.renderer()->layouts().made();
  row.frameUs = medianUs(frame);
  row.made = static_cast<double>(canvas.renderer()->layouts().made() - madeBefore) / (kRounds * kFrames);
  {
    bench::NoPixels drawingAside;
    row.ownUs = medianUs(frame);
  }
  LayoutWalk walk;
  row.layoutUs = medianUs([&] {
    walk.count = 0;
    walk.visit(*f.stage.root(), {}, 1, 0);
    walk.visit(*f.stage.overlay(), {}, 1, 0);
  });
  row.layouts = walk.count;
  if (walk.sink < 0) std::printf("?");
  return row;
}

}  // namespace

int main() {
  app::SoftwareCanvas canvas;
  if (!bench::canvasAsTheWindowDraws(canvas)) return 0;
  const std::vector<bench::RoomSource> rooms = bench::roomsSayingSkips();

  std::vector<Row> rows;
  for (const bench::RoomSource& source : rooms) {
    const std::string room = "room " + std::to_string(source.level);
    int primitives = 0;
    const std::string view = bench::busiestView(source, canvas, primitives);
    auto f = bench::roomShowing(source, view);
    rows.push_back(measure(*f, canvas, room, "busiest view " + view + ", bar full"));
    if (f->room->def().panorama.present()) {
      const engine::ViewDef* home = bench::mainViewOf(f->room->def());
      auto p = bench::roomShowing(source, home ? home->label : "");
      rows.push_back(measure(*p, canvas, room, "Panorama home view"));
    }
    std::fprintf(stderr, "%s measured\n", room.c_str());
  }

  std::printf("\n%-8s %-30s %9s %9s %10s %8s %9s %6s\n", "room", "frame", "frame us", "own us", "layout us", "layouts",
              "of frame", "made");
  Row all{"all", ""};
  auto line = [](const Row& r) {
    std::printf("%-8s %-30s %9.1f %9.1f %10.1f %8d %8.1f%% %6.1f\n", r.room.c_str(), r.what.c_str(), r.frameUs, r.ownUs,
                r.layoutUs, r.layouts, r.frameUs > 0 ? 100 * r.layoutUs / r.frameUs : 0, r.made);
  };
  for (const Row& r : rows) {
    line(r);
    all.frameUs += r.frameUs;
    all.ownUs += r.ownUs;
    all.layoutUs += r.layoutUs;
    all.layouts += r.layouts;
    all.made += r.made;
  }
  line(all);
  std::printf("\nframe: the stage's update and the software render of one frame (thread CPU, median of %d rounds\n"
              "of %d frames). own: the same frames with the drawing calls reaching no pixels, the game's own\n"
              "work, which stays on the CPU where a GPU draws. layout: the captions and texts such a frame\n"
              "draws, laid out alone (culled ones included); layouts: how many. made: layouts the renderer\n"
              "made per frame; it keeps them from frame to frame, where laying them out anew each frame\n"
              "would add the layout column to own.\n",
              kRounds, kFrames);
  return 0;
}

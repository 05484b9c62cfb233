/*
 * Compares what a frame costs the game with what its bare SDL calls cost. measureFrames warms the
 * room up, records one cycle through Recording, checks a replayed frame against the game's pixels,
 * then times game cycles and replays in turn. The other functions prepare its input: they start a
 * room on a given view, find the view with the most drawing calls and set up the canvas. Game
 * frames move the fixture's stage on, so a measured room does not return to its earlier state.
 */
#include "FrameTiming.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "DrawRecorder.h"

namespace bench {

namespace {

void gameFrame(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas) {
  f.stage.advance(stage::Stage::kFrameMs);
  canvas.draw(f.stage);
}

// Copies whole rows, padding included, so two results compare equal only for surfaces of the same
// layout.
std::vector<uint8_t> pixelsOf(const SDL_Surface* s) {
  const auto* p = static_cast<const uint8_t*>(s->pixels);
  return std::vector<uint8_t>(p, p + static_cast<size_t>(s->pitch) * s->h);
}

// For an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

// Time spent waiting or preempted does not count, nor does work on other threads.
double threadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Draws without advancing the stage, so the room's animations stay where they are.
int primitivesNow(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas) {
  Recording rec;
  canvas.draw(f.stage);
  rec.stop();
  return rec.frames().empty() ? 0 : rec.frames().front().primitives();
}

std::unique_ptr<enginetest::RoomFixture> roomShowing(const RoomSource& source, const std::string& view) {
  auto f = startedRoom(source);
  if (!view.empty() && f->room->viewLabel() != view) f->room->showView(view);
  f->wait(300);
  return f;
}

std::string busiestView(const RoomSource& source, app::SoftwareCanvas& canvas, int& primitives) {
  std::string best;
  // Starts below zero so that even a view with no drawing calls is chosen. On a tie the earlier
  // view stays; a room with no views leaves -1 and an empty label.
  primitives = -1;
  const auto probe = startedRoom(source);
  for (const engine::ViewDef& v : probe->room->def().views) {
    auto f = roomShowing(source, v.label);
    const int n = primitivesNow(*f, canvas);
    if (n > primitives) {
      primitives = n;
      best = v.label;
    }
  }
  return best;
}

FrameFigures measureFrames(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas, int cycleFrames, int rounds) {
  FrameFigures out;
  // cycleFrames must be at least 1, as later steps divide by it and take the first frame.
  for (int i = 0; i < cycleFrames; ++i) gameFrame(f, canvas);

  Recording rec;
  std::vector<uint8_t> firstPicture;
  for (int i = 0; i < cycleFrames; ++i) {
    gameFrame(f, canvas);
    if (i == 0) firstPicture = pixelsOf(canvas.surface());
  }
  rec.stop();
  const std::vector<DrawFrame>& frames = rec.frames();
  if (frames.size() != static_cast<size_t>(cycleFrames)) {
    out.problem = "recorded " + std::to_string(frames.size()) + " of " + std::to_string(cycleFrames) + " frames";
    return out;
  }
  for (const DrawFrame& fr : frames) out.primitives += fr.primitives();
  out.primitives /= cycleFrames;
  frames.front().replay();
  // Vouches for the first frame of the cycle only.
  out.samePicture = pixelsOf(canvas.surface()) == firstPicture;

  // Paired rounds, each side right after the other: the machine's load changes between rounds
  // more than within one, so the ratio is the median of the rounds' ratios.
  std::vector<double> game, floor, ratios;
  const long madeBefore = texturesMade();
  for (int r = 0; r < rounds; ++r) {
    // The recording has stopped, so the timed game frames carry no cost of copying calls.
    double t0 = threadCpuUs();
    for (int i = 0; i < cycleFrames; ++i) gameFrame(f, canvas);
    game.push_back((threadCpuUs() - t0) / cycleFrames);
    t0 = threadCpuUs();
    for (const DrawFrame& fr : frames) fr.replay();
    floor.push_back((threadCpuUs() - t0) / cycleFrames);
    // A game cycle at 300 us a frame against a floor of 200 gives 1.5.
    ratios.push_back(game.back() / floor.back());
  }
  // Replays create no textures, so the difference is the game's: 6 over 3 rounds of 20 frames
  // gives 0.1.
  out.texturesMade = static_cast<double>(texturesMade() - madeBefore) / (static_cast<double>(rounds) * cycleFrames);
  out.gameUs = median(game);
  out.floorUs = median(floor);
  out.pairedRatio = median(ratios);
  return out;
}

bool canvasAsTheWindowDraws(app::SoftwareCanvas& canvas) {
  if (!canvas.ready()) {
    std::printf("no software renderer: %s\n", canvas.problem().c_str());
    return false;
  }
  canvas.renderer()->texts().setNewPerFrame(app::TextCache::kNewPerFrameInARun);
  return true;
}

std::vector<RoomSource> roomsSayingSkips() {
  std::vector<std::string> problems;
  std::vector<RoomSource> rooms = registeredRooms(problems);
  for (const std::string& p : problems) std::printf("skipped: %s\n", p.c_str());
  return rooms;
}

}  // namespace bench

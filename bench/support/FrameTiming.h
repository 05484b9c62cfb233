#pragma once

// Measures the game's frames of a room against the floor: the same frames' SDL calls replayed.

#include <string>
#include <vector>

#include "BenchRooms.h"
#include "app/SoftwareCanvas.h"

namespace bench {

struct FrameFigures {
  double gameUs = 0;   // per frame, thread CPU time: the stage's update and the software render
  double floorUs = 0;  // per frame: the recorded calls replayed
  double primitives = 0;  // drawing calls per frame, on average over the cycle
  bool samePicture = false;  // a replayed frame gives the game's pixels
  std::string problem;       // set when nothing could be measured
  double texturesMade = 0;  // per game frame: text drawn anew
  double pairedRatio = 0;    // the median of the rounds' game / floor
  double ratio() const { return pairedRatio; }
};

// Runs `cycleFrames` frames of warm-up, records the next cycle, then alternates timed rounds of
// a cycle of game frames and the cycle replayed; the figures are the rounds' medians.
FrameFigures measureFrames(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas, int cycleFrames, int rounds);

// The drawing calls of one frame of the stage as it stands.
int primitivesNow(enginetest::RoomFixture& f, app::SoftwareCanvas& canvas);

// A room's busiest view: the one with the most drawing calls, each view shown on a freshly
// started room. `primitives` gets its count.
std::string busiestView(const RoomSource& source, app::SoftwareCanvas& canvas, int& primitives);
// A started room showing `view` (empty: the one it starts on), its animations run on a moment.
std::unique_ptr<enginetest::RoomFixture> roomShowing(const RoomSource& source, const std::string& view);

double threadCpuUs();

// Sets the canvas to draw text as the window does; false, having said why, when there is no
// software renderer to measure with.
bool canvasAsTheWindowDraws(app::SoftwareCanvas& canvas);
// The rooms to measure, each one that could not be read said on standard output.
std::vector<RoomSource> roomsSayingSkips();

}  // namespace bench

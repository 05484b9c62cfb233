#pragma once

// The rooms the frame benchmarks play: every room class the game registers, then the
// downloadable rooms read from their sources, each under the tests' stand-in shell.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../tests/engine/RoomFixture.h"
#include "stage/Clip.h"

namespace bench {

struct RoomSource {
  int level = 0;
  std::string className;
  std::function<std::shared_ptr<engine::Room>()> make;
};

// The built-in rooms in level order, then rooms 10 and 11; `problems` gets what could not be read.
std::vector<RoomSource> registeredRooms(std::vector<std::string>& problems);

// The view a room starts on: its main view, or its first.
const engine::ViewDef* mainViewOf(const engine::RoomDef& def);

// A room after its start, with its first items in the bar (a page of the bar as a player has it).
std::unique_ptr<enginetest::RoomFixture> startedRoom(const RoomSource& source);

// Taps repeated on the stage's clock every `periodMs`: each (offset ms, path) of a period, through
// normal hit testing. Owned by the room, so it ends with it. `failures` counts taps that missed.
struct TapCycle {
  double periodMs = 0;
  std::vector<std::pair<double, std::string>> taps;
  std::shared_ptr<int> failures = std::make_shared<int>(0);
  std::shared_ptr<std::string> lastFailure = std::make_shared<std::string>();
};
int startCycle(enginetest::RoomFixture& f, const TapCycle& cycle);  // the interval's handle

// The room's first panel opened from its item's icon and closed as soon as it is in: one period
// of sliding in, closing and sliding out. Empty when the room has no panel a tap can open.
TapCycle panelSlide(enginetest::RoomFixture& f);
// Room 9's Panorama: a zoom onto its first hotspot shown at home, settled, then out again.
TapCycle panoramaZoom(enginetest::RoomFixture& f);

}  // namespace bench

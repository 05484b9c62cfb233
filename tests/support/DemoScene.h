#pragma once

#include <memory>

#include "device/Device.h"
#include "stage/Clip.h"

namespace app {

// A small scene of the runtime's own (no game content) for `--demo`, the driver's tests and the
// benchmarks. Page "demo": `bgClip` holds a tap counter, a three-frame lamp, a lid that slides
// off a hidden button, a draggable box, a link and a tilt readout; "finish" goes to page "done",
// the back key returns. Fields: root `backPresses`, `activations`, `deactivations`;
// bgClip `taps`, `lidOpen`, `found`, `drops`, `tiltX`.
std::shared_ptr<stage::Clip> makeDemoScene(device::Device& device);

}  // namespace app

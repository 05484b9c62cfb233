#pragma once

#include <memory>

#include "device/Device.h"
#include "stage/Clip.h"

namespace app {

// A small scene of the runtime's own (no game content) for the driver's and the window's tests,
// and for `stage_demo` (the game's command line on this scene). Page "demo": `bgClip` holds a tap
// counter, a three-frame lamp, a lid that slides off a hidden button, a draggable box, a link and
// a tilt readout; "finish" goes to page "done", the back key returns. Fields: root `backPresses`, `activations`, `deactivations`;
// bgClip `taps`, `lidOpen`, `found`, `drops`, `tiltX`.
std::shared_ptr<stage::Clip> makeDemoScene(device::Device& device);

}  // namespace app

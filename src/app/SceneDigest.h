#pragma once

#include <cstdint>

#include "stage/Stage.h"

namespace app {

// A digest of everything the renderer reads of the stage: when two frames have the same digest,
// the second would draw the same picture, and the window need not draw it. Kept in step with
// Renderer::drawObject: whatever it reads, this takes in, except what lies wholly off the stage
// (the renderer leaves that out too).
uint64_t sceneDigest(const stage::Stage& stage);

}  // namespace app

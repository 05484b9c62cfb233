#pragma once

#include <memory>

#include "device/Device.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace app {

// The root of the scene the app runs: the game's shell.
std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage& stage);

}  // namespace app

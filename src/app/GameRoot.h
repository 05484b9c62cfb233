#pragma once

#include <memory>
#include <string>

#include "device/Device.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace app {

// The root of the scene the app runs: the game's shell, with the built-in rooms registered.
// `contentServer` (empty: the built-in address) is where the downloadable rooms come from.
std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage& stage,
                                          const std::string& contentServer = "");

}  // namespace app

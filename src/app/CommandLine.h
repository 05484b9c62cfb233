#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "device/Device.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace app {

// What a run shows: the game's shell, or (for the tests) another scene on the same runtime.
using RootMaker = std::function<std::shared_ptr<stage::Clip>(device::Device&, stage::Stage&, const Options&)>;

// The whole program: reads the command line, then plays in a window or runs headless under the
// driver. Returns the process's exit code.
int runCommandLine(int argc, char** argv, const RootMaker& makeRoot);

}  // namespace app

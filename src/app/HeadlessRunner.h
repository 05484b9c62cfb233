#pragma once

#include <string>

#include "device/Device.h"
#include "stage/Stage.h"

namespace app {

// Runs the automation driver on the virtual clock: commands from `script`, or from standard
// input when it is empty. With `sheets` set, every screen a player acts on also goes on contact
// sheets (see ContactSheet). Returns the process's exit code.
int runHeadless(stage::Stage& stage, device::Device& device, const std::string& script, const std::string& sheets = "");

class WindowRunner;

// Runs the driver's commands from `script` against the game in its window, on the real clock:
// `wait MS` keeps the window running for MS milliseconds. Returns the process's exit code.
int runScriptInWindow(WindowRunner& window, stage::Stage& stage, device::Device& device, const std::string& script);

}  // namespace app

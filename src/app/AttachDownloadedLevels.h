#pragma once

#include "device/Device.h"
#include "shell/Mainclass.h"

namespace app {

// Gives the shell its levels 10 and 11: packages fetched with the device's HTTP client, checked
// against the digests this game was built with, and loaded by the room engine.
void attachDownloadedLevels(shell::Mainclass& shell, device::Device& device);

}  // namespace app

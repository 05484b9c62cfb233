/*
 * Gives the shell a source of downloaded levels, built from the device's HTTP client and counters,
 * the compiled-in digests and a room loader; without an HTTP client the shell is left unchanged.
 */
#include "app/AttachDownloadedLevels.h"

#include "content/PackageDigests.h"
#include "engine/package/RoomLoader.h"
#include "puzzles/StandardPuzzles.h"
#include "shell/remote/DownloadedLevels.h"

namespace app {

void attachDownloadedLevels(shell::Mainclass& shell, device::Device& device) {
  if (!device.http) return;
  shell::DownloadedLevels::Settings settings;
  settings.digests = content::packageDigests();
  shell.setRemoteLevels(std::make_unique<shell::DownloadedLevels>(
      shell::hostOf(shell), *device.http, std::make_unique<engine::package::RoomLoader>(puzzles::standardPuzzles()),
      device.counters, std::move(settings)));
}

}  // namespace app

/*
 * Gives the shell a source of downloaded levels built on the device's HTTP client and counters, a
 * package loader and the table of package digests; a device without HTTP leaves the shell
 * unchanged.
 */
#include "app/DownloadedRooms.h"

#include "content/PackageDigests.h"
#include "engine/package/PackageLoader.h"
#include "puzzles/StandardPuzzles.h"
#include "shell/remote/DownloadedLevels.h"

namespace app {

void attachDownloadedRooms(shell::Mainclass& shell, device::Device& device) {
  if (!device.http) return;
  shell::DownloadedLevels::Settings settings;
  settings.digests = content::packageDigests();
  shell.setRemoteLevels(std::make_unique<shell::DownloadedLevels>(
      shell::hostOf(shell), *device.http, std::make_unique<engine::package::Loader>(puzzles::standardPuzzles()),
      device.counters, std::move(settings)));
}

}  // namespace app

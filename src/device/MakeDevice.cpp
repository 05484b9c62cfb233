/*
 * Builds the full set of device services, with the headless option choosing silent audio and a
 * platform without SDL.
 */
#include "device/Factories.h"
#include "device/KeyValueStore.h"

namespace device {

std::unique_ptr<Device> makeDevice(stage::Stage& stage, const DeviceOptions& options) {
  auto device = std::make_unique<Device>();
  // The services keep referring to these counters, which stay at the same heap address when the
  // Device pointer is returned.
  Counters& counters = device->counters;
  device->store = openSqliteStore(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder,
                                  options.storeName);
  device->http = makeCurlHttpClient();
  device->ads = makeStandInAds(stage, counters);
  device->audio = options.headless ? makeSilentAudio(counters) : makeSdlAudio(counters);
  device->platform = makeDesktopPlatform(counters, options.headless);
  device->random = std::make_unique<Random>(options.seed);
  return device;
}

}  // namespace device

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/Ads.h"
#include "device/Audio.h"
#include "device/Counters.h"
#include "device/Device.h"
#include "device/Http.h"
#include "device/Platform.h"

namespace stage {
class Stage;
}

namespace device {

// libcurl on one worker thread; only http and https; completions run in pump().
std::unique_ptr<HttpClient> makeCurlHttpClient(HttpSettings settings = {});

// Placeholder ads drawn on the stage's overlay (see StandInAdClient.h).
std::unique_ptr<AdClient> makeStandInAds(stage::Stage& stage, Counters& counters);

// The background loop through SDL2_mixer; falls back to SDL's dummy driver when no audio device
// opens. Counters "music.playing" (1/0), "music.starts", text "audio.driver".
std::unique_ptr<Audio> makeSdlAudio(Counters& counters);
// The same counters, no sound and no SDL.
std::unique_ptr<Audio> makeSilentAudio(Counters& counters);

// Links open in the browser (recorded only when headless: "links.last", "links.opened");
// quit() sets "app.quit" to 1 for the app's loop; keepAwake() counts "app.keepAwake".
std::unique_ptr<Platform> makeDesktopPlatform(Counters& counters, bool headless);

struct DeviceOptions {
  bool headless = true;       // silent audio, links recorded, no sensors
  std::string dataFolder;     // empty: defaultDataFolder()
  std::string storeName = "Veskar";
  uint64_t seed = 1;
};

// Every service for the window or the headless mode. The stage must outlive the device.
std::unique_ptr<Device> makeDevice(stage::Stage& stage, const DeviceOptions& options);

}  // namespace device

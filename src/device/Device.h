#pragma once

#include <memory>

#include "device/Ads.h"
#include "device/Audio.h"
#include "device/Counters.h"
#include "device/Http.h"
#include "device/KeyValueStore.h"
#include "device/Platform.h"
#include "device/Random.h"

namespace device {

// Every device service the game uses, owned in one place; tests swap any of them.
struct Device {
  Counters counters;
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<AdClient> ads;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Random> random;
};

}  // namespace device

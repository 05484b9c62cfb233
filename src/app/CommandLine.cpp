#include "app/CommandLine.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"

namespace app {

namespace {

uint64_t seedFromTime() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// With no sound server and no sound card, SDL would try ALSA, which fails noisily before the
// device falls back to the dummy driver; choose the dummy driver at once instead.
void preferSilentAudioWithoutSoundDevice() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return;
  std::vector<std::string> places = {"/dev/snd"};
  if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
    places.push_back(std::string(run) + "/pulse/native");
    places.push_back(std::string(run) + "/pipewire-0");
  }
  std::error_code ec;
  for (const auto& p : places)
    if (std::filesystem::exists(p, ec)) return;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

int play(const Options& options, const RootMaker& makeRoot) {
  if (!options.headless) preferSilentAudioWithoutSoundDevice();
  // Video before the device: the device opens audio and sensors on an initialised SDL.
  if (!options.headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "roomescape: cannot open a window (" << SDL_GetError() << ").\n"
              << "Run headless instead: roomescape --headless [--script FILE]" << std::endl;
    return 1;
  }
  int status = 0;
  {
    stage::Stage stage;
    device::DeviceOptions deviceOptions;
    deviceOptions.headless = options.headless;
    deviceOptions.dataFolder = options.dataFolder;
    deviceOptions.seed = options.seed.value_or(seedFromTime());
    // The store reports its own problems on standard error as it meets them.
    std::unique_ptr<device::Device> device = device::makeDevice(stage, deviceOptions);

    stage.setRoot(makeRoot(*device, stage, options));

    if (options.headless) {
      status = runHeadless(stage, *device, options.script, options.sheets);
    } else {
      WindowRunner window(stage, *device);
      std::string why;
      if (window.open(why)) {
        status = options.script.empty() ? window.run() : runScriptInWindow(window, stage, *device, options.script);
      } else {
        std::cerr << "roomescape: cannot open a window (" << why << ").\n"
                  << "Run headless instead: roomescape --headless [--script FILE]" << std::endl;
        status = 1;
      }
    }
    device->store->flush();
    // The root goes before the device: the shell's parts may still hold device services.
    stage.setRoot(nullptr);
  }
  if (!options.headless) SDL_Quit();
  return status;
}

}  // namespace

int runCommandLine(int argc, char** argv, const RootMaker& makeRoot) {
  const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "roomescape: " << parsed.error << "\n" << usageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << usageText();
    return 0;
  }
  return play(parsed.options, makeRoot);
}

}  // namespace app

/*
 * Connects the game to the desktop through SDL: links, the screen saver, the quit request and an
 * accelerometer if one opens. Requests are noted in the shared counters, also in headless mode,
 * where SDL is not touched.
 */
#include <SDL.h>

#include <iostream>

#include "device/Factories.h"

namespace device {
namespace {

class DesktopPlatform : public Platform {
 public:
  DesktopPlatform(Counters& counters, bool headless) : counters_(counters), headless_(headless) {
    if (headless_) return;
    sensors_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (!sensors_) return;
    // Stops at the first accelerometer that opens; one that fails leaves the pointer null and the
    // search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
  }

  ~DesktopPlatform() override {
    // The sensor is closed while its subsystem is still running.
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensors_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }

  void openLink(const std::string& url) override {
    counters_.setText("links.last", url);
    counters_.add("links.opened");
    if (headless_) return;
    if (SDL_OpenURL(url.c_str()) != 0)
      std::cerr << "roomescape: cannot open " << url << ": " << SDL_GetError() << std::endl;
  }

  void keepAwake() override {
    counters_.add("app.keepAwake");
    if (!headless_) SDL_DisableScreenSaver();
  }

  // Only raises the flag; nothing is shut down here.
  void quit() override { counters_.setNumber("app.quit", 1); }

  bool hasAccelerometer() const override { return accelerometer_ != nullptr; }

  bool readAccelerometer(double& x, double& y, double& z) override {
    if (!accelerometer_) return false;
    float v[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, v, 3) != 0) return false;
    // SDL reports metres per second squared, so 9.80665 becomes 1 g. On failure the caller's
    // values stay untouched.
    x = v[0] / SDL_STANDARD_GRAVITY;
    y = v[1] / SDL_STANDARD_GRAVITY;
    z = v[2] / SDL_STANDARD_GRAVITY;
    return true;
  }

 private:
  Counters& counters_;
  bool headless_;
  bool sensors_ = false;
  SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace

std::unique_ptr<Platform> makeDesktopPlatform(Counters& counters, bool headless) {
  return std::make_unique<DesktopPlatform>(counters, headless);
}

}  // namespace device

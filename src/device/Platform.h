#pragma once

#include <string>

namespace device {

// App lifecycle and links.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void openLink(const std::string& url) = 0;  // browser or store; recorded in headless mode
  virtual void keepAwake() = 0;
  virtual void quit() = 0;
  virtual bool hasAccelerometer() const = 0;  // the device has a real tilt sensor
  // The sensor's latest reading in g; false when there is none. The app polls it each frame
  // (SDL updates sensors while it pumps events) and passes it to the stage.
  virtual bool readAccelerometer(double& x, double& y, double& z) {
    (void)x, (void)y, (void)z;
    return false;
  }
};

}  // namespace device

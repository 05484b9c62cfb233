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
};

}  // namespace device

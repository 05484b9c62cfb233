#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/Driver.h"
#include "app/SoftwareCanvas.h"

namespace app {

int runHeadless(stage::Stage& stage, device::Device& device, const std::string& script) {
  std::unique_ptr<SoftwareCanvas> canvas;  // made at the first screenshot
  Driver driver(stage, device, [&](const std::string& file, std::string& why) {
    if (!canvas) canvas = std::make_unique<SoftwareCanvas>();
    return canvas->savePng(stage, file, why);
  });
  if (script.empty())
    return driver.runStream(std::cin, std::cout, std::cerr, Driver::Mode::Interactive, "stdin");
  std::ifstream in(script);
  if (!in) {
    std::cerr << "roomescape: cannot read the script " << script << std::endl;
    return 2;
  }
  return driver.runStream(in, std::cout, std::cerr, Driver::Mode::Script, script);
}

}  // namespace app

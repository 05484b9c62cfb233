// roomescape: the game in a window, or headless under the automation driver.
#include "app/CommandLine.h"
#include "app/GameRoot.h"

int main(int argc, char** argv) {
  return app::runCommandLine(argc, argv, [](device::Device& device, stage::Stage& stage, const app::Options& options) {
    return app::makeGameRoot(device, stage, options.contentServer);
  });
}

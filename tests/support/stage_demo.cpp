// The game's command line on the runtime's demo scene instead of the game: the driver's own
// scripts and the window's checks run against a scene that no room change can move.
#include "app/CommandLine.h"
#include "support/DemoScene.h"

int main(int argc, char** argv) {
  return app::runCommandLine(argc, argv, [](device::Device& device, stage::Stage&, const app::Options&) {
    return app::makeDemoScene(device);
  });
}

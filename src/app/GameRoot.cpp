#include "app/GameRoot.h"

#include "app/DemoScene.h"

namespace app {

std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage&) { return makeDemoScene(device); }

}  // namespace app

#include "app/GameRoot.h"

#include "levels/BuiltInLevels.h"
#include "shell/Mainclass.h"

namespace app {

std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage& stage) {
  levels::registerBuiltInLevels(stage.classes());
  return shell::makeMainclass(device);
}

}  // namespace app

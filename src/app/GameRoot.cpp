#include "app/GameRoot.h"

#include "shell/Mainclass.h"

namespace app {

std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage&) { return shell::makeMainclass(device); }

}  // namespace app

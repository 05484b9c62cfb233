/*
 * Registers the built-in levels with the stage, then makes the shell from its settings and
 * attaches the downloadable levels.
 */
#include "app/GameRoot.h"

#include "app/AttachDownloadedLevels.h"
#include "levels/BuiltInLevels.h"
#include "shell/Mainclass.h"

namespace app {

std::shared_ptr<stage::Clip> makeGameRoot(device::Device& device, stage::Stage& stage, const std::string& contentServer) {
  levels::registerBuiltInLevels(stage.classes());
  shell::Settings settings;
  // An empty address keeps the default from Settings; back() below also needs a non-empty string.
  if (!contentServer.empty()) {
    settings.contentServer = contentServer;
    if (settings.contentServer.back() != '/') settings.contentServer += '/';  // package paths follow
  }
  auto shell = shell::makeMainclass(device, settings);
  attachDownloadedLevels(*shell, device);
  return shell;
}

}  // namespace app

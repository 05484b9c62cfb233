#pragma once

// The game as a player runs it, in a window: its own stage, device and shell, its progress in a
// temporary folder that goes with it. SDL must be started first; `open` says why it could not.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRoot.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

namespace bench {

class GameWindow {
 public:
  // `tag` names the data folder; `seed` fixes every random draw.
  GameWindow(const std::string& tag, unsigned seed = 1) : data_(tag) {
    device::DeviceOptions options;  // silent audio, links only recorded: nothing leaves the run
    options.dataFolder = data_.path;
    options.seed = seed;
    device = device::makeDevice(stage, options);
    auto root = app::makeGameRoot(*device, stage, "http://127.0.0.1:9/");
    shell = dynamic_cast<shell::Mainclass*>(root.get());
    stage.setRoot(root);
    window = std::make_unique<app::WindowRunner>(stage, *device);
  }
  ~GameWindow() {
    stage.setRoot(nullptr);  // the game goes before the window it draws in
    window.reset();
  }

  bool open(std::string& why) {
    if (!shell) {
      why = "no shell";
      return false;
    }
    if (window->open(why)) return true;
    if (why.empty()) why = "the window did not open";
    return false;
  }

 private:
  struct TempFolder {
    explicit TempFolder(const std::string& tag) {
      std::string pattern = "/tmp/roomescape-" + tag + "-XXXXXX";
      if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } data_;  // first, so that it goes last

 public:
  stage::Stage stage;
  std::unique_ptr<device::Device> device;
  shell::Mainclass* shell = nullptr;
  std::unique_ptr<app::WindowRunner> window;
};

}  // namespace bench

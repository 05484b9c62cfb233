#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/Factories.h"
#include "device/TempFolder.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

namespace shell::testing {

// A headless game: the stage, the real headless device services on a private data folder (or a
// store the test seeded) and the shell as the stage's root.
struct ShellGame {
  testing_support::TempFolder data;
  stage::Stage stage;
  std::unique_ptr<device::Device> device;
  std::shared_ptr<Mainclass> shell;

  std::unique_ptr<device::Device> makeHeadlessDevice() {
    device::DeviceOptions options;
    options.dataFolder = data.path();
    options.seed = 7;
    return device::makeDevice(stage, options);
  }

  // Builds the shell; `seeded`, when given, replaces the device's store first.
  void start(std::unique_ptr<device::KeyValueStore> seeded = nullptr) {
    if (!device) device = makeHeadlessDevice();
    if (seeded) device->store = std::move(seeded);
    shell = makeMainclass(*device);
    stage.setRoot(shell);
  }
  void startAtTitle(std::unique_ptr<device::KeyValueStore> seeded = nullptr) {
    start(std::move(seeded));
    stage.advance(3000);
  }

  // Press and release at the centre of the object's visible bounds, through hit testing; fails
  // the test when something else is hit there.
  void tap(const std::string& path) {
    stage::DisplayObject* obj = stage.find(path);
    ASSERT_NE(obj, nullptr) << path;
    const stage::Point p = obj->stageBounds().centre();
    stage::DisplayObject* hit = stage.hitTarget(p);
    ASSERT_TRUE(hit && obj->contains(hit)) << path << " is covered by " << (hit ? hit->path() : "nothing");
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  std::string page() const { return shell->currentLabel(); }
  std::string counter(const std::string& name) const { return device->counters.value(name); }
  std::string field(const std::string& name) const { return shell->field(name).value_or("?"); }
};

struct ShellFixture : ::testing::Test, ShellGame {};

}  // namespace shell::testing

/*
 * Builds a whole device from options and checks that its services exist, its store lands in the
 * given folder and its ad layer is on the stage.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "device/Factories.h"
#include "device/TempFolder.h"
#include "stage/Stage.h"

namespace device {
namespace {

TEST(MakeDevice, HeadlessDeviceHasEveryServiceAndItsStoreInTheGivenFolder) {
  testing_support::TempFolder dir;
  stage::Stage stage;
  DeviceOptions options;
  options.dataFolder = dir.path();
  options.seed = 42;
  auto device = makeDevice(stage, options);
  ASSERT_TRUE(device->store && device->http && device->ads && device->audio && device->platform && device->random);
  EXPECT_TRUE(std::filesystem::exists(dir.file("Veskar.sqlite")));
  EXPECT_EQ(device->counters.value("audio.driver"), "none");
  EXPECT_NE(stage.find("ads.banner"), nullptr);
  EXPECT_FALSE(device->platform->hasAccelerometer());
  // A generator with the same seed must agree, which shows that the option reached the device's
  // own.
  Random same(42);
  EXPECT_EQ(device->random->next01(), same.next01());
}

}  // namespace
}  // namespace device

/*
 * Calls the headless desktop platform and reads the effects back as text from the Counters object
 * passed to it.
 */
#include <gtest/gtest.h>

#include "device/Factories.h"

namespace device {
namespace {

TEST(DesktopPlatform, HeadlessRecordsLinksAndQuitForTheDriver) {
  Counters counters;
  auto platform = makeDesktopPlatform(counters, /*headless=*/true);
  EXPECT_FALSE(platform->hasAccelerometer());
  double x = 0, y = 0, z = 0;
  EXPECT_FALSE(platform->readAccelerometer(x, y, z));
  platform->openLink("https://example.org/one");
  platform->openLink("https://example.org/two");
  // The last link is overwritten while the count adds up: after two opens the second address
  // remains and the count is "2".
  EXPECT_EQ(counters.value("links.last"), "https://example.org/two");
  EXPECT_EQ(counters.value("links.opened"), "2");
  platform->keepAwake();
  EXPECT_EQ(counters.value("app.keepAwake"), "1");
  EXPECT_EQ(counters.value("app.quit"), "0");
  platform->quit();
  EXPECT_EQ(counters.value("app.quit"), "1");
}

}  // namespace
}  // namespace device

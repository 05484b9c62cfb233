/*
 * Checks how parseOptions turns arguments into options, and which error text it gives for
 * arguments it refuses.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::parseOptions;

TEST(CommandLine, ReadsEveryFlag) {
  const auto p = parseOptions({"--headless", "--script", "w.script", "--data", "/tmp/d", "--seed", "42",
                               "--content-server", "http://127.0.0.1:8080/", "--sheets", "shots/room1"});
  // A failed parse ends the test here, before the options are compared.
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.script, "w.script");
  EXPECT_EQ(p.options.dataFolder, "/tmp/d");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.contentServer, "http://127.0.0.1:8080/");
  EXPECT_EQ(p.options.sheets, "shots/room1");

  // In the window, a script runs on the real clock.
  const auto windowed = parseOptions({"--script", "soak.script"});
  EXPECT_EQ(windowed.error, "");
  EXPECT_FALSE(windowed.options.headless);
  EXPECT_EQ(windowed.options.script, "soak.script");

  // No arguments at all is a valid command line: no error, not headless, and no seed.
  const auto none = parseOptions({});
  EXPECT_EQ(none.error, "");
  EXPECT_FALSE(none.options.headless);
  EXPECT_FALSE(none.options.seed);
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
  // Each reason is only a part of the expected message, so the wording around it may change. The
  // last case is refused for the lack of --headless alone; the test above passes --sheets together
  // with it.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fast"}, "unknown argument '--fast'"},
      {{"--headless", "--script"}, "--script needs a file"},
      {{"--seed", "x1"}, "whole number"},
      {{"--seed", "-3"}, "whole number"},
      {{"--data"}, "--data needs a folder"},
      {{"--content-server", "file:///etc/"}, "needs an http:// or https:// URL"},
      {{"--headless", "--sheets"}, "--sheets needs a file prefix"},
      {{"--sheets", "shots/a"}, "headless only"},
  };
  for (const auto& [args, why] : cases) {
    // The message is printed on failure, since the find() result alone would not tell which case
    // broke.
    const auto p = parseOptions(args);
    EXPECT_NE(p.error.find(why), std::string::npos) << p.error;
  }
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
  bool headless = false;
  std::string script;              // driver commands from this file; headless and empty: standard input
  std::string dataFolder;          // empty: the user's data folder
  std::optional<uint64_t> seed;    // empty: from the time
  std::string sheets;              // headless: contact sheets of the run's screens, PREFIX-N.png
  std::string contentServer;       // where the downloadable rooms come from; empty: the default
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // set when the command line is not understood
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace app

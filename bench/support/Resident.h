#pragma once

#include <string>

namespace bench {

// Peak resident memory, in MiB, of the game run headless on a script with a fresh data folder;
// negative when the run failed.
double peakResidentMiB(const std::string& game, const std::string& script);

}  // namespace bench

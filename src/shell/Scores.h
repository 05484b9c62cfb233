#pragma once

#include <string>

namespace shell {

// The score of a level escaped after `seconds` counted seconds: 50000 / seconds x 100, in
// double precision, cut toward zero. No seconds (or a nonsensical negative count) score 0.
int scoreForSeconds(int seconds);

// A total time as minutes ":" seconds, each at least two digits ("01:05", "102:05", "00:00").
std::string minutesSeconds(long long totalSeconds);

}  // namespace shell

#pragma once

#include <string>

namespace shell {

// The game's own limits on a level's numbers. A counter stops at a month of seconds (it runs on
// while the app is in the background, but no play lasts that long) rather than overflowing, and
// one second gives the best score there is; the store is read within the same limits.
constexpr int kMostSeconds = 30 * 24 * 3600;
constexpr int kBestScore = 5000000;

// The score of a level escaped after `seconds` counted seconds: 50000 / seconds x 100, in
// double precision, cut toward zero. No seconds (or a nonsensical negative count) score 0.
int scoreForSeconds(int seconds);

// A total time as minutes ":" seconds, each at least two digits ("01:05", "102:05", "00:00").
std::string minutesSeconds(long long totalSeconds);

}  // namespace shell

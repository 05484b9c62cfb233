#include "shell/Scores.h"

namespace shell {

int scoreForSeconds(int seconds) {
  // The quotient is infinite at 0 seconds; converting that to int is undefined, so it is
  // answered before any division.
  if (seconds <= 0) return 0;
  return static_cast<int>(50000.0 / seconds * 100.0);
}

namespace {
std::string twoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

std::string minutesSeconds(long long totalSeconds) {
  if (totalSeconds < 0) totalSeconds = 0;
  return twoDigits(totalSeconds / 60) + ":" + twoDigits(totalSeconds % 60);
}

}  // namespace shell

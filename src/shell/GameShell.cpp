/*
 * Supplies the integer shuffle, drawing its random order from the shell's own generateRandom.
 */
#include "shell/GameShell.h"

#include "shell/RandomOrder.h"

namespace shell {

std::vector<int> GameShell::randomize(const std::vector<int>& list) {
  return randomizeWith(list, [this](int lo, int hi) { return generateRandom(lo, hi); });
}

}  // namespace shell

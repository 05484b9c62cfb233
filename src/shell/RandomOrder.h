#pragma once

#include <string>
#include <vector>

#include "device/Random.h"

namespace shell {

// randomNumber. generateRandom(lo, hi): lo..hi each once, each drawn from the remaining pool at
// index round(r x (pool size - 1)), halves up, r uniform in [0, 1). The rounding makes both ends
// of the pool half as likely as the inner elements; that bias is part of the game's behaviour.
std::vector<int> generateRandom(device::Random& random, int lo, int hi);

// The elements in an order drawn by generateRandom over their indices; a leading placeholder
// (the empty text, or 0 in a list of numbers) is left out. The argument is not changed.
std::vector<std::string> randomize(device::Random& random, const std::vector<std::string>& list);
std::vector<int> randomize(device::Random& random, const std::vector<int>& list);

}  // namespace shell

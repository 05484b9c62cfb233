/*
 * Draws every integer of a range once, in random order, by taking each pick out of a shrinking
 * pool.
 */
#include "shell/RandomOrder.h"

#include <cmath>

namespace shell {

std::vector<int> generateRandom(device::Random& random, int lo, int hi) {
  std::vector<int> pool;
  // The wider loop variable lets the loop end even when hi is the largest int.
  for (long long v = lo; v <= hi; ++v) pool.push_back(static_cast<int>(v));
  std::vector<int> result;
  result.reserve(pool.size());
  while (!pool.empty()) {
    const double r = random.next01();
    const auto i = static_cast<size_t>(std::floor(r * static_cast<double>(pool.size() - 1) + 0.5));
    result.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<long>(i));
  }
  return result;
}

}  // namespace shell

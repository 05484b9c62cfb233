#include "shell/RandomOrder.h"

#include <cmath>

namespace shell {

std::vector<int> generateRandom(device::Random& random, int lo, int hi) {
  std::vector<int> pool;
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

namespace {

bool isPlaceholder(const std::string& v) { return v.empty(); }
bool isPlaceholder(int v) { return v == 0; }

template <class T>
std::vector<T> randomizeList(device::Random& random, const std::vector<T>& list) {
  if (list.empty()) return {};
  const int start = isPlaceholder(list.front()) ? 1 : 0;
  std::vector<T> result;
  for (int index : generateRandom(random, start, static_cast<int>(list.size()) - 1)) result.push_back(list[index]);
  return result;
}

}  // namespace

std::vector<std::string> randomize(device::Random& random, const std::vector<std::string>& list) {
  return randomizeList(random, list);
}

std::vector<int> randomize(device::Random& random, const std::vector<int>& list) {
  return randomizeList(random, list);
}

}  // namespace shell

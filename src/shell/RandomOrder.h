#pragma once

#include <string>
#include <vector>

#include "device/Random.h"

namespace shell {

// randomNumber. generateRandom(lo, hi): lo..hi each once, each drawn from the remaining pool at
// index round(r x (pool size - 1)), halves up, r uniform in [0, 1). The rounding makes both ends
// of the pool half as likely as the inner elements; that bias is part of the game's behaviour.
std::vector<int> generateRandom(device::Random& random, int lo, int hi);

inline bool isPlaceholder(const std::string& v) { return v.empty(); }
inline bool isPlaceholder(int v) { return v == 0; }

// randomize through a given generateRandom: the elements at the indices it draws; a leading
// placeholder (the empty text, or 0 in a list of numbers) is left out. The list is not changed.
template <class T, class Generate>
std::vector<T> randomizeWith(const std::vector<T>& list, Generate generate) {
  if (list.empty()) return {};
  std::vector<T> result;
  for (int index : generate(isPlaceholder(list.front()) ? 1 : 0, static_cast<int>(list.size()) - 1))
    result.push_back(list[index]);
  return result;
}

template <class T>
std::vector<T> randomize(device::Random& random, const std::vector<T>& list) {
  return randomizeWith(list, [&random](int lo, int hi) { return generateRandom(random, lo, hi); });
}

}  // namespace shell

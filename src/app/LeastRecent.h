#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace app {

// Lets go of the least recently used entries of `entries` (a map whose values carry `lastUsed`,
// the frame they were last used in) while `over()` holds, oldest first, never one used in
// `frame`, the frame just drawn: it is needed again next frame. `drop(it)` erases one.
template <class Map, class Over, class Drop>
void dropLeastRecent(Map& entries, uint64_t frame, Over over, Drop drop) {
  if (!over()) return;
  std::vector<typename Map::iterator> order;
  order.reserve(entries.size());
  for (auto it = entries.begin(); it != entries.end(); ++it) order.push_back(it);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : order) {
    if (!over() || it->second.lastUsed == frame) break;
    drop(it);
  }
}

}  // namespace app

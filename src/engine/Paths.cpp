#include "engine/Paths.h"

#include <algorithm>

namespace engine {

std::optional<std::vector<std::string>> pathSegments(const std::string& path) {
  std::vector<std::string> segments;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end;
    // ".." is read whole before the dots are taken as separators, or it would split into nothing.
    if (path.compare(pos, 2, kParentSegment) == 0 && (pos + 2 == path.size() || path[pos + 2] == '.'))
      end = pos + 2;
    else
      end = std::min(path.find('.', pos), path.size());
    if (end == pos) return std::nullopt;
    segments.push_back(path.substr(pos, end - pos));
    if (end == path.size()) break;
    pos = end + 1;
    if (pos == path.size()) return std::nullopt;  // a trailing dot
  }
  return segments;
}

}  // namespace engine

#pragma once

// The paths actions name children by: instance names joined by dots, where a segment ".." is the
// parent. Written as segments joined by dots, ".." then a name reads "...cup", two parents ".....".

#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kParentSegment = "..";

// The segments of `path` (any leading "@" already taken off), or nothing when a segment is empty
// ("cup.", "a..b", ".cup"). An empty path has no segments: it is the clip itself.
std::optional<std::vector<std::string>> pathSegments(const std::string& path);

}  // namespace engine

#pragma once

// What each frame of room 7's dials and tiles shows. A lock's dial on frame F and an open
// container's picture of that dial on frame F show the same symbol, so a container shows the
// solution of its lock.

#include <cstdint>
#include <string>
#include <vector>

namespace levels::level7::symbols {

// The white drawer's lock: ten digits.
inline std::vector<std::string> digits() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}; }
// The colour drawer's lock, and the fill each of its colours shows in.
inline std::vector<std::string> colours() { return {"red", "green", "blue"}; }
inline std::vector<uint32_t> colourFills() { return {0xE04848, 0x4CAF50, 0x4A7BD8}; }
// The book's lock: a blank and nine shapes, drawn as the shapes themselves.
inline std::vector<std::string> shapes() {
  return {"-", "\u25CB", "\u25A1", "\u25B3", "\u2605", "\u2665", "\u263E", "\u271A", "\u25C6", "\u2192"};
}
// The cat box's lock.
inline std::vector<std::string> paws() { return {"1 paw", "2 paws", "3 paws", "4 paws"}; }
// The red box's tiles: nine pieces of one line.
inline std::vector<std::string> lineParts() {
  return {"part 1", "part 2", "part 3", "part 4", "part 5", "part 6", "part 7", "part 8", "part 9"};
}
// A gauge of the locker's press-counting lock: empty, then the end frame of gauge 2, 3 or 1.
inline std::vector<std::string> gauge() { return {"empty", "full", "full", "full"}; }

}  // namespace levels::level7::symbols

// The locks' codes, dial by dial (frames), which the open containers show too.
namespace levels::level7::codes {

const std::vector<int> whiteDrawer = {6, 9, 10, 3};
const std::vector<int> colourDrawer = {2, 1, 3};
const std::vector<int> book = {5, 1, 1, 9, 1, 1, 1, 6, 4, 7, 8, 1, 3, 2, 1, 1, 1, 10};
const std::vector<int> catBox = {4, 3, 2, 1};
const std::vector<int> redBoxStart = {5, 2, 1, 3, 9, 8, 6, 7, 4};  // the tiles as the shut box shows them
const std::vector<int> redBox = {8, 3, 7, 2, 6, 1, 4, 5, 9};

}  // namespace levels::level7::codes

namespace levels::level7::symbols {

// A code written out as its symbols, `perRow` to a line: how the room's notes give it.
inline std::string spelled(const std::vector<std::string>& looks, const std::vector<int>& code, size_t perRow,
                           const std::string& gap = "  ") {
  std::string out;
  for (size_t k = 0; k < code.size(); ++k) {
    if (k > 0) out += k % perRow == 0 ? "\n" : gap;
    out += looks[static_cast<size_t>(code[k] - 1)];
  }
  return out;
}

}  // namespace levels::level7::symbols

#include "puzzles/StandardPuzzles.h"

#include "puzzles/DialLock.h"
#include "puzzles/SwapPuzzle.h"

namespace puzzles {

const engine::PuzzleKinds& standardPuzzles() {
  static const engine::PuzzleKinds kinds = {
      {"DialLock", [](const engine::PuzzleDef& d) { return std::make_shared<DialLock>(d); }},
      {"SwapPuzzle", [](const engine::PuzzleDef& d) { return std::make_shared<SwapPuzzle>(d); }},
  };
  return kinds;
}

}  // namespace puzzles

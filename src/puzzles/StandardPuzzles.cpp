/*
 * Maps each kind name to a factory that builds a fresh puzzle from its definition, so that a room
 * can be described by data alone.
 */
#include "puzzles/StandardPuzzles.h"

#include "puzzles/ChasePuzzle.h"
#include "puzzles/DialLock.h"
#include "puzzles/PressCountLock.h"
#include "puzzles/RotaryDial.h"
#include "puzzles/SequenceLock.h"
#include "puzzles/SwapPuzzle.h"
#include "puzzles/TracePuzzle.h"

namespace puzzles {

const engine::PuzzleKinds& standardPuzzles() {
  // A function-local static is built on the first call and then shared, so callers in other files
  // do not depend on initialisation order. The entries with a trailing true are the kinds solved
  // by target frames.
  static const engine::PuzzleKinds kinds = {
      {"DialLock", {[](const engine::PuzzleDef& d) { return std::make_shared<DialLock>(d); }, true}},
      {"ChasePuzzle", [](const engine::PuzzleDef& d) { return std::make_shared<ChasePuzzle>(d); }},
      {"RotaryDial", [](const engine::PuzzleDef& d) { return std::make_shared<RotaryDial>(d); }},
      {"SwapPuzzle", {[](const engine::PuzzleDef& d) { return std::make_shared<SwapPuzzle>(d); }, true}},
      {"SequenceLock", [](const engine::PuzzleDef& d) { return std::make_shared<SequenceLock>(d); }},
      {"PressCountLock", [](const engine::PuzzleDef& d) { return std::make_shared<PressCountLock>(d); }},
      {"TracePuzzle", [](const engine::PuzzleDef& d) { return std::make_shared<TracePuzzle>(d); }},
  };
  return kinds;
}

}  // namespace puzzles

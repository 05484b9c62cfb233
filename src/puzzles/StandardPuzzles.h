#pragma once

#include "engine/Room.h"

namespace puzzles {

// The puzzle kinds of the standard rooms by kind name: "DialLock", "SwapPuzzle", ... Later kinds
// add themselves here, saying whether they are solved by target frames.
const engine::PuzzleKinds& standardPuzzles();

}  // namespace puzzles

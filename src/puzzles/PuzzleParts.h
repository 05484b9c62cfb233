#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// A row of `count` part clips named prefix+k, each of `frames` frames captioned from the def
// ("dial 2: 5"), centred on the puzzle's origin.
std::vector<stage::ClipPtr> buildParts(stage::Clip& puzzle, const engine::PuzzleDef& def, double size);

// The parts of `def` built by buildParts, drawn again as pictures: a lock that takes no more turns
// does not show dials that look as if they did.
void drawPartsAsSeen(const std::vector<stage::ClipPtr>& parts, const engine::PuzzleDef& def, double size);

// The white light on a picked, lit or aimed-at part.
stage::GlowFilter whiteGlow();

// Runs the outcome of a solved puzzle after `ms`, owned by the puzzle so that leaving its view
// drops it (owned by the room instead where the def says the room keeps it).
void afterSuccess(stage::Clip& puzzle, const engine::PuzzleDef& def, double ms);

}  // namespace puzzles

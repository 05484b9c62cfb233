#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// Tiles "r1".."rn" whose pictures (frames) are exchanged two at a time: a first press picks a
// tile, a second gives each the other's picture (the same tile twice only drops the pick).
// Solved when every tile shows its target and the precondition holds: the tiles stop reacting,
// the shell is asked for an ad, and after the success delay the outcome runs.
class SwapPuzzle : public stage::Clip {
 public:
  explicit SwapPuzzle(engine::PuzzleDef def);

  void onFirstAdded() override;
  void press(int tile);
  bool solved() const { return solved_; }
  int picked() const { return picked_; }
  stage::Clip& tile(int k) const { return *tiles_.at(k - 1); }

 private:
  void setUp();

  engine::PuzzleDef def_;
  std::vector<stage::ClipPtr> tiles_;
  int picked_ = 0;
  int pickedFrame_ = 0;
  bool solved_ = false;
};

}  // namespace puzzles

#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// A board "puz" of tiles prefix+1..prefix+count with one marker, starting on tile 1. Every tick
// one tile the marker has not yet visited lights up at random; a press on the marker's tile picks
// it up and a press on the lit tile puts it down there. Once it has visited every other tile the
// ticking stops, the shell is asked for an ad, and after the success delay the tiles go dead and
// the outcome runs.
class ChasePuzzle : public stage::Clip {
 public:
  explicit ChasePuzzle(engine::PuzzleDef def);

  void onFirstAdded() override;
  void tick();
  void press(int tile);
  stage::Clip& tile(int k) const { return *tiles_.at(k - 1); }
  const std::vector<int>& unvisited() const { return genarr3_; }
  int visits() const { return qq_; }
  bool held() const { return count_; }

  std::optional<std::string> field(const std::string& name) const override;

 private:
  void finish();

  engine::PuzzleDef def_;
  stage::ClipPtr board_;
  std::vector<stage::ClipPtr> tiles_;
  std::vector<int> genarr3_;  // unvisited tiles, the first the current target
  bool count_ = false;        // the marker is held
  int st_ = 0;                // the tile it was picked up from
  int qq_ = 0;                // tiles visited
  int setid_ = 0;             // the tick
  bool finished_ = false;
};

}  // namespace puzzles

#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// Tiles prefix+1..prefix+count inside a holder child (names["holder"]), each unlit on frame 1
// and lit on frame 2, to be tapped in a fixed order: step k of the order is the tile
// params["order"+k] (default k), and a step with params["gate"+k] set counts only while the
// precondition flag holds. A tap in order lights its tile; any other tap starts the order again:
// the tapped tile lights and params["resetMs"] (default 100) later every tile goes dark. The last
// tap in order solves it at once: the outcome runs, then the shell is asked for an ad. The tiles
// are armed after the arming delay and stay armed, so a solved lock goes on judging taps.
class SequenceLock : public stage::Clip {
 public:
  explicit SequenceLock(engine::PuzzleDef def);

  void onFirstAdded() override;
  void arm();
  void press(int tile);
  int count() const { return count_; }
  stage::Clip& tile(int k) const { return *tiles_.at(k - 1); }

  std::optional<std::string> field(const std::string& name) const override;

 private:
  int param(const std::string& name, int otherwise) const;
  bool accepts(int tile) const;
  void wrongTap(int tile);
  void solve();

  engine::PuzzleDef def_;
  stage::ClipPtr holder_;
  std::vector<stage::ClipPtr> tiles_;
  int count_ = 0;  // tiles accepted in order
};

}  // namespace puzzles

#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// Two buttons "a1", "a2" and three gauges "g1".."g3" of four frames. Pressing a2 `a2.first`
// times (exactly) moves g1 to its end; presses of a1 count only while g1 is at its end, and the
// `a1.count`-th moves g2 to its end; from the `a2.last`-th press of a2 on, with g1 and g2 at
// their ends, g3 goes to its end. A gauge on frame F sets the room flag names["frame"+F]
// (whichever gauge it is). Progress lives in those flags: the counts start at 0 with every
// build, and the room's view script restores the gauges. No ad, no delay, no view change.
class PressCountLock : public stage::Clip {
 public:
  explicit PressCountLock(engine::PuzzleDef def);

  void onFirstAdded() override;
  void pressA1();
  void pressA2();
  stage::Clip& gauge(int k) const { return *gauges_.at(k - 1); }
  int count = 0;   // presses of a2 since built
  int count1 = 0;  // presses of a1 while g1 was at its end

  std::optional<std::string> field(const std::string& name) const override;

 private:
  int param(const std::string& name, int otherwise) const;
  int end(int gauge) const;
  void gaugeFrame(int frame);
  void sendTo(stage::Clip& gauge, int frame);

  engine::PuzzleDef def_;
  std::vector<stage::ClipPtr> gauges_;
  stage::ClipPtr a1_, a2_;
};

}  // namespace puzzles

#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// A needle "bigneedle" dragged about the dial's origin, its tip "hit" passing the marks of the
// dial's face. While it passes given marks in a given order over three drags a step counter
// advances; the third drag released with the tip on the final mark, while the lock's
// conditions hold, solves it at once: the needle stays glowing where it was and takes no
// further press, and the outcome runs. Any other release springs the needle back to rotation 0.
//
// The marks are the def's params: name -> angle in degrees clockwise from straight up, at the
// tip's distance from the pivot ("radius"). Only s1, s2, s8, b1 and b4 are read by the steps.
class RotaryDial : public stage::Clip {
 public:
  explicit RotaryDial(engine::PuzzleDef def);

  void onFirstAdded() override;
  int step() const { return cnt_; }
  bool dragging() const { return dragging_; }
  bool solved() const { return solved_; }
  stage::Clip& needle() const { return *needle_; }
  std::optional<std::string> field(const std::string& name) const override;

  // The drag, as the pointer drives it (stage coordinates).
  void startDrag();
  void follow(stage::Point stagePoint);
  void release();

 private:
  bool touches(const std::string& mark) const;
  bool conditionsHold() const;
  void applySteps();
  void glow(bool on);
  void disarm();

  engine::PuzzleDef def_;
  stage::ClipPtr needle_;
  stage::Ptr tip_;
  int cnt_ = 0;
  bool dragging_ = false;
  bool solved_ = false;
};

}  // namespace puzzles

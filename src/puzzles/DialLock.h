#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// A row of dials "z1".."zn", each tapped on through its frames (wrapping). Solved when every dial
// shows its target (a fixed code, or the entries of an order record) and the precondition holds
// at that press: the dials stop reacting, the shell is asked for an ad, and after the success
// delay the outcome runs. Built anew with its view; armed after the arming delay, unless it
// stays solved and was solved before.
class DialLock : public stage::Clip {
 public:
  explicit DialLock(engine::PuzzleDef def);

  void onFirstAdded() override;
  void arm();
  void press(int dial);
  bool solved() const { return solved_; }
  stage::Clip& dial(int k) const { return *dials_.at(k - 1); }

 private:
  bool codeShown() const;
  bool guarded() const;  // it arms only while shut, and is open
  bool showSolution();  // solved before and built again: the solution shows, nothing is armed

  engine::PuzzleDef def_;
  std::vector<stage::ClipPtr> dials_;
  bool solved_ = false;
};

}  // namespace puzzles

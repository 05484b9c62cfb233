#pragma once

#include <map>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace puzzles {

// The line puzzle: a stroke starts on an armed anchor "a"k, draws a red line after the pointer
// on the layer "mc" while the marker "ball" follows it, and marks the checkpoints "hit"k the
// marker passes over; the release erases the line and judges the groups. A group is complete
// once every one of its checkpoints has been passed (over any number of strokes); completing it
// lights its two end anchors and arms the next group's anchors. With every group complete the
// outcome runs after the success delay.
//
// The board is described by its parameters:
//   groups; group<g>.first, group<g>.last (its anchors), group<g>.endA, group<g>.endB;
//   hit<k>.group, hit<k>.chain (moves test the chains in order, and in each chain the checkpoints
//   in number order: the first one overlapped whose condition holds is marked and the rest of
//   that chain waits for a later move), hit<k>.needs (the group that must be complete for it to
//   count; 0: always); a<k>.x, a<k>.y, hit<k>.x, hit<k>.y (places on the board).
// Group 1's anchors are armed when the board is built with the precondition flag set.
class TracePuzzle : public stage::Clip {
 public:
  explicit TracePuzzle(engine::PuzzleDef def);

  void onFirstAdded() override;
  bool passed(int checkpoint) const;
  bool complete(int group) const { return group >= 1 && group <= groups_ && tn_[group]; }
  bool stroking() const { return stroking_; }

  std::optional<std::string> field(const std::string& name) const override;

 private:
  struct Checkpoint {
    int number, group, chain, needs;
    stage::ClipPtr clip;
    bool passed = false;
  };
  int param(const std::string& name, int otherwise = 0) const;
  void armGroup(int group);
  void startStroke(stage::Point stagePoint);
  void moveTo(stage::Point stagePoint);
  void endStroke();

  engine::PuzzleDef def_;
  int groups_ = 0;
  std::map<int, stage::ClipPtr> anchors_;
  std::vector<Checkpoint> checkpoints_;  // chain by chain, in number order within a chain
  std::vector<bool> tn_;                 // index = group
  stage::ClipPtr ball_, mc_;
  bool stroking_ = false;
};

}  // namespace puzzles

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/DisplayObject.h"

namespace stage {

// A timeline clip: numbered frames (from 1), optional labels, a script per frame, and children
// placed on spans of frames.
//
// - gotoAndStop runs the new frame's script before it returns, on the stage or not; going to the
//   frame already shown runs nothing.
// - A placed child exists only while the playhead is inside its span: leaving the span removes
//   it; entering the span builds a new one from its factory, on its frame 1 and with no
//   listeners, before the parent's frame script runs. A child placed over all frames is
//   persistent and keeps its state. A child taken off this way is discarded: its listeners and
//   those of its descendants are cleared, so handlers that capture it do not keep it alive.
// - A clip enters frame 1 (builds its frame-1 children, runs the frame-1 script) the first time
//   it is added to a parent or sent to a frame, whichever comes first.
// - play() advances one frame per stage frame, wrapping at the end, running each entered
//   frame's script; stop() halts. A frame script may call stop(), gotoAndStop(), play() on this
//   clip or any other; nested sends finish before the outer script continues.
class Clip : public DisplayObject {
 public:
  using Factory = std::function<Ptr()>;
  using Script = std::function<void()>;

  explicit Clip(std::string name = "", int totalFrames = 1);

  int currentFrame() const { return frame_; }  // 0 before the clip has entered a frame
  int totalFrames() const { return totalFrames_; }
  std::string currentLabel() const;  // label of the current frame, or of the nearest one before
  void setTotalFrames(int n);

  void addLabel(const std::string& label, int frame);
  int frameOf(const std::string& label) const;  // 0 if unknown
  void setFrameScript(int frame, Script script);
  // A frame without art of its own shows that of the nearest frame before it, else `art`.
  void setFrameArt(int frame, Art art);
  const Art& currentArt() const override;

  // Places a child named `name` on frames first..last (inclusive), drawn in placement order,
  // below children added with addChild.
  void placeChild(const std::string& name, int first, int last, Factory factory);

  bool gotoAndStop(int frame);                 // false if out of range (nothing happens)
  bool gotoAndStop(const std::string& label);  // false if the label is unknown
  bool gotoAndPlay(int frame);
  bool gotoAndPlay(const std::string& label);
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // The current frame entered anew, as if the playhead had come to it from elsewhere: the
  // children placed on it are built again and its script runs.
  void reenterFrame();
  void nextFrame() { gotoAndStop(frame_ < totalFrames_ ? frame_ + 1 : frame_); }
  void prevFrame() { gotoAndStop(frame_ > 1 ? frame_ - 1 : 1); }

  // Advances a playing clip by one frame; called by the stage once per frame.
  void advancePlayback();

  void onFirstAdded() override;
  std::optional<std::string> field(const std::string& name) const override;

 private:
  struct Placement {
    std::string name;
    int first;
    int last;
    Factory factory;
    std::weak_ptr<DisplayObject> live;
    bool inSpan = false;  // the playhead was inside the span at the last frame change
  };
  void goTo(int frame);
  void enterFrame(int frame);
  void syncPlacements();
  size_t placedIndexFor(size_t placement) const;

  int frame_ = 0;
  int totalFrames_ = 1;
  bool playing_ = false;
  std::map<std::string, int> labels_;
  std::map<int, Script> scripts_;
  std::map<int, Art> frameArt_;
  std::vector<Placement> placements_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace stage

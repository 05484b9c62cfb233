#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/ClassRegistry.h"
#include "stage/Clock.h"
#include "stage/DisplayObject.h"
#include "stage/Tween.h"

namespace stage {

// The stage: the root of the scene tree (the game), an overlay layer above it (device overlays
// such as ads), the clock, tweens, pointer and key input, and stage-wide listeners.
class Stage {
 public:
  static constexpr double kWidth = 1280;
  static constexpr double kHeight = 800;
  static constexpr int kFrameRate = 60;
  static constexpr double kFrameMs = 1000.0 / kFrameRate;

  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  void setRoot(Ptr root);  // the game's root (the shell); its first add enters its frame 1
  const Ptr& root() const { return root_; }
  const Ptr& overlay() const { return overlay_; }  // drawn above the root, hit first

  Clock& clock() { return clock_; }
  Tweens& tweens() { return tweens_; }
  ClassRegistry& classes() { return classes_; }

  // Convenience over the clock and tweens.
  int delay(double ms, Clock::Task task, const Ptr& owner = nullptr, IfDetached d = IfDetached::Run) {
    return clock_.delay(ms, std::move(task), owner, d);
  }
  int interval(double ms, Clock::Task task, const Ptr& owner = nullptr) {
    return clock_.interval(ms, std::move(task), owner);
  }
  void cancel(int handle) { clock_.cancel(handle); }
  int tween(const Ptr& obj, TweenProp prop, double to, double ms, TweenOptions options = {});

  // Stage-wide listeners (Release, Move, KeyDown, KeyUp, Activate, Deactivate, EnterFrame,
  // Accelerometer), keyed by (owner, key) like object listeners. They are delivered only while
  // their owner is on the stage (an owner not there yet is waited for); an owner that leaves the
  // stage is unsubscribed. A null owner is the shell's own: always delivered.
  void on(EventType type, const Ptr& owner, const std::string& key, Handler handler);
  void off(EventType type, const DisplayObject* owner, const std::string& key);
  bool hasListener(EventType type, const DisplayObject* owner, const std::string& key) const;

  // Cancels all pending work of a subtree at once: delays, intervals, tweens, stage listeners.
  void dropWorkOf(const DisplayObject& subtree);

  // Time. advance() runs frames (every kFrameMs: playing clips, EnterFrame listeners, tweens)
  // and due delays and intervals, all in time order.
  double now() const { return clock_.now(); }
  void advance(double ms);
  uint64_t revision() const { return revision_; }  // rises whenever anything may have changed

  // Pointer input in stage coordinates. A release first tells the stage-wide Release listeners
  // (which end drags), then clicks what took the press if the pointer is still over it.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  bool pointerIsDown() const { return pressed_ != nullptr || pointerDown_; }
  Point pointer() const { return pointer_; }
  // The innermost tappable object under p, from the top of the drawing order down; null if none.
  DisplayObject* hitTarget(Point p) const;
  // The object whose clip (clipRect or innerClip) leaves stage point p out of `obj`: obj itself
  // or its nearest such ancestor; null when no clip does. Hit testing honours the same clips.
  static const DisplayObject* clipLeavingOut(const DisplayObject& obj, Point p);

  // Drag: the object follows the pointer (its registration point under it when lockCentre).
  void startDrag(const Ptr& obj, bool lockCentre = false);
  void stopDrag();
  DisplayObject* dragging() const { return drag_.get(); }

  void keyDown(Key key);
  void keyUp(Key key);
  void activate();
  void deactivate();
  void accelerometer(double x, double y, double z);

  // Resolves a dotted path ("bgClip.inventory.obj4", "ads.close", with "**" for any chain and
  // "[frame=3]" or "[glow=true]" for the topmost child that shows so).
  // Paths start at the root; a first segment naming an overlay child starts there.
  DisplayObject* find(const std::string& path) const;

 private:
  friend class DisplayObject;
  struct StageListener {
    EventType type;
    std::weak_ptr<DisplayObject> owner;
    const DisplayObject* ownerKey;  // null: the shell's own listener, always delivered
    std::string key;
    std::shared_ptr<Handler> handler;
    Lineage lineage;
  };
  void runFrame();
  int dispatchStage(Event& event);  // returns how many listeners ran
  void input(Event& event);         // a key or device event: marks the stage changed, then tells the listeners
  void bubble(DisplayObject* target, Event& event);
  void updateHover(Point p);
  void subtreeLeft(const DisplayObject& subtree);  // it was on this stage and is no more
  bool ownerGone(const StageListener& l) const;
  bool deliverable(const StageListener& l) const;

  Ptr root_;
  Ptr overlay_;
  Clock clock_;
  Tweens tweens_;
  ClassRegistry classes_;
  std::vector<StageListener> stageListeners_;
  int64_t framesRun_ = 0;  // frame k falls due at k / kFrameRate seconds, rounded up to 1 us
  uint64_t revision_ = 0;

  Point pointer_;
  bool pointerDown_ = false;
  std::weak_ptr<DisplayObject> pressedWeak_;
  DisplayObject* pressed_ = nullptr;
  std::weak_ptr<DisplayObject> hover_;
  Ptr drag_;
  Point dragOffset_;
};

}  // namespace stage

#pragma once

#include <functional>

namespace stage {

class DisplayObject;

enum class EventType {
  // pointer events, delivered to the innermost tappable under the pointer, then outward
  Press,    // touch down
  Click,    // released over the object that took the press
  Over,     // pointer came over the object
  Out,      // pointer left it
  // stage-wide events, delivered to listeners registered on the Stage
  Release,  // a touch ended anywhere on the stage
  Move,     // the pointer moved anywhere on the stage
  KeyDown,
  KeyUp,
  Activate,    // the app returned to the foreground
  Deactivate,  // the app left the foreground
  EnterFrame,  // once per frame, before the frame's scripts and tweens
  Accelerometer,
};

enum class Key { Unknown, Back, Left, Right, Up, Down, Shake, Space, Enter };

struct Event {
  EventType type = EventType::Press;
  DisplayObject* target = nullptr;         // innermost object hit (pointer events)
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
  double stageX = 0;
  double stageY = 0;
  Key key = Key::Unknown;
  double accelX = 0, accelY = 0, accelZ = 0;  // in g
  bool propagationStopped = false;

  void stopPropagation() { propagationStopped = true; }
};

using Handler = std::function<void(Event&)>;

}  // namespace stage

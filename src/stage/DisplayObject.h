#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Art.h"
#include "stage/Event.h"
#include "stage/Geometry.h"

namespace stage {

class DisplayObject;
class Clip;
class Stage;
using Ptr = std::shared_ptr<DisplayObject>;

// A node of the scene tree. Children are owned by their parent (shared, so that pending work
// can keep a removed object alive); the parent link is a plain pointer, cleared on removal.
//
// Listeners are registered under a key: registering the same key for the same event again has
// no effect, so a frame script may wire its children every time it runs. A listener may capture
// plain pointers to the object's ancestors: pointer events only reach objects on the stage.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(std::string name = "");
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;     // 0 still takes taps
  bool visible = true;  // hidden objects neither draw nor take taps
  bool mouseEnabled = true;   // the object itself can be the target of a tap
  bool mouseChildren = true;  // its descendants can be targets
  bool handCursor = false;
  bool pathTransparent = false;  // Stage::find sees its children as children of its parent
  // In the parent's coordinates: nothing of this object or its children draws or takes a tap
  // outside it, however it moves or scales.
  std::optional<Rect> clipRect;
  std::optional<Rect> innerClip;  // the same in its own coordinates: it moves and scales with it
  // Texts of this object and below that would draw under this many stage px are not drawn (0:
  // as anywhere else): a miniature's captions wait until a zoom makes them readable.
  double leastCaption = 0;
  Art art;  // own look; a Clip may give each frame its own (see Clip::setFrameArt)
  Graphics graphics;
  std::vector<GlowFilter> filters;

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<Ptr>& children() const { return children_; }
  Ptr addChild(Ptr child);                 // on top; moves it from a former parent
  Ptr addChildAt(Ptr child, size_t index);  // index 0 = bottom of the drawing order
  void removeChild(const Ptr& child);
  void removeFromParent();
  Ptr childByName(const std::string& name) const;  // direct children, topmost first
  template <class T>
  std::shared_ptr<T> child(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(childByName(name));
  }
  size_t childIndex(const DisplayObject* child) const;  // npos-like children().size() if absent
  bool contains(const DisplayObject* other) const;       // other is this or a descendant
  DisplayObject* root();                                 // topmost ancestor (itself if none)
  Stage* stage() const;                                  // the stage it is on, or null
  bool onStage() const { return stage() != nullptr; }
  std::string path() const;                              // names joined by dots, from the root
  Ptr self() { return shared_from_this(); }

  // Geometry. Width and height are those of the visible bounds in the parent's space;
  // setting them scales.
  Matrix localMatrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
  Matrix stageMatrix() const;  // local to stage coordinates
  Point localToStage(Point p) const { return stageMatrix().apply(p); }
  Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
  Rect localBounds() const;  // own art, graphics and visible children, in local coordinates
  Rect boundsIn(const DisplayObject* space) const;  // null: stage coordinates
  Rect stageBounds() const { return boundsIn(nullptr); }
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);
  bool hitTestPoint(Point stagePoint, bool shapeOnly = false) const;  // bounds, or own shapes
  bool hitTestObject(const DisplayObject& other) const;              // stage bounds overlap
  bool effectivelyVisible() const;  // this and every ancestor visible

  // The art shown now (a clip's frame art, else `art`).
  virtual const Art& currentArt() const { return art; }
  // Hit area of the object itself (not its children), in local coordinates.
  virtual Rect ownHitBox() const;

  // Pointer listeners (Press, Click, Over, Out).
  void on(EventType type, const std::string& key, Handler handler);
  void off(EventType type, const std::string& key);
  void offAll();
  void offAllBelow();  // offAll on this object and every descendant
  bool hasListener(EventType type, const std::string& key) const;
  bool hasListeners(EventType type) const;
  void dispatch(Event& event);  // runs this object's listeners for event.type, in order

  // Named fields for the automation driver (a slot's `free`, a room's flags, ...).
  virtual std::optional<std::string> field(const std::string& name) const;

  // Called by the tree when the object gets a parent for the first time (clips enter frame 1).
  virtual void onFirstAdded() {}

 private:
  friend class Stage;
  friend class Clip;
  struct Listener {
    EventType type;
    std::string key;
    std::shared_ptr<Handler> handler;  // shared so a handler may remove itself while it runs
  };
  // Puts `child` at `index` (taking it from a former parent); enters it into the tree for the
  // first time only when `enterNow`, so a clip can build all of a frame's children first.
  void attachAt(const Ptr& child, size_t index, bool enterNow);
  void enterTreeFirstTime();
  Rect boundsVia(const Matrix& toSpace) const;  // own shapes and visible children, mapped
  bool shapeHit(Point stagePoint) const;

  DisplayObject* parent_ = nullptr;
  Stage* stage_ = nullptr;  // set on the root object of a stage
  bool everAdded_ = false;
  std::vector<Ptr> children_;
  std::vector<Listener> listeners_;
};

// Walks up from `obj` to the first ancestor (or itself) of type T.
template <class T>
T* ancestorOf(DisplayObject* obj) {
  for (DisplayObject* o = obj; o; o = o->parent())
    if (auto* t = dynamic_cast<T*>(o)) return t;
  return nullptr;
}

}  // namespace stage

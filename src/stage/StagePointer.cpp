#include <algorithm>
#include <optional>

#include "stage/Stage.h"

namespace stage {

namespace {

// Whether o's clips leave stage point p out; `parentToStage` maps o's parent space to the stage.
bool outsideClip(const DisplayObject& o, const Matrix& parentToStage, Point p) {
  if (o.clipRect && !o.clipRect->contains(parentToStage.inverted().apply(p))) return true;
  return o.innerClip && !o.innerClip->contains((parentToStage * o.localMatrix()).inverted().apply(p));
}

// The innermost tappable in `obj`'s subtree under p, children from the top down before `obj`.
// `toStage` is obj's stage matrix, carried down so no node walks up to the root again.
DisplayObject* findTarget(const Ptr& obj, const Matrix& toStage, Point p) {
  if (!obj->visible) return nullptr;
  if (!obj->mouseChildren) return obj->mouseEnabled && obj->hitTestPoint(p, true) ? obj.get() : nullptr;
  const auto& kids = obj->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (outsideClip(**it, toStage, p)) continue;
    if (DisplayObject* t = findTarget(*it, toStage * (*it)->localMatrix(), p)) return t;
  }
  if (obj->mouseEnabled && obj->ownHitBox().contains(toStage.inverted().apply(p))) return obj.get();
  return nullptr;
}

std::vector<Ptr> chainOf(DisplayObject* target) {
  std::vector<Ptr> chain;
  for (DisplayObject* o = target; o; o = o->parent())
    if (Ptr p = o->weak_from_this().lock()) chain.push_back(std::move(p));
  return chain;
}

}  // namespace

DisplayObject* Stage::hitTarget(Point p) const {
  if (!outsideClip(*overlay_, {}, p))
    if (DisplayObject* t = findTarget(overlay_, overlay_->localMatrix(), p)) return t;
  return root_ && !outsideClip(*root_, {}, p) ? findTarget(root_, root_->localMatrix(), p) : nullptr;
}

const DisplayObject* Stage::clipLeavingOut(const DisplayObject& obj, Point p) {
  for (const DisplayObject* o = &obj; o; o = o->parent())
    if (outsideClip(*o, o->parent() ? o->parent()->stageMatrix() : Matrix{}, p)) return o;
  return nullptr;
}

// The target's listeners first, then each container's, outward. The chain is fixed before any
// listener runs, so a listener that moves things does not change who hears the event.
void Stage::bubble(DisplayObject* target, Event& event) {
  event.target = target;
  for (const Ptr& o : chainOf(target)) {
    o->dispatch(event);
    if (event.propagationStopped) break;
  }
}

// Out to what the pointer left (innermost first), Over to what it came onto (outermost first);
// objects containing both the old and the new target hear neither.
void Stage::updateHover(Point p) {
  DisplayObject* now = hitTarget(p);
  Ptr old = hover_.lock();
  if (old.get() == now) return;
  std::vector<Ptr> oldChain = old ? chainOf(old.get()) : std::vector<Ptr>{};
  std::vector<Ptr> newChain = now ? chainOf(now) : std::vector<Ptr>{};
  hover_ = now ? now->weak_from_this() : std::weak_ptr<DisplayObject>{};
  auto inChain = [](const std::vector<Ptr>& chain, const Ptr& o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
  };
  for (const Ptr& o : oldChain) {
    if (inChain(newChain, o)) continue;
    Event e;
    e.type = EventType::Out;
    e.target = old.get();
    e.stageX = p.x;
    e.stageY = p.y;
    o->dispatch(e);
  }
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (inChain(oldChain, *it)) continue;
    Event e;
    e.type = EventType::Over;
    e.target = now;
    e.stageX = p.x;
    e.stageY = p.y;
    (*it)->dispatch(e);
  }
}

void Stage::pointerDown(Point p) {
  ++revision_;
  pointer_ = p;
  pointerDown_ = true;
  updateHover(p);
  DisplayObject* target = hitTarget(p);
  pressed_ = target;
  pressedWeak_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
  if (!target) return;
  Event e;
  e.type = EventType::Press;
  e.stageX = p.x;
  e.stageY = p.y;
  bubble(target, e);
}

void Stage::pointerMove(Point p) {
  ++revision_;
  pointer_ = p;
  if (drag_) {
    const DisplayObject* par = drag_->parent();
    const Point local = par ? par->stageToLocal(p) : p;
    drag_->x = local.x + dragOffset_.x;
    drag_->y = local.y + dragOffset_.y;
  }
  updateHover(p);
  Event e;
  e.type = EventType::Move;
  e.stageX = p.x;
  e.stageY = p.y;
  dispatchStage(e);
}

// Stage-wide Release first (it ends drags), then Click if the release is over what took the press.
void Stage::pointerUp(Point p) {
  ++revision_;
  pointer_ = p;
  pointerDown_ = false;
  // Held: a Release listener may take what lies under the pointer off the tree.
  DisplayObject* overRaw = hitTarget(p);
  const Ptr over = overRaw ? overRaw->weak_from_this().lock() : nullptr;
  Ptr pressed = pressedWeak_.lock();
  pressed_ = nullptr;
  pressedWeak_.reset();
  Event release;
  release.type = EventType::Release;
  release.target = over.get();
  release.stageX = p.x;
  release.stageY = p.y;
  dispatchStage(release);
  if (pressed && over && pressed->stage() == this && pressed->contains(over.get())) {
    Event click;
    click.type = EventType::Click;
    click.stageX = p.x;
    click.stageY = p.y;
    bubble(pressed.get(), click);
  }
  updateHover(p);
}

void Stage::startDrag(const Ptr& obj, bool lockCentre) {
  drag_ = obj;
  if (!obj) return;
  const DisplayObject* par = obj->parent();
  const Point local = par ? par->stageToLocal(pointer_) : pointer_;
  if (lockCentre) {
    dragOffset_ = {0, 0};
    obj->x = local.x;
    obj->y = local.y;
  } else {
    dragOffset_ = {obj->x - local.x, obj->y - local.y};
  }
}

void Stage::stopDrag() { drag_.reset(); }

}  // namespace stage

/*
 * Keeps the tree of things drawn on the stage, along with their geometry and their event
 * listeners. A parent owns its children through shared pointers while each child points back with
 * a plain pointer, so attaching and detaching must change both sides. Stage, path and stage matrix
 * are not stored but worked out by walking up the parents at each call. Bounds and hit tests go
 * the other way, down through the visible children. The stage is told when a subtree leaves it.
 */
#include "stage/DisplayObject.h"

#include <algorithm>

#include "stage/Stage.h"

namespace stage {

DisplayObject::DisplayObject(std::string name_) : name(std::move(name_)) {}

DisplayObject::~DisplayObject() {
  // Children held elsewhere outlive this object, and their plain back pointer would dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

// ---- tree ----

Ptr DisplayObject::addChild(Ptr child) { return addChildAt(child, children_.size()); }

Ptr DisplayObject::addChildAt(Ptr child, size_t index) {
  attachAt(child, index, true);
  return child;
}

// The one way into a parent: it takes the child from its former parent first. With enterNow false
// the caller must call enterTreeFirstTime() itself, as Clip does once all new siblings are
// attached.
void DisplayObject::attachAt(const Ptr& child, size_t index, bool enterNow) {
  if (!child || child->contains(this)) return;  // a node cannot hold itself or an ancestor
  Stage* before = child->stage();
  if (DisplayObject* former = child->parent_) {
    auto& sib = former->children_;
    auto it = std::find(sib.begin(), sib.end(), child);
    // Taking the child out shifts later siblings down: moving A in A B C to index 2 leaves B C, so
    // the index becomes 1 and the result is B A C.
    if (former == this && static_cast<size_t>(it - sib.begin()) < index) --index;
    sib.erase(it);
    child->parent_ = nullptr;
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->parent_ = this;
  // Checked after the child is in its new place, so a move within one stage does not count as
  // leaving it.
  if (before && child->stage() != before) before->subtreeLeft(*child);
  if (enterNow) child->enterTreeFirstTime();
}

void DisplayObject::enterTreeFirstTime() {
  if (everAdded_) return;
  // Set before the hook runs, so that being added again from inside it does not start it a second
  // time.
  everAdded_ = true;
  onFirstAdded();
}

void DisplayObject::removeChild(const Ptr& child) {
  if (!child || child->parent_ != this) return;
  Ptr keep = child;
  // Looked up while the child is still attached; the notice goes out only after both links are
  // cut.
  Stage* before = stage();
  children_.erase(std::find(children_.begin(), children_.end(), child));
  child->parent_ = nullptr;
  if (before) before->subtreeLeft(*child);
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(shared_from_this());
}

Ptr DisplayObject::childByName(const std::string& wanted) const {
  // Searched from the end, so of several children with the same name the topmost is returned.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name == wanted) return *it;
  return nullptr;
}

size_t DisplayObject::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return i;
  // The child count stands for "not found", so callers must not use it as an index unchecked.
  return children_.size();
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // Only the topmost object's stage_ is read, so a detached subtree gives whatever its own root
  // holds, usually null.
  return o->stage_;
}

std::string DisplayObject::path() const {
  std::vector<const std::string*> names;
  const DisplayObject* o = this;
  // Names are gathered from the object upwards and joined in reverse: door inside room on a stage
  // layer gives "room.door". When the root has no stage, its name leads the path.
  for (; o->parent_; o = o->parent_)
    if (!o->pathTransparent) names.push_back(&o->name);
  if (!o->stage_) names.push_back(&o->name);  // the stage's own layers have no name in paths
  std::string out;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += **it;
  }
  return out;
}

// ---- geometry ----

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through the object's own matrix
  // first and the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::boundsVia(const Matrix& toSpace) const {
  Rect r = toSpace.applyBounds(ownHitBox().united(graphics.bounds()));
  // Each child gets the full matrix to the target space, so a rotated child is boxed once there
  // and not box within box. Hidden children add nothing, but this object's own visible flag is not
  // looked at.
  for (const auto& c : children_)
    if (c->visible) r = r.united(c->boundsVia(toSpace * c->localMatrix()));
  return r;
}

Rect DisplayObject::localBounds() const { return boundsVia(Matrix{}); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Matrix m = stageMatrix();
  // Goes up to the stage and back down into the other object's coordinates; null means stage
  // coordinates.
  if (space) m = space->stageMatrix().inverted() * m;
  return boundsVia(m);
}

double DisplayObject::width() const { return boundsVia(localMatrix()).w; }
double DisplayObject::height() const { return boundsVia(localMatrix()).h; }

void DisplayObject::setWidth(double w) {
  const double current = width();
  // Scales by the ratio, so an unrotated object 50 wide at scaleX 1 gets scaleX 2 for a width of
  // 100. With no width there is no ratio, and nothing changes.
  if (current > 0) scaleX *= w / current;
}

void DisplayObject::setHeight(double h) {
  const double current = height();
  if (current > 0) scaleY *= h / current;
}

bool DisplayObject::shapeHit(Point stagePoint) const {
  const Point local = stageToLocal(stagePoint);
  if (ownHitBox().contains(local) || graphics.bounds().contains(local)) return true;
  // Children get the stage point, not the local one, because each converts it with its own matrix.
  for (const auto& c : children_)
    if (c->visible && c->shapeHit(stagePoint)) return true;
  return false;
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shapeOnly) const {
  return shapeOnly ? shapeHit(stagePoint) : stageBounds().contains(stagePoint);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  return true;
}

Rect DisplayObject::ownHitBox() const {
  const Art& a = currentArt();
  if (a.hasBox()) return a.box;
  return graphics.bounds();
}

// ---- listeners ----

void DisplayObject::on(EventType type, const std::string& key, Handler handler) {
  // The first handler under a type and key stays; a second one is dropped, so replacing it takes
  // an off() first.
  if (hasListener(type, key)) return;
  listeners_.push_back({type, key, std::make_shared<Handler>(std::move(handler))});
}

void DisplayObject::off(EventType type, const std::string& key) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.type == type && l.key == key; }),
                   listeners_.end());
}

void DisplayObject::offAll() { listeners_.clear(); }

void DisplayObject::offAllBelow() {
  offAll();
  for (const auto& c : children_) c->offAllBelow();
}

bool DisplayObject::hasListener(EventType type, const std::string& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasListeners(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatch(Event& event) {
  Ptr keep = weak_from_this().lock();  // a handler may drop the last other reference to us
  // Collected up front because handlers may change listeners_ while it would be walked; one added
  // during this dispatch waits for the next event.
  std::vector<std::shared_ptr<Handler>> due;
  for (const auto& l : listeners_)
    if (l.type == event.type) due.push_back(l.handler);
  for (const auto& h : due) {
    // a handler removed by an earlier one in this dispatch no longer runs
    const bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                   [&](const Listener& l) { return l.handler == h; });
    if (!still) continue;
    // Set before each handler, since an earlier one could have passed the same event on to another
    // object.
    event.currentTarget = this;
    (*h)(event);
  }
}

// Every object answers whether it glows (a selected item, a lit tile).
std::optional<std::string> DisplayObject::field(const std::string& name) const {
  if (name == "glow") return std::string(filters.empty() ? "false" : "true");
  return std::nullopt;
}

}  // namespace stage

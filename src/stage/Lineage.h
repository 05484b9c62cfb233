#pragma once

#include <memory>
#include <vector>

#include "stage/DisplayObject.h"

namespace stage {

// Who a piece of pending work belongs to: the owner and the ancestors it had when the work was
// scheduled, so that dropping a subtree also catches work of objects that have left it since.
struct Lineage {
  std::weak_ptr<DisplayObject> owner;
  std::vector<std::weak_ptr<DisplayObject>> ancestors;
  bool hasOwner = false;

  static Lineage of(const DisplayObject* owner) {
    Lineage l;
    if (!owner) return l;
    l.hasOwner = true;
    l.owner = const_cast<DisplayObject*>(owner)->weak_from_this();
    for (DisplayObject* p = owner->parent(); p; p = p->parent()) l.ancestors.push_back(p->weak_from_this());
    return l;
  }

  bool within(const DisplayObject& subtree) const {
    if (!hasOwner) return false;
    if (auto o = owner.lock(); o && subtree.contains(o.get())) return true;
    for (const auto& a : ancestors)
      if (a.lock().get() == &subtree) return true;
    return false;
  }
};

}  // namespace stage

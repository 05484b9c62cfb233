/*
 * Checks a room's tables for references to names, items and classes that the room does not
 * declare. Checker takes the declared names from namesOf, walks each table in run, and passes
 * every action list to actions, which follows nested lists and checks each field by the kind of
 * reference it holds. Faults are collected as text and the walk goes on, so one pass reports them
 * all. Nothing is built or executed, so what depends on the live stage stays unchecked.
 */
#include "engine/Validate.h"

#include <functional>
#include <set>

#include "engine/Ops.h"
#include "engine/RoomNames.h"

namespace engine {

namespace {

class Checker {
 public:
  Checker(const RoomDef& r, const PuzzleKinds* kinds) : r_(r), kinds_(kinds), names_(namesOf(r)) {
    names_.values.insert("dummy");  // the selection, which tables may write
  }

  std::vector<std::string> run() {
    if (r_.className.empty()) fault("the room has no class name");
    if (r_.views.empty()) fault("the room has no views");
    // Entry 0 is left out; a fault names the index, as in zoomarr[2].
    for (size_t n = 1; n < r_.zoomarr.size(); ++n) view(r_.zoomarr[n], "zoomarr[" + std::to_string(n) + "]");
    for (const ViewDef& v : r_.views) {
      const std::string where = "view " + v.label;
      // A main view's return label is not looked at, and any other view may leave it empty.
      if (!v.main && !v.returnLabel.empty()) view(v.returnLabel, where);
      children(v.children, where);
      // With the last argument true the two frame numbers play no part: a child placed on any
      // frame of the view counts.
      actions(v.steps, where, [&v](const std::string& name) { return placedOn(v.children, name, 1, 1, true); });
    }
    for (const ShortcutDef& s : r_.shortcuts) {
      view(s.target, "shortcut " + s.name);
      flag(s.hideFlag, "shortcut " + s.name);
      actions(s.whenHidden, "shortcut " + s.name, nullptr);
    }
    for (const ItemDef& i : r_.items) {
      item(i.id, "items");
      // An icon class is optional, so only a name that is given has to be declared.
      if (!i.iconClass.empty() && !names_.classes.count(i.iconClass)) fault("item " + std::to_string(i.id) + ": no class " + i.iconClass);
    }
    for (const UseRuleDef& u : r_.useRules) {
      const std::string where = "use rule " + std::to_string(u.item) + " on " + std::to_string(u.target);
      item(u.item, where);
      for (const Cond& c : u.when) cond(c, where);
      actions(u.effects, where, nullptr);
    }
    for (const PanelDef& p : r_.panels) {
      const std::string where = "panel " + std::to_string(p.number);
      item(p.item, where);
      children(p.children, where);
      if (!p.className.empty() && !names_.classes.count(p.className)) fault(where + ": no class " + p.className);
      actions(p.onOpen, where, nullptr);
      actions(p.firstClose, where, nullptr);
      actions(p.closeUpdates, where, nullptr);
    }
    actions(r_.collectSteps, "collect steps", nullptr);
    actions(r_.selectSteps, "select steps", nullptr);
    children(r_.roomChildren, "room children");
    for (const auto& [id, list] : r_.iconOver) {
      item(id, "icon over");
      actions(list, "icon over", nullptr);
    }
    actions(r_.iconOut, "icon out", nullptr);
    for (const auto& [id, name] : r_.selectionFlags) {
      item(id, "selection flag " + name);
      flag(name, "selection flag " + name);
    }
    actions(r_.tiltStep, "tilt step", nullptr);
    actions(r_.shake.step, "shake step", nullptr);
    for (const PanoramaSpot& spot : r_.panorama.spots) {
      flag(spot.untilFlag, "panorama");
      flag(spot.shownWhile, "panorama");
      actions(spot.onZoom, "panorama", nullptr);
      actions(spot.onSettle, "panorama", nullptr);
    }
    // The function's own name needs no check, since namesOf adds it to the declared ones.
    for (const ForcedZoom& z : r_.panorama.forced) {
      flag(z.flag, "forced zoom " + z.function);
      flag(z.guard, "forced zoom " + z.function);
    }
    for (const auto& [name, list] : r_.functions) actions(list, "function " + name, nullptr);
    for (const PropDef& p : r_.props) prop(p);
    for (const PuzzleDef& p : r_.puzzles) puzzle(p);
    return faults_;
  }

 private:
  using Placed = std::function<bool(const std::string&)>;

  // Zero in first or last leaves that end open: with 10 frames, first 4 and last 0 cover frames 4
  // to 10. A name may be listed several times with different ranges, so the search goes on until
  // one fits.
  static bool placedOn(const std::vector<ChildDef>& kids, const std::string& name, int frame, int frames, bool any) {
    for (const ChildDef& c : kids) {
      if (c.name != name) continue;
      const int first = c.first > 0 ? c.first : 1;
      const int last = c.last > 0 ? c.last : frames;
      if (any || (frame >= first && frame <= last)) return true;
    }
    return false;
  }

  void fault(const std::string& line) { faults_.push_back(line); }
  void flag(const std::string& name, const std::string& where) {
    // An empty name passes, so optional flags can be handed in without a test at the call. value
    // and view make no such exception.
    if (!name.empty() && !names_.flags.count(name)) fault(where + ": no flag " + name);
  }
  void value(const std::string& name, const std::string& where) {
    if (!names_.values.count(name)) fault(where + ": no value " + name);
  }
  void view(const std::string& label, const std::string& where) {
    if (!names_.views.count(label)) fault(where + ": no view " + label);
  }
  void item(int id, const std::string& where) {
    // Item ids run from 1 to itemCount, so 0 is reported as well.
    if (id < 1 || id > r_.itemCount) fault(where + ": no item " + std::to_string(id));
  }

  void children(const std::vector<ChildDef>& kids, const std::string& where) {
    for (const ChildDef& c : kids)
      if (!c.className.empty() && !names_.classes.count(c.className)) fault(where + ": child " + c.name + " of no class " + c.className);
  }

  void cond(const Cond& c, const std::string& where) {
    switch (c.kind) {
      case Cond::Kind::Flag:
      case Cond::Kind::NotFlag: flag(c.name, where); break;
      case Cond::Kind::Equals:
      // Declared flags are among the values too, so comparing a flag with a number is accepted.
      case Cond::Kind::AtLeast: value(c.name, where); break;
      case Cond::Kind::ViewIs: view(c.name, where); break;
      case Cond::Kind::Selected: item(c.value, where); break;
      // Frame tests name a clip by its path, which these tables alone cannot settle.
      default: break;
    }
  }

  // `placed` tells whether a plain child name is placed where the actions run (null: unchecked).
  void actions(const Actions& list, const std::string& where, const Placed& placed) {
    for (const Action& a : list) {
      // Conditions are checked for every action that carries them, whatever its operation.
      for (const Cond& c : a.when) cond(c, where);
      // Only a plain name can be compared with the list of placed children. A path with '.' or '@'
      // may lead to another clip, and an empty one names no child, so both are passed over.
      auto child = [&](const std::string& name) {
        if (placed && name.find('.') == std::string::npos && name.find('@') == std::string::npos && !name.empty() &&
            !placed(name))
          fault(where + ": " + name + " is not placed there");
      };
      // The operation table says which fields an operation uses and what they refer to, so an
      // operation is checked according to its entry there, with no case of its own here.
      for (const FieldUse& use : opInfo(a.op).fields) field(a, use.ref, where, child);
      // The required name is built from the level: in a room of level 3 it is tweeningFunc3.
      if (a.op == Op::Exit && !names_.functions.count("tweeningFunc" + std::to_string(r_.level)))
        fault(where + ": no exit function tweeningFunc" + std::to_string(r_.level));
      // Nested lists are held to the same placement test as the list around them, so their plain
      // names must be placed there too.
      actions(a.then, where, placed);
      actions(a.otherwise, where, placed);
    }
  }

  // What an action's field refers to, as far as the tables alone can tell.
  template <class Child>
  void field(const Action& a, Ref ref, const std::string& where, const Child& child) {
    switch (ref) {
      case Ref::PickupItem:
        item(a.value, where);
        // The same derived name that Room::runOne looks up when the path is empty; the two must
        // agree, or the check would test a child that is never used.
        if (a.path.empty()) child(r_.engine.pickupName(a.value));
        break;
      case Ref::UseTarget:
        // The number here is a use target's and not an item's, so it is not held to the item
        // range.
        if (a.path.empty()) child(r_.engine.useTargetName(a.value));
        break;
      case Ref::Child: child(a.path); break;
      case Ref::Item: item(a.value, where); break;
      case Ref::Flag: flag(a.name, where); break;
      case Ref::Value: value(a.name, where); break;
      case Ref::Record:
        if (!names_.records.count(a.name)) fault(where + ": no record " + a.name);
        break;
      case Ref::View: view(a.name, where); break;
      case Ref::Shortcut:
        if (!names_.shortcuts.count(a.name)) fault(where + ": no shortcut " + a.name);
        // A shortcut must be declared and also placed, as its name doubles as the child's name.
        child(a.name);
        break;
      case Ref::Function:
        if (!names_.functions.count(a.name)) fault(where + ": no function " + a.name);
        break;
      default: break;  // frames, clips and pages need the built room; tests and actions are walked
    }
  }

  void prop(const PropDef& p) {
    const std::string where = "class " + p.className;
    children(p.children, where);
    for (const auto& [frame, list] : p.script) {
      if (frame < 1 || frame > p.frameCount) fault(where + ": actions on frame " + std::to_string(frame) + " of " + std::to_string(p.frameCount));
      // A plain copy, because before C++20 a lambda cannot capture a structured binding.
      const int f = frame;
      // Here the child must be present on the very frame that runs the actions: one placed from
      // frame 5 on is a fault when frame 3 names it.
      actions(list, where + " frame " + std::to_string(frame),
              [&p, f](const std::string& name) { return placedOn(p.children, name, f, p.frameCount, false); });
    }
  }

  void puzzle(const PuzzleDef& p) {
    const std::string where = "puzzle " + p.className;
    const auto kind = kinds_ ? kinds_->find(p.kind) : PuzzleKinds::const_iterator{};
    // Without a table of kinds the iterator is only a placeholder; testing kinds_ first keeps it
    // from being compared or read, and the kind counts as unknown.
    const bool known = kinds_ && kind != kinds_->end();
    if (!known) fault(where + ": no puzzle kind " + p.kind);
    flag(p.precondition, where);
    for (const auto& f : p.alsoRequired) flag(f, where);
    flag(p.openFlag, where);
    if (!p.record.empty() && !names_.records.count(p.record)) fault(where + ": no record " + p.record);
    // The length matters only for a known kind that has targets and names no record: a count of 4
    // with three targets is a fault.
    if (known && kind->second.hasTargets && p.record.empty() && static_cast<int>(p.target.size()) != p.count)
      fault(where + ": target has the wrong length");
    actions(p.onSuccess, where, nullptr);
    actions(p.onSolvedLook, where, nullptr);
    actions(p.atSolve, where, nullptr);
  }

  // The definition and the kinds belong to the caller, so a Checker must not outlive them;
  // validate uses one for a single call.
  const RoomDef& r_;
  const PuzzleKinds* kinds_;
  RoomNames names_;
  std::vector<std::string> faults_;
};

}  // namespace

// An empty result means that no fault was found; otherwise the lines come in the order of the
// walk.
std::vector<std::string> validate(const RoomDef& room, const PuzzleKinds* kinds) {
  return Checker(room, kinds).run();
}

}  // namespace engine

/*
 * Checks that a room's tables agree with each other and throws a PackageError at the first fault.
 * Checker first gathers the declared names, then builds a Shape for each class, panel and view, a
 * static picture of which children a clip has. Next it walks the action lists, testing each
 * reference against those names and each path against the shape of the clip the list runs in. Last
 * it looks for functions, views and frames that lead back to themselves. The phases share the
 * checker's sets and maps, so they depend on the order in run.
 */
#include "engine/package/CheckRoom.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Ops.h"
#include "engine/Paths.h"
#include "engine/RoomNames.h"
#include "engine/package/BoundedJson.h"

namespace engine::package {

// The first list holds children of the room and the second children of the bar. buildShapes adds
// both as plain leaves so that paths can name them.
EngineNames engineNames(const EngineVariant& v) {
  return {{v.bar, "stop_mc", v.panelBlocker, v.backButton}, {"prev_inv", "next_inv", v.prevBlocker, v.nextBlocker}};
}

namespace {

// What a path can reach: the named children of a clip, statically. An open shape (a puzzle, the
// bar) has children made by code, so paths below it are not checked further.
struct Shape {
  std::string what;
  // The pointers do not own: the shapes behind them belong to shapes_, panels_, inventory_ or the
  // static leaf.
  std::map<std::string, const Shape*> children;
  int frames = 0;  // 0: not known
  bool open = false;
};

// Keeps references to the room and the kinds, and pointers into the room's tables, so both must
// outlive the run and stay unchanged during it.
class Checker {
 public:
  Checker(const RoomDef& room, const PuzzleKinds& kinds) : room_(room), kinds_(kinds) {}

  // The order matters. classes needs the flags and records from names, items needs the prop
  // classes, and buildShapes looks up icon classes with at(), which relies on items having refused
  // unknown ones. lists needs the finished shapes.
  void run(int requestedLevel) {
    header(requestedLevel);
    names();
    classes();
    items();
    views();
    buildShapes();
    lists();
    cycles();
  }

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& why) const { throw PackageError(where, why); }

  void header(int requestedLevel) {
    if (room_.level != requestedLevel)
      fail("room.level", "the package is level " + std::to_string(room_.level) + ", but level " +
                             std::to_string(requestedLevel) + " was asked for");
    if (room_.className != "level" + std::to_string(room_.level))
      fail("room.className", "level " + std::to_string(room_.level) + " is the class \"level" +
                                 std::to_string(room_.level) + "\", not \"" + room_.className + "\"");
  }

  // As the engine declares them (namesOf); a counter may not be a flag, a record is declared once
  // and needs a counter.
  void names() {
    RoomNames names = namesOf(room_);
    std::set<std::string> flags(room_.flags.begin(), room_.flags.end());
    // Taken flags exist without being declared, so they join the collision test: with two items
    // and the prefix "n", counters called "n1" or "n2" are refused.
    for (int n = 1; n <= room_.itemCount; ++n) flags.insert(room_.engine.takenFlag(n));
    for (auto& c : room_.counters)
      if (flags.count(c)) fail("room.counters", "\"" + c + "\" is a flag already");
    std::set<std::string> records;
    for (size_t i = 0; i < room_.records.size(); ++i) {
      const auto& r = room_.records[i];
      std::string at = "room.records[" + std::to_string(i) + "]";
      // insert tells in second whether the name was new, so one call both records it and finds a
      // duplicate. The other tables are tested the same way.
      if (!records.insert(r.name).second) fail(at, "record \"" + r.name + "\" is declared twice");
      if (r.counter.empty()) fail(at + ".counter", "a record needs a counter");
    }
    // Later lookups use the sets from namesOf; the local flags set serves the counter test alone.
    flags_ = std::move(names.flags);
    values_ = std::move(names.values);
    records_ = std::move(names.records);
  }

  void classes() {
    for (size_t i = 0; i < room_.props.size(); ++i)
      if (!propClasses_.emplace(room_.props[i].className, &room_.props[i]).second)
        fail("room.props[" + std::to_string(i) + "]", "class \"" + room_.props[i].className + "\" is declared twice");
    for (size_t i = 0; i < room_.puzzles.size(); ++i) {
      const auto& p = room_.puzzles[i];
      std::string at = "room.puzzles[" + std::to_string(i) + "]";
      // Props and puzzles share one set of class names, because a child gives just a className and
      // shapes_ is keyed by it. A puzzle named like a prop would make that lookup ambiguous.
      if (propClasses_.count(p.className) || !puzzleClasses_.emplace(p.className, &p).second)
        fail(at, "class \"" + p.className + "\" is declared twice");
      if (!kinds_.count(p.kind)) fail(at + ".kind", "unknown puzzle kind \"" + p.kind + "\"");
      if (!p.record.empty() && !records_.count(p.record)) fail(at + ".record", "no record \"" + p.record + "\"");
      if (!p.precondition.empty()) needFlag(p.precondition, at + ".precondition");
      for (const auto& f : p.alsoRequired) needFlag(f, at + ".alsoRequired");
      if (!p.openFlag.empty()) needFlag(p.openFlag, at + ".openFlag");
    }
  }

  void items() {
    std::set<int> ids;
    for (size_t i = 0; i < room_.items.size(); ++i) {
      const auto& item = room_.items[i];
      std::string at = "room.items[" + std::to_string(i) + "]";
      if (item.id > room_.itemCount) fail(at + ".id", "item " + std::to_string(item.id) + " is above the item count");
      if (!ids.insert(item.id).second) fail(at + ".id", "item " + std::to_string(item.id) + " is declared twice");
      if (!item.iconClass.empty() && !propClasses_.count(item.iconClass))
        fail(at + ".iconClass", "no prop class \"" + item.iconClass + "\"");
    }
    // Duplicates were refused above, so a smaller set means an item without an entry: three
    // entries under an itemCount of 4 fail here.
    if (static_cast<int>(ids.size()) != room_.itemCount)
      fail("room.items", "every item 1 to " + std::to_string(room_.itemCount) + " needs an entry");
  }

  void views() {
    if (room_.views.empty()) fail("room.views", "a room needs at least one view");
    int mains = 0;
    for (size_t i = 0; i < room_.views.size(); ++i) {
      // All labels are gathered before the next loop looks any up, so a view may return to one
      // declared after it.
      if (!labels_.insert(room_.views[i].label).second)
        fail("room.views[" + std::to_string(i) + "]", "view \"" + room_.views[i].label + "\" is declared twice");
      // main is a bool and adds 0 or 1, so mains ends as the number of main views.
      mains += room_.views[i].main;
    }
    if (!room_.views[0].main || mains != 1) fail("room.views", "the first view, and only it, is the main view");
    for (size_t i = 0; i < room_.views.size(); ++i) {
      const auto& v = room_.views[i];
      if (!v.returnLabel.empty()) needView(v.returnLabel, "room.views[" + std::to_string(i) + "].returnLabel");
      if (!v.nextLabel.empty()) needView(v.nextLabel, "room.views[" + std::to_string(i) + "].nextLabel");
      if (!v.main && v.returnLabel.empty())
        fail("room.views[" + std::to_string(i) + "]", "a zoom view needs a returnLabel");
    }
    // An empty entry stands for no view and is skipped, as entry 0 is by convention.
    for (size_t i = 0; i < room_.zoomarr.size(); ++i)
      if (!room_.zoomarr[i].empty()) needView(room_.zoomarr[i], "room.zoomarr[" + std::to_string(i) + "]");
    for (size_t i = 0; i < room_.shortcuts.size(); ++i) {
      const auto& s = room_.shortcuts[i];
      std::string at = "room.shortcuts[" + std::to_string(i) + "]";
      if (!shortcuts_.insert(s.name).second) fail(at, "shortcut \"" + s.name + "\" is declared twice");
      needView(s.target, at + ".target");
      if (!s.hideFlag.empty()) needFlag(s.hideFlag, at + ".hideFlag");
    }
    // Two separate rules: a panel number is used once, since the clip's name is made from it, and
    // an item opens at most one panel.
    std::set<int> numbers, panelItems;
    for (size_t i = 0; i < room_.panels.size(); ++i) {
      const auto& p = room_.panels[i];
      std::string at = "room.panels[" + std::to_string(i) + "]";
      if (!numbers.insert(p.number).second) fail(at + ".number", "panel " + std::to_string(p.number) + " is declared twice");
      needItem(p.item, at + ".item");
      if (!panelItems.insert(p.item).second) fail(at + ".item", "item " + std::to_string(p.item) + " has a panel already");
    }
  }

  // Shapes of every class, then of the room. A class that contains itself, directly or not,
  // would be built without end.
  void buildShapes() {
    // Every class is built here, even one that no view places, so a class containing itself is
    // found anyway and the at() lookups in lists find an entry for each.
    for (auto& [name, def] : propClasses_) shapeOfClass(name, "room.props." + name);
    for (auto& [name, def] : puzzleClasses_) shapeOfClass(name, "room.puzzles." + name);
    // The room's own children, then those of each view: a view's script sees its own children,
    // the other lists (rules, functions) whatever any view holds.
    Shape base;
    base.what = "the room";
    // The room is a clip whose frames are its views, so a frame number on the room runs from 1 to
    // the number of views.
    base.frames = static_cast<int>(room_.views.size());
    const EngineVariant& engine = room_.engine;
    const EngineNames names = engineNames(engine);
    for (const auto& n : names.roomChildren) base.children.emplace(n, leaf());
    inventory_.what = "the inventory bar";
    for (int s = 1; s <= engine.slots; ++s) inventory_.children.emplace("pos" + std::to_string(s), leaf());
    for (const auto& item : room_.items) {
      // An item with an icon class gets that class's shape, so paths can go on into the icon's
      // children; a plain icon is a leaf with one frame.
      const Shape* icon = item.iconClass.empty() ? leaf() : shapes_.at(item.iconClass).get();
      inventory_.children.emplace(engine.iconPrefix + std::to_string(item.id), icon);
    }
    for (const auto& n : names.inventoryChildren) inventory_.children.emplace(n, leaf());
    // Points at the member, so the copies of base made below share one bar. The checker must
    // therefore stay where it is while the shapes are in use.
    base.children[engine.bar] = &inventory_;
    for (size_t i = 0; i < room_.panels.size(); ++i) {
      const auto& p = room_.panels[i];
      auto shape = std::make_unique<Shape>();
      shape->what = "panel " + std::to_string(p.number);
      addChildren(*shape, p.children, "room.panels[" + std::to_string(i) + "].children");
      shape->children.emplace("close" + std::to_string(p.number), leaf());
      std::string name = "panel" + std::to_string(p.number) + "_mc";
      if (base.children.count(name)) fail("room.panels[" + std::to_string(i) + "]", "\"" + name + "\" is taken");
      // The raw pointer stays valid after the move into panels_ below, because moving a unique_ptr
      // leaves the Shape at its address.
      base.children[name] = shape.get();
      panels_.push_back(std::move(shape));
    }
    room_shape_ = base;
    for (size_t i = 0; i < room_.views.size(); ++i) {
      std::string at = "room.views[" + std::to_string(i) + "].children";
      // Merging the children of all views into one shape also compares them: a name that is plain
      // art in one view and a prop in another is refused here.
      addChildren(room_shape_, room_.views[i].children, at);
      // Copied from base and not from room_shape_, which by now holds other views' children. A
      // view step that names a hotspot of another view thus fails.
      viewShapes_.push_back(base);
      viewShapes_.back().what = "view \"" + room_.views[i].label + "\"";
      addChildren(viewShapes_.back(), room_.views[i].children, at);
    }
  }

  // One shared object, so that addChildren, which compares pointers, takes two plain children of
  // the same name as the same kind of thing. Its single frame means that sending plain art to
  // frame 2 is refused.
  const Shape* leaf() {
    static const Shape plain{"plain art", {}, 1, false};
    return &plain;
  }

  // Builds each class once, depth first, and returns the stored shape afterwards. A null entry
  // marks a class still being built: if A holds B and B holds A, the second request for A finds
  // null and fails instead of recursing without end.
  const Shape* shapeOfClass(const std::string& name, const std::string& at) {
    if (auto it = shapes_.find(name); it != shapes_.end()) {
      if (!it->second) fail(at, "class \"" + name + "\" contains itself");
      return it->second.get();
    }
    shapes_[name] = nullptr;  // being built
    auto shape = std::make_unique<Shape>();
    if (auto p = propClasses_.find(name); p != propClasses_.end()) {
      shape->what = "prop class \"" + name + "\"";
      shape->frames = p->second->frameCount;
      addChildren(*shape, p->second->children, at + ".children");
    } else if (auto z = puzzleClasses_.find(name); z != puzzleClasses_.end()) {
      shape->what = "puzzle class \"" + name + "\"";
      // frames stays 0 as well, so needFrame holds a puzzle's frame numbers to the lower bound
      // alone.
      shape->open = true;
    } else {
      fail(at, "no prop or puzzle class \"" + name + "\"");
    }
    const Shape* out = shape.get();
    shapes_[name] = std::move(shape);
    return out;
  }

  void addChildren(Shape& shape, const std::vector<ChildDef>& children, const std::string& at) {
    for (size_t i = 0; i < children.size(); ++i) {
      const auto& c = children[i];
      std::string here = at + "[" + std::to_string(i) + "]";
      // Skipped when the frame count is not known. A last of 0, meaning all frames, passes; in a
      // prop of 3 frames a last of 4 fails.
      if (shape.frames && c.last > shape.frames) fail(here, "placed on frames beyond the last (" + std::to_string(shape.frames) + ")");
      const Shape* child = c.className.empty() ? leaf() : shapeOfClass(c.className, here + ".className");
      // emplace leaves an existing entry alone and returns it, so the first child of a name sets
      // the shape that later ones must match.
      auto [it, added] = shape.children.emplace(c.name, child);
      // The same name on other frames (a hotspot on several views) must be the same kind of thing.
      if (!added && it->second != child) fail(here, "\"" + c.name + "\" names two different things");
    }
  }

  // Where each list of actions runs.
  void lists() {
    // The shape passed along is the clip from which relative paths start. Room-level lists get
    // room_shape_, view steps their own view's shape, and frame scripts and puzzle outcomes the
    // shape of their class.
    actions(room_.tiltStep, room_shape_, "room.tiltStep");
    actions(room_.collectSteps, room_shape_, "room.collectSteps");
    actions(room_.selectSteps, room_shape_, "room.selectSteps");
    for (const auto& [item, flag] : room_.selectionFlags) {
      needItem(item, "room.selectionFlags");
      needFlag(flag, "room.selectionFlags");
    }
    for (size_t i = 0; i < room_.views.size(); ++i)
      actions(room_.views[i].steps, viewShapes_[i], "room.views[" + std::to_string(i) + "].steps");
    for (size_t i = 0; i < room_.shortcuts.size(); ++i)
      actions(room_.shortcuts[i].whenHidden, room_shape_, "room.shortcuts[" + std::to_string(i) + "].whenHidden");
    for (size_t i = 0; i < room_.useRules.size(); ++i) {
      std::string at = "room.useRules[" + std::to_string(i) + "]";
      needItem(room_.useRules[i].item, at + ".item");
      actions(room_.useRules[i].effects, room_shape_, at + ".effects");
    }
    for (size_t i = 0; i < room_.panels.size(); ++i) {
      std::string at = "room.panels[" + std::to_string(i) + "]";
      actions(room_.panels[i].onOpen, room_shape_, at + ".onOpen");
      actions(room_.panels[i].firstClose, room_shape_, at + ".firstClose");
      actions(room_.panels[i].closeUpdates, room_shape_, at + ".closeUpdates");
    }
    for (auto& [name, list] : room_.functions) actions(list, room_shape_, "room.functions." + name);
    for (auto& p : room_.props)
      for (auto& [frame, list] : p.script)
        actions(list, *shapes_.at(p.className), "room.props." + p.className + ".script[frame " + std::to_string(frame) + "]");
    for (auto& p : room_.puzzles) {
      actions(p.onSuccess, *shapes_.at(p.className), "room.puzzles." + p.className + ".onSuccess");
      actions(p.onSolvedLook, *shapes_.at(p.className), "room.puzzles." + p.className + ".onSolvedLook");
      actions(p.atSolve, *shapes_.at(p.className), "room.puzzles." + p.className + ".atSolve");
    }
    // action raises hasExit_ for an Exit at any depth of the lists above, so this test has to
    // follow them all.
    if (!hasExit_) fail("room", "the room has no exit action, so it cannot be escaped");
    if (!room_.functions.count(exitFunction()))
      fail("room.functions", "the exit needs the function \"" + exitFunction() + "\"");
  }

  // The same name that the Exit action calls when it ends, "tweeningFunc2" for level 2, so the two
  // must change together.
  std::string exitFunction() const { return "tweeningFunc" + std::to_string(room_.level); }

  void actions(const Actions& list, const Shape& context, const std::string& at) {
    for (size_t i = 0; i < list.size(); ++i) action(list[i], context, at + "[" + std::to_string(i) + "]");
  }

  void action(const Action& a, const Shape& ctx, const std::string& at) {
    for (size_t i = 0; i < a.when.size(); ++i) cond(a.when[i], ctx, at + ".when[" + std::to_string(i) + "]");
    // Nested lists are checked against the same shape, since they run in the context of the action
    // that holds them.
    actions(a.then, ctx, at + ".then");
    actions(a.otherwise, ctx, at + ".otherwise");
    // opInfo says which fields an op reads and what each refers to. A field that the op does not
    // list is not checked, whatever it holds.
    for (const FieldUse& use : opInfo(a.op).fields) field(a, use, ctx, at);
    if (a.op == Op::Exit) hasExit_ = true;
  }

  // What an action's field refers to must be there.
  void field(const Action& a, const FieldUse& use, const Shape& ctx, const std::string& at) {
    const std::string here = at + "." + jsonName(use.field);
    switch (use.ref) {
      case Ref::PickupItem:
        needItem(a.value, here);
        // Without a path the child is found by its engine name: item 3 needs a child "object3"
        // where the pickup prefix is "object".
        if (a.path.empty()) needChild(ctx, room_.engine.pickupName(a.value), at);
        break;
      case Ref::UseTarget:
        if (a.path.empty()) needChild(ctx, room_.engine.useTargetName(a.value), at);
        break;
      case Ref::Child: case Ref::Clip: resolve(a.path, ctx, here); break;
      // The limit comes from the clip the path leads to, not from the one running the action.
      case Ref::Frame: needFrame(*resolve(a.path, ctx, at + ".path"), a.value, here); break;
      case Ref::ElseFrame:
        // Step moves its own clip, so the frame is tested against ctx, and the else frame matters
        // just when there are tests that can fail.
        if (!a.when.empty()) needFrame(ctx, a.elseValue, here);
        break;
      case Ref::Item: needItem(a.value, here); break;
      case Ref::Flag: needFlag(a.name, here); break;
      case Ref::Value: needValue(a.name, here); break;
      case Ref::Record:
        if (!records_.count(a.name)) fail(here, "no record \"" + a.name + "\"");
        break;
      case Ref::View: needView(a.name, here); break;
      case Ref::Shortcut:
        if (!shortcuts_.count(a.name)) fail(here, "no shortcut \"" + a.name + "\"");
        break;
      case Ref::Function:
        // Hooks are not consulted, so a call to a name found in hooks alone is refused.
        if (!room_.functions.count(a.name)) fail(here, "no function \"" + a.name + "\"");
        break;
      case Ref::Page:
        if (a.name != "escapepage" && a.name != "scorepage")
          fail(here, "a room may send the shell to \"escapepage\" or \"scorepage\", not \"" + a.name + "\"");
        break;
      case Ref::Amount: case Ref::Delay: case Ref::Switch: case Ref::Index: case Ref::Tests: case Ref::Actions:
        break;  // read within range; tests and actions are walked
    }
  }

  void cond(const Cond& c, const Shape& ctx, const std::string& at) {
    switch (c.kind) {
      case Cond::Kind::Flag: case Cond::Kind::NotFlag: needFlag(c.name, at + ".name"); break;
      case Cond::Kind::Equals: case Cond::Kind::AtLeast: needValue(c.name, at + ".name"); break;
      case Cond::Kind::FrameIs: needFrame(*resolve(c.name, ctx, at + ".name"), c.value, at + ".value"); break;
      case Cond::Kind::FrameIn: {
        const Shape& s = *resolve(c.name, ctx, at + ".name");
        needFrame(s, c.value, at + ".value");
        needFrame(s, c.upTo, at + ".upTo");
        // Both ends may be real frames and the span still hold none: 5 to 3 could never be true.
        if (c.upTo < c.value) fail(at, "an empty span of frames");
        break;
      }
      case Cond::Kind::ViewIs: needView(c.name, at + ".name"); break;
      case Cond::Kind::Selected: needItem(c.value, at + ".value"); break;
    }
  }

  // Follows a path through the shapes; an open shape or ".." ends the check (what lies beyond is
  // made by code or depends on where the clip is placed).
  const Shape* resolve(const std::string& path, const Shape& ctx, const std::string& at) {
    // Open and with no known frame count, so a caller that goes on to check a frame can refuse
    // just numbers below 1.
    static const Shape unknown{"?", {}, 0, true};
    const Shape* here = &ctx;
    std::string rest = path;
    if (!rest.empty() && rest[0] == '@') {
      here = &room_shape_;
      rest = rest.substr(1);
    }
    const auto segments = pathSegments(rest);
    if (!segments) fail(at, "\"" + path + "\" is not a path (instance names joined by '.')");
    for (const std::string& seg : *segments) {
      // Tested before the lookup, so a path ending on a puzzle returns the puzzle's own shape, and
      // one going below it returns unknown.
      if (seg == kParentSegment || here->open) return &unknown;
      auto it = here->children.find(seg);
      if (it == here->children.end()) fail(at, "\"" + path + "\": " + here->what + " has no child \"" + seg + "\"");
      here = it->second;
    }
    return here;
  }

  void needChild(const Shape& ctx, const std::string& name, const std::string& at) { resolve(name, ctx, at); }
  void needFrame(const Shape& s, int frame, const std::string& at) {
    // A frame count of 0 means not known and leaves just the lower bound. With 3 frames, 0 and 4
    // both fail.
    if (frame < 1 || (s.frames && frame > s.frames))
      fail(at, "frame " + std::to_string(frame) + " is not a frame of " + s.what +
                   (s.frames ? " (1 to " + std::to_string(s.frames) + ")" : ""));
  }
  void needFlag(const std::string& n, const std::string& at) {
    if (!flags_.count(n)) fail(at, "no flag \"" + n + "\" (declare it in room.flags)");
  }
  void needValue(const std::string& n, const std::string& at) {
    if (!values_.count(n)) fail(at, "no value \"" + n + "\" (declare it in room.counters)");
  }
  void needView(const std::string& n, const std::string& at) {
    if (!labels_.count(n)) fail(at, "no view \"" + n + "\"");
  }
  void needItem(int id, const std::string& at) {
    if (id < 1 || id > room_.itemCount) fail(at, "no item " + std::to_string(id));
  }

  // Work that would never end: a function that calls itself, a frame script that sends its own
  // clip round in a circle, a view script that shows views in a circle.
  void cycles() {
    std::map<std::string, std::set<std::string>> calls;
    // calls[name] makes an entry even for a function that calls nothing, so each function is a
    // node of the graph.
    for (auto& [name, list] : room_.functions) collect(list, Op::Call, calls[name]);
    findCycle(calls, "room.functions", "function", "calls itself");

    std::map<std::string, std::set<std::string>> shows;
    for (auto& v : room_.views) collect(v.steps, Op::ShowView, shows[v.label]);
    findCycle(shows, "room.views", "view", "shows itself again at once");

    for (auto& p : room_.props) {
      std::map<std::string, std::set<std::string>> gotos;
      for (auto& [frame, list] : p.script) {
        std::set<std::string> to;
        collect(list, Op::Goto, to);
        // Frames become text so that findCycle can serve all three graphs. Frame 1 going to 2 and
        // frame 2 going to 1 gives 1 to 2 to 1, which is refused.
        gotos[std::to_string(frame)] = to;
      }
      findCycle(gotos, "room.props." + p.className + ".script", "frame", "leads back to itself at once");
    }
  }

  // Targets of `op` run at once by a list (inside a click or a timed step they wait for later).
  void collect(const Actions& list, Op op, std::set<std::string>& out) {
    for (auto& a : list) {
      // The lists of a Click wait for a tap, so a button that leads back to an earlier frame is no
      // cycle.
      if (a.op == Op::Click) continue;
      // A Goto with a path moves another clip and says nothing about this script's frames. It goes
      // in as an empty string, which is erased at the end.
      if (a.op == op) out.insert(op == Op::Goto ? (a.path.empty() ? std::to_string(a.value) : std::string()) : a.name);
      // Both branches count, whatever their tests say, so a circle is refused even where a
      // condition would break it while playing.
      collect(a.then, op, out);
      collect(a.otherwise, op, out);
    }
    out.erase(std::string());
  }

  // Depth-first search with three states, where 0 is not yet seen. Meeting a node still being
  // visited closes a circle: A marks itself 1, visits B, and B finds A at 1. If A and B both lead
  // to C, C is already 2 the second time and passes.
  void findCycle(const std::map<std::string, std::set<std::string>>& graph, const std::string& at,
                 const std::string& what, const std::string& why) {
    std::map<std::string, int> state;  // 1 visiting, 2 done
    std::function<void(const std::string&)> visit = [&](const std::string& n) {
      state[n] = 1;
      auto it = graph.find(n);
      // A target without an entry, such as a frame that has no script, leads nowhere and is simply
      // done.
      if (it != graph.end())
        for (auto& m : it->second) {
          if (state[m] == 1) fail(at, what + " \"" + m + "\" " + why);
          if (state[m] == 0) visit(m);
        }
      state[n] = 2;
    };
    for (auto& [n, _] : graph)
      if (state[n] == 0) visit(n);
  }

  const RoomDef& room_;
  const PuzzleKinds& kinds_;
  std::set<std::string> flags_, values_, records_, labels_, shortcuts_;
  std::map<std::string, const PropDef*> propClasses_;
  std::map<std::string, const PuzzleDef*> puzzleClasses_;
  // Held by unique_ptr so that a Shape keeps its address while the map grows and other shapes
  // point to it.
  std::map<std::string, std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Shape>> panels_;
  Shape room_shape_;
  std::vector<Shape> viewShapes_;
  Shape inventory_;
  bool hasExit_ = false;
};

}  // namespace

// Returns normally when no check failed. The checker lives for this one statement, so nothing is
// kept between rooms.
void checkRoom(const RoomDef& room, const PuzzleKinds& kinds, int requestedLevel) {
  Checker(room, kinds).run(requestedLevel);
}

}  // namespace engine::package

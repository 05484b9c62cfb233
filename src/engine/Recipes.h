#pragma once

// Short constructors for the vocabulary, so that a room's tables read like its description:
//   script[1] = {hold(), click("bucket1", {set("ph1"), go(2)})};

#include <string>
#include <utility>
#include <vector>

#include "engine/Vocabulary.h"

namespace engine {

// Conditions.
inline Cond is(std::string flag) { return {Cond::Kind::Flag, std::move(flag)}; }
inline Cond isnt(std::string flag) { return {Cond::Kind::NotFlag, std::move(flag)}; }
inline Cond eq(std::string value, int v) { return {Cond::Kind::Equals, std::move(value), v}; }
inline Cond atLeast(std::string value, int v) { return {Cond::Kind::AtLeast, std::move(value), v}; }
inline Cond frameIs(std::string path, int f) { return {Cond::Kind::FrameIs, std::move(path), f}; }
inline Cond frameIn(std::string path, int lo, int hi) {
  return {Cond::Kind::FrameIn, std::move(path), lo, hi};
}
inline Cond viewIs(std::string label) { return {Cond::Kind::ViewIs, std::move(label)}; }
inline Cond selected(int item) { return {Cond::Kind::Selected, "", item}; }

// Actions.
inline Action act(Op op) { Action a; a.op = op; return a; }
inline Action hold() { return act(Op::Hold); }
inline Action pickup(int item) { Action a = act(Op::Pickup); a.value = item; return a; }
inline Action hideTaken(int item) { Action a = act(Op::HideTaken); a.value = item; return a; }
inline Action useTarget(int n) { Action a = act(Op::UseTarget); a.value = n; return a; }
// The pickup or use target at `path`, whatever its name.
inline Action pickupAt(std::string path, int item) { Action a = pickup(item); a.path = std::move(path); return a; }
inline Action useTargetAt(std::string path, int n = 0) {
  Action a = useTarget(n);
  a.path = std::move(path);
  return a;
}
inline Action store(int item) { Action a = act(Op::Store); a.value = item; return a; }
inline Action later(double ms, Actions then) {
  Action a = act(Op::Later);
  a.number = ms;
  a.then = std::move(then);
  return a;
}
inline Action nextMainView() { return act(Op::NextMainView); }
inline Action click(std::string child, Actions onPress) {
  Action a = act(Op::Click);
  a.path = std::move(child);
  a.then = std::move(onPress);
  return a;
}
// A tap child that reacts on press even where the room's props' taps react on click.
inline Action onPress(Action tap) {
  tap.value = 1;
  return tap;
}
// A timed step of this clip to `frame` after the room's step delay (or `ms`).
inline Action step(int frame, double ms = 0) {
  Action a = act(Op::Step);
  a.value = frame;
  a.number = ms;
  return a;
}
// A decision step: after `ms`, to `yes` if every condition holds, else to `no`.
inline Action decide(double ms, std::vector<Cond> when, int yes, int no) {
  Action a = step(yes, ms);
  a.when = std::move(when);
  a.elseValue = no;
  return a;
}
inline Action set(std::string flag) { Action a = act(Op::SetFlag); a.name = std::move(flag); return a; }
inline Action clear(std::string flag) { Action a = act(Op::ClearFlag); a.name = std::move(flag); return a; }
inline Action setValue(std::string name, int v) {
  Action a = act(Op::SetValue); a.name = std::move(name); a.value = v; return a;
}
inline Action add(std::string name, int v = 1) {
  Action a = act(Op::AddTo); a.name = std::move(name); a.value = v; return a;
}
inline Action when(std::vector<Cond> conds, Actions then, Actions otherwise = {}) {
  Action a = act(Op::If);
  a.when = std::move(conds);
  a.then = std::move(then);
  a.otherwise = std::move(otherwise);
  return a;
}
inline Action whenAny(std::vector<Cond> conds, Actions then, Actions otherwise = {}) {
  Action a = when(std::move(conds), std::move(then), std::move(otherwise));
  a.anyOf = true;
  return a;
}
inline Action goTo(std::string path, int frame) {
  Action a = act(Op::Goto); a.path = std::move(path); a.value = frame; return a;
}
inline Action go(int frame) { return goTo("", frame); }  // this clip
// Timeline playback of the clip at `path` from `frame` (a frame's hold() ends it).
inline Action play(std::string path, int frame) {
  Action a = act(Op::Play); a.path = std::move(path); a.value = frame; return a;
}
// The clip at `path` shows the clue recorded `index`-th (from 0) in `record`.
inline Action goToEntry(std::string path, std::string record, int index) {
  Action a = act(Op::GotoEntry);
  a.path = std::move(path);
  a.name = std::move(record);
  a.value = index;
  return a;
}
inline Action nextFrame(std::string path) { Action a = act(Op::NextFrame); a.path = std::move(path); return a; }
inline Action nextFrameWrapping(std::string path) { Action a = nextFrame(std::move(path)); a.value = 1; return a; }
inline Action select(int item) { return setValue("dummy", item); }  // 0: no item selected
inline Action show(std::string path) { Action a = act(Op::Show); a.path = std::move(path); return a; }
inline Action hide(std::string path) { Action a = act(Op::Hide); a.path = std::move(path); return a; }
inline Action alpha(std::string path, double v) {
  Action a = act(Op::Alpha); a.path = std::move(path); a.number = v; return a;
}
inline Action writeNumber(std::string field, std::string value) {
  Action a = act(Op::WriteNumber); a.path = std::move(field); a.name = std::move(value); return a;
}
inline Action showIcon(int item) { Action a = act(Op::ShowIcon); a.value = item; return a; }
inline Action hideIcon(int item) { Action a = act(Op::HideIcon); a.value = item; return a; }
inline Action consume(int item) { Action a = act(Op::Consume); a.value = item; return a; }
inline Action recordClue(std::string record, int clue, std::string field = "") {
  Action a = act(Op::RecordClue);
  a.name = std::move(record);
  a.value = clue;
  a.path = std::move(field);
  return a;
}
inline Action view(std::string label) { Action a = act(Op::ShowView); a.name = std::move(label); return a; }
inline Action shortcut(std::string name) { Action a = act(Op::Shortcut); a.name = std::move(name); return a; }
inline Action call(std::string function) { Action a = act(Op::Call); a.name = std::move(function); return a; }
inline Action interAd() { return act(Op::InterAd); }
inline Action page(std::string label) { Action a = act(Op::Page); a.name = std::move(label); return a; }
inline Action exitLevel() { return act(Op::Exit); }
inline Action clearGlows() { return act(Op::ClearGlows); }
inline Action clearSlotGlows() { Action a = act(Op::ClearGlows); a.value = 1; return a; }  // the icons keep theirs
// Press and hold: `then` runs at the release of the touch, wherever it ends.
inline Action onRelease(Actions then) {
  Action a = act(Op::OnRelease);
  a.then = std::move(then);
  return a;
}
inline Action ignoreRelease() { return onRelease({}); }
inline Action sensorOn() { return act(Op::SensorOn); }
inline Action sensorOff() { return act(Op::SensorOff); }

inline Action blockerOn() { return show("@stop_mc"); }
inline Action blockerOff() { return hide("@stop_mc"); }
inline Action panelBlockerOn() { return show("@panel_stop"); }
inline Action hideBackButton() { return act(Op::HideBackButton); }

// A view link: a press on `child` sets `flag` (if any), then shows `label`.
inline Action viewLink(std::string child, std::string flag, std::string label) {
  Actions onPress;
  if (!flag.empty()) onPress.push_back(set(std::move(flag)));
  onPress.push_back(view(std::move(label)));
  return click(std::move(child), std::move(onPress));
}

// A clean-up function: once its trigger is set and its guard is not, consume the items.
inline Actions cleanup(std::string trigger, std::string guard, std::vector<int> items) {
  Actions effects{set(guard)};
  for (int item : items) effects.push_back(consume(item));
  return {when({is(std::move(trigger)), isnt(std::move(guard))}, std::move(effects))};
}

// Flag names with a number range: names("n", 1, 23) = n1..n23.
// A puzzle of `kind` whose `count` parts are named prefix+k, each of `frames` frames.
inline PuzzleDef puzzleOf(std::string kind, std::string className, std::string prefix, int count, int frames = 3) {
  PuzzleDef p;
  p.className = std::move(className);
  p.kind = std::move(kind);
  p.prefix = std::move(prefix);
  p.count = count;
  p.frames = frames;
  return p;
}

inline std::vector<std::string> names(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Art.
inline stage::Art box(double x, double y, double w, double h, uint32_t fill, std::string caption) {
  return stage::Art::box_(x, y, w, h, fill, std::move(caption));
}
// A box centred on the origin.
inline stage::Art centred(double w, double h, uint32_t fill, std::string caption) {
  return box(-w / 2, -h / 2, w, h, fill, std::move(caption));
}
// Drawn as something seen, not as a button: no frame, half see-through, so that only what takes a
// tap looks tappable.
inline stage::Art seenLook(stage::Art art) {
  art.lineWidth = 0;
  art.fillAlpha = 0.6;
  return art;
}

inline ChildDef place(std::string name, std::string className, double x, double y, int first = 0,
                      int last = 0) {
  ChildDef c;
  c.name = std::move(name);
  c.className = std::move(className);
  c.x = x;
  c.y = y;
  c.first = first;
  c.last = last;
  return c;
}
inline ChildDef piece(std::string name, double x, double y, stage::Art art, int first = 0, int last = 0) {
  ChildDef c = place(std::move(name), "", x, y, first, last);
  c.art = std::move(art);
  return c;
}
inline ChildDef textField(std::string name, double x, double y, std::string text = "") {
  ChildDef c = place(std::move(name), "", x, y);
  c.text = true;
  c.art.caption = std::move(text);
  return c;
}

}  // namespace engine
